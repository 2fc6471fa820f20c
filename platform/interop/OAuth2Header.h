#pragma once

#include <string>

// The managed OAuth2 header service. It owns the tokens, their refresh and their storage.
class OAuth2HeaderInterop
{
public:
    // Writes the header for the identity user into `header`, or leaves it as it was when there is none.
    void GetOAuth2Header(std::string& header, char* iamUserId, bool flag);
};
