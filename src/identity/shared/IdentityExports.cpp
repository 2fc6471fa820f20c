// The identity facts that the rest of the bridge and the host read, and their sign-in requests. Each is a thin call
// into the host or the managed layer, and none catches: a failure there reaches the caller.

#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/SettingsLib/UserValidation.h"
#include "platform/interop/AccountantToolbox.h"
#include "platform/interop/HelpSystem.h"
#include "platform/interop/IdentityManager.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/identity.h"

namespace {

// What the caller of GetEncryptedUserContext must give room for, terminator included.
constexpr std::size_t kEncryptedContextSize = 1024;

} // namespace

char* GetRealmId()
{
    Util::TString realmId;
    if (const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr())
        if (!file->GetRealmId(realmId).Succeeded())
            return nullptr;
    return LocalCopy(realmId);
}

int IsAdminUser()
{
    return CurrentUserIsOwner() ? 1 : 0;
}

char* GetIAMUserId()
{
    return LocalCopy(MorvIdentityManagerCPPWrapper().GetIAMUser());
}

bool CheckIdentityManagerOAuthTokensExist()
{
    std::string tokens;
    return MorvIdentityManagerCPPWrapper().GetOauthTokens(tokens) && !tokens.empty();
}

bool GetIdentityManagerOAuthTokens(std::string& tokens)
{
    return MorvIdentityManagerCPPWrapper().GetOauthTokens(tokens);
}

// The identity manager takes the last two flags the other way round.
bool PromptUserToLogin(bool first, bool second, bool third, bool fourth, char* source)
{
    return MorvIdentityManagerCPPWrapper().Login(first, second, fourth, third, source);
}

bool OrbixLoginAccountant()
{
    return MorvIdentityManagerCPPWrapper().Login(true, false, false, false, "ACCOUNTANTTOOLBOX");
}

void GetSecondaryUserAuthId(std::string& authId)
{
    AccountantToolboxInterop().GetIAMSecondaryUserAuthID(authId);
}

void GetSecondaryUserOAuthTokens(std::string& tokens)
{
    AccountantToolboxInterop().GetSecondaryUserOAuthTokens(tokens);
}

bool GetEncryptedUserContext(const char* input, char* buffer)
{
    Util::TString encrypted(buffer);
    if (!GetEncryptedDataForUMIXPValidation(Util::TString(input), encrypted).Succeeded())
        return false;
    return CopyToBuffer(encrypted, buffer, kEncryptedContextSize);
}

void HelpConfigDownloader()
{
    HelpSystemInterop::HelpConfigDownloader();
}
