// The bridge's questions to the identity service about the company's realm. Each question that needs the user's
// authority fetches a fresh header first; nothing is kept between two questions.

#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/interop/IdentityManager.h"
#include "platform/interop/KivraHelper.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/identity/oauth/UtilityForOAuth.h"
#include "src/identity/shared/RealmId.h"
#include "tessara/identity.h"

namespace {

using RoleQuestion = bool (KivraHelper::*)(const std::string&);

// Set while the sign-in browser is prepared; only the host reads it back.
int signInBrowserState = 0;

// Fetches the header anew and hands it to the helper, which keeps it for every later helper. False, without a word,
// when there is no header or no realm.
bool RefreshHeader()
{
    return Guarded(false, Silently, [] {
        UtilityForOAuth* utility = GetUtilityForOAuth();
        if (!utility)
            return false;
        std::string iamUserId = MorvIdentityManagerCPPWrapper().GetIAMUser();
        std::string header;
        utility->GetOAuth2Header(header, iamUserId.data(), false);
        if (header.empty() || ReadRealmId().IsEmpty())
            return false;
        KivraHelper().SetOauthHeader(header);
        return true;
    });
}

// Asks the question about the company's realm with a fresh header; false without asking when there is no header or
// no realm.
template <class Question>
bool AskAboutCompanyRealm(Question&& question)
{
    if (!RefreshHeader())
        return false;
    const Util::TString realmId = ReadRealmId();
    if (realmId.IsEmpty())
        return false;
    KivraHelper helper;
    return question(helper, std::string(realmId.c_str()));
}

bool AskRole(wchar_t*& realmId, RoleQuestion question, const char* failure)
{
    std::string realm;
    const auto report = [&](const Failure& caught) {
        if (caught.IsStandard())
            LogError((std::string(failure) + " with exception=%s").c_str(), realm, caught.what);
        else
            LogError(failure, realm);
    };
    return Guarded(false, report, [&] {
        if (!realmId)
            return false;
        realm = ToNarrow(realmId);
        if (!RefreshHeader())
            return false;
        KivraHelper helper;
        return (helper.*question)(realm);
    });
}

} // namespace

bool UpdateOath2Header()
{
    return RefreshHeader();
}

bool GetPersonasOfRealm(BSTR* personas)
{
    return AskAboutCompanyRealm([&](KivraHelper& helper, const std::string& realmId) {
        std::string text;
        if (!helper.GetPersonasOfRealm(realmId, text))
            return false;
        if (personas)
            *personas = ToSystemBstr(text).Detach();
        return true;
    });
}

bool GetPersonaOfferingRoleList(const std::string& text, std::vector<std::string>& roles)
{
    return AskAboutCompanyRealm([&](KivraHelper& helper, const std::string& realmId) {
        return helper.GetPersonaOfferingRoleList(realmId, text, roles);
    });
}

bool getPersonaType(const std::string& text, std::string& type)
{
    return AskAboutCompanyRealm(
        [&](KivraHelper& helper, const std::string& realmId) { return helper.GetPersonaType(realmId, text, type); });
}

bool IsEmailPartOfCurrentRealm(std::string& email, bool& found, std::string& text)
{
    return AskAboutCompanyRealm([&](KivraHelper& helper, const std::string& realmId) {
        return helper.IsEmailPartOfRealm(realmId, email, found, text);
    });
}

bool IsUserPartOfRealm(wchar_t*& realmId)
{
    return AskRole(realmId, &KivraHelper::IsUserPartOfRealm,
                   "KivraHelperMgr::IsUserPartOfRealm - Error while checking user as Part of given realm=%s");
}

bool IsUserMasterAdminOfRealm(wchar_t*& realmId)
{
    return AskRole(
        realmId, &KivraHelper::IsUserMasterAdminOfRealm,
        "KivraHelperMgr::IsUserMasterAdminOfRealm - Error while checking user Master Admin of User for given realm=%s");
}

bool IsUserAdminOfRealm(wchar_t*& realmId)
{
    return AskRole(
        realmId, &KivraHelper::IsUserAdminOfRealm,
        "KivraHelperMgr::IsUserAdminOfRealm - Error while checking user as Admin Role of User for given realm=%s");
}

bool IsUserCompanyAdminOfRealm(wchar_t*& realmId)
{
    return AskRole(realmId, &KivraHelper::IsUserCompanyAdminOfRealm,
                   "KivraHelperMgr::IsUserCompanyAdminOfRealm - Error while checking user as Company Admin role of "
                   "given realm=%s");
}

bool IsUserEmployeeOfRealm(wchar_t*& realmId)
{
    return AskRole(realmId, &KivraHelper::IsUserEmployeeOfRealm,
                   "KivraHelperMgr::IsUserEmployeeOfRealm - Error while checking user as Employee Role of User for "
                   "given realm=%s");
}

unsigned int GetAssociatedRealmCount(int kind)
{
    return Guarded(0u, Complaint("Exception in KivraHelper::GetAssociatedRealmCount "),
                   [&] { return KivraHelper().GetAssociatedRealmCount(kind); });
}

void SetOauthHeader(std::string header)
{
    KivraHelper().SetOauthHeader(header);
}

void UpdateCompanyDataToCloudAsync(wchar_t*& first, wchar_t*& second)
{
    KivraHelper().UpdateCompanyDataToCloudAsync(first, second);
}

void UpdateEINToRealm(wchar_t* employerId)
{
    KivraHelper().UpdateEINToRealm(employerId);
}

void GetKivraRealmId(BSTR* realmId)
{
    if (!realmId)
        return;
    *realmId = nullptr;
    Util::TString text;
    if (const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr())
        if (file->GetRealmId(text).Succeeded())
            *realmId = Util::AllocBSTRFromString(text.c_str());
}

void GetKivraUserId(BSTR* iamUserId)
{
    if (!iamUserId)
        return;
    Util::TString text;
    GetUtilityForOAuth()->GetCurrentIamUserId(text);
    *iamUserId = Util::AllocBSTRFromString(text.c_str());
}

void InitializeIEforKivraLogin()
{
    signInBrowserState = 1;
}

void UnInitializeIEforKivraLogin()
{
    signInBrowserState = 0;
}

int GetKivraLoginWebBrowserStateforIE()
{
    return signInBrowserState;
}
