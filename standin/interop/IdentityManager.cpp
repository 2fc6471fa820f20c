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

std::string MorvIdentityManagerCPPWrapper::GetFirstName()
{
    const Identity& identity = The<Identity>();
    return Record("MorvIdentityManagerCPPWrapper::GetFirstName")
        .Or(identity.iamUserId.empty() ? "" : identity.firstName);
}

std::string MorvIdentityManagerCPPWrapper::GetLastName()
{
    const Identity& identity = The<Identity>();
    return Record("MorvIdentityManagerCPPWrapper::GetLastName").Or(identity.iamUserId.empty() ? "" : identity.lastName);
}

void MorvIdentityManagerCPPWrapper::RemoveUserIdentityInformation()
{
    Record("MorvIdentityManagerCPPWrapper::RemoveUserIdentityInformation");
    SignOut();
}

bool MorvIdentityManagerCPPWrapper::CanSyncDoneFromMorv()
{
    const Identity& identity = The<Identity>();
    return Ask("MorvIdentityManagerCPPWrapper::CanSyncDoneFromMorv")
        .Or(identity.syncAllowed && !identity.iamUserId.empty());
}

bool MorvIdentityManagerCPPWrapper::StartCompanyFileSyncFromMorv()
{
    const Identity& identity = The<Identity>();
    if (Fails("MorvIdentityManagerCPPWrapper::StartCompanyFileSyncFromMorv") || !identity.syncAllowed ||
        identity.iamUserId.empty())
        return false;
    ++The<Identity>().syncsStarted;
    return true;
}
