#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The host's store of the plain authentication tokens that outside services give it, one a service name.
class SimpleAuthTokenStore
{
public:
    static SimpleAuthTokenStore* GetInstance();

    // False, with the token left as it was, when the store has none for the service.
    bool GetSimpleAuthToken(const Util::TString& service, Util::TString& token);
};
