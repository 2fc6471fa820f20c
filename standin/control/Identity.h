#pragma once

// The online identity: who is signed in, what the identity service knows of that user, and the realms' roles.
// Nobody is signed in at the start.

#include "platform/windows/Types.h"

#include <map>
#include <set>
#include <string>

namespace standin {

enum class RealmRole
{
    Member,
    Admin,
    MasterAdmin,
};

struct Identity
{
    std::string iamUserId; // empty while nobody is signed in
    std::string authId;
    std::string oauthHeader; // what the header service gives the signed-in user; empty for none

    unsigned short phoneCount = 1;
    ULONG phoneStatus = 27; // 27: the phones are verified
    bool steppedUp = false; // in the realm of the last question
    ULONG steppedUpLevel = 0;

    // Tickets that the service still counts as stepped up, with their owners' auth ids.
    std::map<std::string, std::string> liveTickets;
    // The signed-in user's role in each realm; a realm not here does not have the user.
    std::map<std::string, RealmRole> roles;
    // The header that the realm helper holds, as the last SetOauthHeader left it.
    std::string realmHelperHeader;

    // The accountant toolbox's second user; empty while there is none.
    std::string secondaryAuthId;
    std::string secondaryTokens;
};

// Signs a user in, with a header of "Bearer " and the user id.
void SignIn(const std::string& iamUserId, const std::string& authId);
void SignOut();

// Opens the company with these three realm ids: the file's own, its core realm and its payments realm.
void OpenCompanyWithRealms(const std::string& fileRealm, const std::string& coreRealm,
                           const std::string& paymentsRealm);

} // namespace standin
