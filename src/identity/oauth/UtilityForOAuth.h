#pragma once

// The process's one holder of the managed OAuth2 header service. It keeps no header, token or user id: each request
// goes to the service, and the signed-in user is asked of the identity manager afresh. None of its members catches.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/interop/OAuth2Header.h"

#include <string>

class UtilityForOAuth
{
public:
    virtual ~UtilityForOAuth() = default;

    // Leaves `header` as it was when the service has none.
    void GetOAuth2Header(std::string& header, char* iamUserId, bool flag);
    // Empty when nobody is signed in.
    void GetCurrentIamUserId(Util::TString& iamUserId);

private:
    OAuth2HeaderInterop m_service;
};

// Made on the first call; it lasts as long as the library.
UtilityForOAuth* GetUtilityForOAuth();
