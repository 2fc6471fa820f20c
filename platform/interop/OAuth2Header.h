#pragma once

#include "tessara/export.h"

#include <string>

// The managed OAuth2 header service. It owns the tokens, their refresh and their storage. The copying member that the
// bridge compiles is marked for export.
class OAuth2HeaderInterop
{
public:
    OAuth2HeaderInterop() = default;
    TESSARA_API OAuth2HeaderInterop(const OAuth2HeaderInterop& other);

    // Writes the header for the identity user into `header`, or leaves it as it was when there is none.
    void GetOAuth2Header(std::string& header, char* iamUserId, bool flag);
};
