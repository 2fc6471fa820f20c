#pragma once

#include "tessara/export.h"

#include <string>

// The managed identity manager: who is signed in online, and that user's tokens. Made for each call. The copying
// member that the bridge compiles is marked for export.
class MorvIdentityManagerCPPWrapper
{
public:
    MorvIdentityManagerCPPWrapper() = default;
    TESSARA_API MorvIdentityManagerCPPWrapper(const MorvIdentityManagerCPPWrapper& other);

    // False, with the text empty, when none are stored.
    bool GetOauthTokens(std::string& tokens);

    // The signed-in identity user's id, and that user's auth id; both empty when nobody is signed in.
    std::string GetIAMUser();
    std::string GetUserAuthID();

    // Runs the sign-in, for the feature that `source` names; true when a user is signed in at its end. What the four
    // flags ask for is the identity manager's.
    bool Login(bool first, bool second, bool third, bool fourth, const char* source);

    // The signed-in identity user's names; empty when nobody is signed in.
    std::string GetFirstName();
    std::string GetLastName();
    // Forgets the signed-in user on this machine.
    void RemoveUserIdentityInformation();
    // Whether the open company file may be kept in step with the online edition from here, and starting that.
    bool CanSyncDoneFromMorv();
    bool StartCompanyFileSyncFromMorv();

    // Reads the user record from the company file again.
    void LoadUserInfoFromDB();
};
