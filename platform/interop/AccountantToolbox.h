#pragma once

#include "tessara/export.h"

#include <string>

// The managed accountant toolbox, which keeps a second identity user: the accountant who works in a client's file.
// Made for each call. The copying member that the bridge compiles is marked for export.
class AccountantToolboxInterop
{
public:
    AccountantToolboxInterop() = default;
    TESSARA_API AccountantToolboxInterop(const AccountantToolboxInterop& other);

    // Each writes the secondary user's text into the argument, which is emptied when there is no such user.
    void GetIAMSecondaryUserAuthID(std::string& authId);
    // False when the secondary user has no tokens.
    bool GetSecondaryUserOAuthTokens(std::string& tokens);
};
