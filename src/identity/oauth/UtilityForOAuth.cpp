#include "src/identity/oauth/UtilityForOAuth.h"

#include "platform/host/AppServicesLib/SystemVersion.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/interop/IdentityManager.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "src/identity/oauth/TokenMigration.h"

void UtilityForOAuth::GetOAuth2Header(std::string& header, char* iamUserId, bool flag)
{
    m_service.GetOAuth2Header(header, iamUserId, flag);
}

void UtilityForOAuth::GetPaymentsOAuth2Header(std::string& header, const std::string& key)
{
    m_service.GetPaymentsOAuth2Header(header, key);
}

bool UtilityForOAuth::RefreshOAuth2Header()
{
    Util::TString iamUserId;
    GetCurrentIamUserId(iamUserId);
    std::string text(iamUserId.c_str());
    return m_service.RefreshOAuth2Header(text.data());
}

void UtilityForOAuth::ResetOrbixLogin()
{
    Util::TString iamUserId;
    GetCurrentIamUserId(iamUserId);
    m_service.ResetOrbixLogin(ToSystemBstr(iamUserId).Get());
}

void UtilityForOAuth::SignOut(const Util::TString& first, const Util::TString& second)
{
    m_service.SignOut(ToSystemBstr(first).Get(), ToSystemBstr(second).Get());
}

bool UtilityForOAuth::ManageTokens(char* first, bool firstFlag, Util::TString third, bool secondFlag)
{
    return m_service.ManageTokens(ToSystemBstr(first).Get(), firstFlag, ToSystemBstr(third).Get(), secondFlag);
}

int UtilityForOAuth::ShowPreMFAScreenForCore(const Util::TString& first, const Util::TString& second, bool flag,
                                             int number, const Util::TString& fifth)
{
    return m_service.ShowPreMFAScreenForCore(ToSystemBstr(first).Get(), ToSystemBstr(second).Get(), flag, number,
                                             ToSystemBstr(fifth).Get());
}

Util::TString UtilityForOAuth::GetCoreAuthId(Util::TString text)
{
    const Bstr authId(m_service.GetCoreAuthId(ToSystemBstr(text).Get()));
    return authId.Get() ? Util::TString(authId.Get()) : Util::TString();
}

char* UtilityForOAuth::DisplayDialog()
{
    const Bstr answer(m_service.DisplayDialog(ProductMajorVersion()));
    if (!answer.Get() || SysStringLen(answer.Get()) == 0)
        return nullptr;
    return LocalCopy(ToNarrow(answer.Get()));
}

bool UtilityForOAuth::DoesDBContainMigrationFlag()
{
    return MigrationRecorded();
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

int ProductMajorVersion()
{
    CMorvSysVersion version;
    GetCurrentSystemVersion(version);
    return version.majorVersion;
}
