#include "platform/interop/IdentityManager.h"

#include "standin/control/Calls.h"
#include "standin/control/Identity.h"
#include "standin/control/TemplateUploads.h"

using namespace standin;

bool MorvIdentityManagerCPPWrapper::GetOauthTokens(std::string& tokens)
{
    const bool failed = standin::Fails("MorvIdentityManagerCPPWrapper::GetOauthTokens");
    tokens = failed ? std::string() : standin::The<standin::TemplateUploads>().storedTokens;
    return !tokens.empty();
}

std::string MorvIdentityManagerCPPWrapper::GetIAMUser()
{
    return Record("MorvIdentityManagerCPPWrapper::GetIAMUser").Or(The<Identity>().iamUserId);
}

std::string MorvIdentityManagerCPPWrapper::GetUserAuthID()
{
    return Record("MorvIdentityManagerCPPWrapper::GetUserAuthID").Or(The<Identity>().authId);
}
