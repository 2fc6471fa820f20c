#include "platform/interop/AccountantToolbox.h"

#include "standin/control/Calls.h"
#include "standin/control/Identity.h"

using namespace standin;

void AccountantToolboxInterop::GetIAMSecondaryUserAuthID(std::string& authId)
{
    authId = Record("AccountantToolboxInterop::GetIAMSecondaryUserAuthID").Or(The<Identity>().secondaryAuthId);
}

bool AccountantToolboxInterop::GetSecondaryUserOAuthTokens(std::string& tokens)
{
    const bool failed = Fails("AccountantToolboxInterop::GetSecondaryUserOAuthTokens");
    tokens = failed ? std::string() : The<Identity>().secondaryTokens;
    return !tokens.empty();
}
