#include "src/identity/oauth/UtilityForOAuth.h"

#include "platform/interop/IdentityManager.h"

void UtilityForOAuth::GetOAuth2Header(std::string& header, char* iamUserId, bool flag)
{
    m_service.GetOAuth2Header(header, iamUserId, flag);
}

void UtilityForOAuth::GetCurrentIamUserId(Util::TString& iamUserId)
{
    MorvIdentityManagerCPPWrapper identityManager;
    iamUserId = identityManager.GetIAMUser();
}

UtilityForOAuth* GetUtilityForOAuth()
{
    // Kept while the library is loaded: the service behind it holds the sign-in state across company files.
    static UtilityForOAuth utility;
    return &utility;
}
