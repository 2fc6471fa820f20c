#pragma once

// The online identity: who is signed in, what the identity service knows of that user, and the realms' roles.
// Nobody is signed in at the start.

#include "platform/windows/Types.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin {

enum class RealmRole
{
    Member,
    Admin,
    MasterAdmin,
    CompanyAdmin, // an administrator of the company, not of the realm
    Employee,
};

// What the identity service knows of one realm, beyond the signed-in user's role in it.
struct RealmFacts
{
    std::string personas;                                          // the signed-in user's, as the service writes them
    std::map<std::string, std::vector<std::string>> offeringRoles; // by persona
    std::map<std::string, std::string> personaTypes;               // by persona
    std::map<std::string, std::string> members;                    // e-mail address to the member's user id
};

struct Identity
{
    std::string iamUserId; // empty while nobody is signed in
    std::string authId;
    std::string oauthHeader; // what the header service gives the signed-in user; empty for none
    std::string firstName;   // of the signed-in user
    std::string lastName;
    // Whether the open company may be kept in step from here, and how often that was started.
    bool syncAllowed = false;
    int syncsStarted = 0;

    unsigned short phoneCount = 1;
    ULONG phoneStatus = 27; // 27: the phones are verified
    bool steppedUp = false; // in the realm of the last question
    ULONG steppedUpLevel = 0;
    // When the signed-in user's tokens expire, as the managed set-up windows tell it.
    int tokenExpiryTime = 0;

    // Tickets that the service still counts as stepped up, with their owners' auth ids.
    std::map<std::string, std::string> liveTickets;
    // The signed-in user's role in each realm; a realm not here does not have the user.
    std::map<std::string, RealmRole> roles;
    // The header that the realm helper holds, as the last SetOauthHeader left it.
    std::string realmHelperHeader;

    // The accountant toolbox's second user; empty while there is none.
    std::string secondaryAuthId;
    std::string secondaryTokens;
    std::map<std::string, RealmFacts> realms;
    // How many realms the signed-in user is associated with.
    unsigned int associatedRealms = 1;

    // What the header service gives for payments requests; empty for none.
    std::string paymentsHeader;
    // The code of the choice that the user makes on the pre-sign-in screen.
    int preSignInChoice = 0;
    // What the service's dialog answers; empty for nothing.
    std::string dialogText;
    // The four texts that the service fills from the realm's owner account.
    std::string vaultryDetails[4];

    // The older scheme's tokens that the identity manager keeps in the company file; empty for none.
    std::string companyOAuth1Tokens;
    // Whether the token service takes a migration, and the tokens of the last one that it took.
    bool migrationAccepted = true;
    std::string migratedTokens;
};

// Signs a user in, with a header of "Bearer " and the user id, and a payments header of "Bearer payments " and the id.
void SignIn(const std::string& iamUserId, const std::string& authId);
void SignOut();

// Opens the company with these three realm ids: the file's own, its core realm and its payments realm.
void OpenCompanyWithRealms(const std::string& fileRealm, const std::string& coreRealm,
                           const std::string& paymentsRealm);

} // namespace standin
