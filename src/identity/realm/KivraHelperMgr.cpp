// The signed-in user's roles in a realm, asked of the identity service with a fresh header each time.

#include "platform/interop/IdentityManager.h"
#include "platform/interop/KivraHelper.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/identity/oauth/UtilityForOAuth.h"
#include "src/identity/shared/RealmId.h"
#include "tessara/identity.h"

namespace {

using RoleQuestion = bool (KivraHelper::*)(const std::string&);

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
