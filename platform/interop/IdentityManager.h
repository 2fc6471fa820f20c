#pragma once

#include <string>

// The managed identity manager: who is signed in online, and that user's tokens. Made for each call.
class MorvIdentityManagerCPPWrapper
{
public:
    // False, with the text empty, when none are stored.
    bool GetOauthTokens(std::string& tokens);

    // The signed-in identity user's id, and that user's auth id; both empty when nobody is signed in.
    std::string GetIAMUser();
    std::string GetUserAuthID();
};
