#include "platform/interop/OAuth2Header.h"

#include "standin/control/Calls.h"
#include "standin/control/Identity.h"

using namespace standin;

void OAuth2HeaderInterop::GetOAuth2Header(std::string& header, char* iamUserId, bool flag)
{
    Record("OAuth2HeaderInterop::GetOAuth2Header", iamUserId, flag);
    const auto& identity = The<Identity>();
    if (iamUserId && !identity.iamUserId.empty() && identity.iamUserId == iamUserId && !identity.oauthHeader.empty())
        header = identity.oauthHeader;
}
