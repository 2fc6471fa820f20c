// For a company file that already has a core realm: when its master administrator and the other realm users last
// signed in, with backups of both dates, and when the master administrator last reclaimed the realm. The facts go to
// the managed layer, and every change is told to the log and the usage tracker in the same words.

#include "platform/host/AppServicesLib/OnlineServicesStartup.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/interop/QuickSetupWindow.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/identity/shared/PreferenceDates.h"
#include "src/identity/shared/RealmId.h"
#include "src/identity/shared/SignInState.h"
#include "tessara/identity.h"

namespace {

constexpr const char* kMasterAdminDate = "TOVRA_MMA_LASTLOGGEDINDATE";
constexpr const char* kOtherUserDate = "TOVRA_NON_MMA_LASTLOGGEDINDATE";
constexpr const char* kMasterAdminBackup = "TOVRA_MMA_LASTLOGGEDINDATE_BACKUP";
constexpr const char* kOtherUserBackup = "TOVRA_NONMMA_LASTLOGGEDINDATE_BACKUP";
constexpr const char* kLastSignInDate = "TOVRA_LASTLOGGEDINDATE";
constexpr const char* kReclaimDate = "TOVRA_REALMRECLAIMDATE";
constexpr const char* kReclaimRemindMeDate = "TOVRA_REALMRECLAIMREMINDMEDATE";

void Announce(const Util::TString& text)
{
    LogInfo("%s", text);
    TrackText(kGeneralUsageEvent, text.c_str());
}

// The header service has a header for the signed-in identity user. The header itself goes no further.
bool HasValidOAuth2Header()
{
    const LocalText iamUserId(GetIAMUserId());
    std::string header;
    GetOAuth2Header(header, iamUserId.Get(), false);
    if (header.empty())
        return false;
    LogInfo("CheckifOauthHeadersAreValid :Oauth2  Tokens are valid");
    return true;
}

bool IsMasterAdminOf(const Util::TString& realmId)
{
    Bstr realm = ToBstr(realmId);
    wchar_t* text = realm.Get();
    return IsUserMasterAdminOfRealm(text);
}

// Keeps the date in its backup before it is emptied; an empty date leaves the older backup.
void BackUp(const char* key, const char* backupKey)
{
    const Util::TString date = ReadCompanyPreference(key);
    if (!date.IsEmpty())
        WriteCompanyPreference(backupKey, date.c_str());
}

void Empty(const char* key)
{
    WriteCompanyPreference(key, "");
}

// Keeps today as the sign-in date under the key, and gives the words that tell of it.
Util::TString RecordSignIn(const char* key, const Util::TString& today)
{
    WriteCompanyPreference(key, today.c_str());
    return Formatted("UpdateCFTovraFlag_LastLoggedInDate : Updated %s = %s", key, today);
}

} // namespace

bool CheckForExpiry(Util::TString date, int days)
{
    return Guarded(false, Complaint("ReLoginPreRoaHelper :: CheckForExpiry - Failed to execute."), [&] {
        const bool expired = QuickSetupWindow::checkForExpiry(ToBstr(date).Get(), days);
        if (expired)
            LogInfo("CheckForExpiry : DateExpired Date:%s", date);
        else
            LogInfo("CheckForExpiry : Date is valid Date:%s", date);
        return expired;
    });
}

void ResetMMANonMMAFactIfAuthExpired()
{
    Guarded(Complaint("ResetMMANonMMAIfAuthExpires : Error while Executing  ResetMMANonMMAIfAuthExpires"), [] {
        if (HasValidOAuth2Header())
            return;
        BackUp(kMasterAdminDate, kMasterAdminBackup);
        BackUp(kOtherUserDate, kOtherUserBackup);
        Empty(kOtherUserDate);
        Empty(kMasterAdminDate);
    });
}

void clearTovraLastLoggedInDate()
{
    Guarded(Complaint("clearTovraLastLoggedInDate : Error while clear  Tovra Login Date"), [] {
        if (!CurrentUserIsOwner())
            return;
        // The other users' date gets no backup here.
        BackUp(kMasterAdminDate, kMasterAdminBackup);
        Empty(kOtherUserDate);
        Empty(kMasterAdminDate);
        Empty(kLastSignInDate);
        LogInfo("clearTovraLastLoggedInDate: clear MMA and NON-MMA Login date ");
    });
}

void UpdateCFTovraFlag_LastLoggedInDate(bool alsoMMA)
{
    Guarded(Complaint("UpdateCFTovraFlag_LastLoggedInDate : Error while updating  Tovra Login Date"), [&] {
        const Util::TString today = TodayAsPreferenceDate();
        if (!CurrentUserIsOwner() || !HasValidOAuth2Header())
            return;
        if (alsoMMA)
            Announce(RecordSignIn(kMasterAdminDate, today));
        const Util::TString realmId = ReadCoreRealmId();
        if (!realmId.IsEmpty())
            Announce(RecordSignIn(IsMasterAdminOf(realmId) ? kMasterAdminDate : kOtherUserDate, today));
    });
}

void UpdateCFTovraFlag_RealmReClaimDate()
{
    Guarded(Complaint("UpdateDBWithRealmReClaimDate : Error while updating  TOVRA_REALMRECLAIMDATE"), [] {
        const Util::TString realmId = ReadCoreRealmId();
        if (realmId.IsEmpty() || !HasValidOAuth2Header())
            return;
        const bool masterAdmin = IsMasterAdminOf(realmId);
        if (masterAdmin)
        {
            const Util::TString today = TodayAsPreferenceDate();
            WriteCompanyPreference(kReclaimDate, today.c_str());
            Announce(Formatted("UpdateDBWithRealmReClaimDate : Updated TOVRA_REALMRECLAIMDATE = %s", today));
        }
        Announce(Formatted("UpdateDBWithRealmReClaimDate : IsloggedinUserMMA = %s", masterAdmin ? "true" : "false"));
    });
}

void updateTovra_REALMRECLAIMREMINDMEDATE(char* date)
{
    Guarded(Complaint("updateTovra_REALMRECLAIMREMINDMEDATE : Error while updating  TOVRA_REALMRECLAIMREMINDMEDATE"),
            [&] {
                WriteCompanyPreference(kReclaimRemindMeDate, TextView(date).data());
                Announce(Formatted("updateTovra_REALMRECLAIMREMINDMEDATE : Updated TOVRA_REALMRECLAIMREMINDMEDATE = %s",
                                   TextView(date).data()));
            });
}

void UpdateCFFactToEmpty(char* key)
{
    const char* name = TextView(key).data();
    Guarded([&] { LogError("UpdateEmptyPrefValue: Error while updating  %s", name); },
            [&] {
                Empty(name);
                LogInfo("UpdateEmptyPrefValue:: for %s ", name);
            });
}

void UpdateActiveRealmUserFact()
{
    Guarded(Complaint("UpdateActiveRealmUserFact : Error while updating ActiveRealmUserFactFlag"), [] {
        const Util::TString realmId = ReadCoreRealmId();
        const char* fact = "0";
        const char* text = "UpdateActiveRealmUserFact : updating Active Realm User Fact to 1";
        if (realmId.IsEmpty() || !HasValidOAuth2Header())
            text = "UpdateActiveRealmUserFact : oauth headers are not present or Invalid token and updating Active "
                   "Realm User Fact to 0";
        else if (!IsMasterAdminOf(realmId))
            text = "UpdateActiveRealmUserFact : oauth headers are valid but user is not an MMA and updating Active "
                   "Realm User Fact to 0";
        else
            fact = "1";
        QuickSetupWindow::UpdateActiveRealmUserFact(ToBstr(fact).Get());
        Announce(text);
    });
}

bool ShowReLoginPreROAScreen(HWND parent, bool flag1, bool flag2, bool flag3, bool flag4, Util::TString text)
{
    const Complaint complaint("ReLoginPreRoaHelper :: ShowReLoginPreROAScreen - Failed to execute : %s",
                              "ReLoginPreRoaHelper :: ShowReLoginPreROAScreen - Failed to execute.");
    return Guarded(false, complaint, [&] {
        if (!OnlineServicesStartup::IsInternetConnected())
        {
            LogInfo("ShowReLoginPreROAScreen : Internet connection is not there");
            return false;
        }
        Announce("ShowReLoginPreROAScreen : Launching the Preroa screen for realm exists case");
        return QuickSetupWindow::LaunchReLoginPreROAForm(parent, flag1, flag2, flag3, flag4, ToBstr(text).Get());
    });
}

void SendEmailReminder(Util::TString text)
{
    Guarded(Complaint("ReLoginPreRoaHelper :: SendEmailReminder - Failed to execute."),
            [&] { QuickSetupWindow::SendEmailRemindertoMMA(ToBstr(text).Get()); });
}

void UpdateHydratedNonHydratedUserFlowFact(Util::TString value)
{
    Guarded(Complaint("UpdateHydratedNonHydratedUserFlowFact :: UpdateHydratedNonHydratedUserFlowFact - Failed to "
                      "execute."),
            [&] { QuickSetupWindow::UpdateHydratedNonHydratedUserFlowFact(ToBstr(value).Get()); });
}
