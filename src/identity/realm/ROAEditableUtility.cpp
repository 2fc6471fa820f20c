// The realm owner's partner-platform identity, kept among the preferences of the user who signed in, and the current
// user's place in the company's realm.

#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/interop/IdentityManager.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/identity/shared/RealmId.h"
#include "src/identity/shared/StandardFailures.h"
#include "tessara/identity.h"

#include <cstring>
#include <optional>

namespace {

constexpr auto kIdentity = "ORBIX_USER_IDENTITY";
constexpr auto kAuthId = "ORBIX_USER_AUTHID";
constexpr auto kFirstName = "ORBIX_USER_FIRST_NAME";
constexpr auto kLastName = "ORBIX_USER_LAST_NAME";
constexpr auto kDigitalIdentityId = "ORBIX_USER_DIGITAL_IDENTITYID";

bool Written(const char* key, const char* value)
{
    return DBPreferences::SetUserDBPreference(key, value).Succeeded();
}

} // namespace

bool SaveMMAUserInfoToDB(char* identity, char* authId, char* digitalIdentityId)
{
    return CatchingStandard(false, Util::kLogError, "SaveMMAUserInfoToDB: encountered exception %s", [&] {
        if (!identity || !authId || !*identity || !*authId)
            return false;
        if (!Written(kIdentity, identity))
        {
            LogInfo("SaveMMAUserInfoToDB: Failed to set OrbixUser Id");
            return false;
        }
        bool saved = true;
        if (!Written(kAuthId, authId))
        {
            saved = false;
            LogInfo("SaveMMAUserInfoToDB: Failed to set OrbixAuth Id");
        }
        DBPreferences::SetUserDBPreference(kFirstName, "");
        DBPreferences::SetUserDBPreference(kLastName, "");
        if (saved && digitalIdentityId)
        {
            LogInfo("SaveMMAUserInfoToDB: setting ORBIX_USER_DIGITAL_IDENTITYID in Sybase DB");
            if (!Written(kDigitalIdentityId, digitalIdentityId))
            {
                saved = false;
                LogInfo("SaveMMAUserInfoToDB: Failed to set ORBIX_USER_DIGITAL_IDENTITYID");
            }
        }
        return saved;
    });
}

char* GetMMAUserIdOfRealm()
{
    const Util::TString userId =
        CatchingStandard(Util::TString(), Util::kLogInformation, "GetMMAUserIdOfRealm: encountered exception %s", [] {
            if (auto value = FindUserPreference(kIdentity))
                return *value;
            LogInfo("GetMMAUserIdOfRealm: Failed to GetOrbixEmail from Company File");
            return Util::TString();
        });
    return LocalCopy(userId);
}

void GetMMAAuthIdOfRealm(char* authId)
{
    CatchingStandard(0, Util::kLogError, "GetMMAAuthIdOfRealm: encountered exception %s", [&] {
        const auto value = FindUserPreference(kAuthId);
        if (!value)
        {
            LogInfo("GetMMAAuthIdOfRealm: Failed to get OrbixAuthId");
            return 0;
        }
        // The callers' buffers are sized for an auth id; the signature carries no size.
        if (!value->IsEmpty() && authId)
            std::memcpy(authId, value->c_str(), value->Length() + 1);
        return 0;
    });
}

RealmUserExecStatus GetGuestUserRealmExecStatus()
{
    return CatchingStandard(kRealmCheckFailed, Util::kLogError,
                            "GetGuestUserRealmExecStatus: Error while identifying user realm association. Error = %s",
                            [] {
                                if (!DBMgr::DBManager::GetActiveFileMgr())
                                    return kNoCompanyFile;
                                if (ReadRealmId().IsEmpty())
                                    return kNoRealm;
                                return IsAdminUser() ? kRealmOwner : kRealmGuest;
                            });
}

bool IsOrbixAuthIdCleanupDuringLogoutDisabled()
{
    return Guarded(false, Complaint("Exception in reading DCE values for ROAE2"),
                   [] { return RemoteValue("ROAE2", "ISORBIXAUTHIDCLEANUPDESABLED") == "0"; });
}

void LoadUserInfoRecord()
{
    MorvIdentityManagerCPPWrapper identityManager;
    identityManager.LoadUserInfoFromDB();
}
