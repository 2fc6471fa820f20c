#pragma once

#include <string>

// The managed identity manager's tokens for the signed-in user.
class MorvIdentityManagerCPPWrapper
{
public:
    // False, with the text empty, when none are stored.
    bool GetOauthTokens(std::string& tokens);
};
