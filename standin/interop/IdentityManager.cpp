#include "platform/interop/IdentityManager.h"

#include "standin/control/Calls.h"
#include "standin/control/Identity.h"
#include "standin/control/TemplateUploads.h"

using namespace standin;

bool MorvIdentityManagerCPPWrapper::GetOauthTokens(std::string& tokens)
{
    const Reply reply = Ask("MorvIdentityManagerCPPWrapper::GetOauthTokens");
    tokens = reply.Failed() ? std::string() : The<TemplateUploads>().storedTokens;
    return reply.Or(!tokens.empty());
}

std::string MorvIdentityManagerCPPWrapper::GetIAMUser()
{
    return Record("MorvIdentityManagerCPPWrapper::GetIAMUser").Or(The<Identity>().iamUserId);
}

std::string MorvIdentityManagerCPPWrapper::GetUserAuthID()
{
    return Record("MorvIdentityManagerCPPWrapper::GetUserAuthID").Or(The<Identity>().authId);
}

bool MorvIdentityManagerCPPWrapper::Login(bool first, bool second, bool third, bool fourth, const char* source)
{
    // A test signs the user in from its handler of this call, as the sign-in window would.
    const Reply reply = Ask("MorvIdentityManagerCPPWrapper::Login", first, second, third, fourth, source);
    return reply.Or(!The<Identity>().iamUserId.empty());
}

void MorvIdentityManagerCPPWrapper::LoadUserInfoFromDB()
{
    Record("MorvIdentityManagerCPPWrapper::LoadUserInfoFromDB");
}
