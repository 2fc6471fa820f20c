#include "platform/interop/IdentityManager.h"

#include "standin/control/Calls.h"
#include "standin/control/TemplateUploads.h"

bool MorvIdentityManagerCPPWrapper::GetOauthTokens(std::string& tokens)
{
    const bool failed = standin::Fails("MorvIdentityManagerCPPWrapper::GetOauthTokens");
    tokens = failed ? std::string() : standin::The<standin::TemplateUploads>().storedTokens;
    return !tokens.empty();
}
