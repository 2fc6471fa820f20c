#include "platform/host/AppServicesLib/SimpleAuthTokenStore.h"

#include "standin/control/AuthTokens.h"
#include "standin/control/Calls.h"

using namespace standin;

SimpleAuthTokenStore* SimpleAuthTokenStore::GetInstance()
{
    static SimpleAuthTokenStore store;
    return &store;
}

bool SimpleAuthTokenStore::GetSimpleAuthToken(const Util::TString& service, Util::TString& token)
{
    // The token is a credential: only the service is journalled.
    if (Fails("SimpleAuthTokenStore::GetSimpleAuthToken", service))
        return false;
    const auto& tokens = The<AuthTokens>().byService;
    const auto found = tokens.find(service.c_str());
    if (found == tokens.end())
        return false;
    token = found->second;
    return true;
}
