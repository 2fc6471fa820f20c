// Nudges to sign in, for a company file that is not yet joined to an online realm. The nudge cycle lives in company
// preferences: the windows set a remind-me date whenever the user puts the nudge off, and once a realm or tokens exist
// the entry points clear it instead of showing anything.

#include "platform/host/AppServicesLib/OnlineServicesStartup.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/interop/QuickSetupWindow.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/identity/shared/Deployment.h"
#include "src/identity/shared/RealmId.h"
#include "src/identity/shared/SignInState.h"
#include "src/identity/shared/StandardFailures.h"
#include "tessara/identity.h"

#include <stdexcept>

namespace {

constexpr const char* kRemindMeDate = "REMINDMETOLOGIN";
constexpr const char* kReminderStartDate = "TOVRA_REMINDMESTARTDATE";
constexpr const char* kSkipCount = "LOGINSKIPCOUNT";
constexpr const char* kNonAdminSkipCount = "TOVRA_NON_ADMIN_SKIP_COUNT";

constexpr const char* kPayrollNudge = "PAYROLLTOVRAMFA";

constexpr const char* kLaunchEvent = "ShowPreROAScreen:Launching the Preroa.";
constexpr const char* kLaunchFailure =
    "LoginNudgeHelper::LaunchTovraScreen -Failed to execute: Unable to complete Tovra Sign in.Exception Occurred : %s";

constexpr const char* kPreSignInPagePath = "/http.pellion/TovraRealm/PreROAV2.html";

// The count as stored, one higher. A count that is not a number, or too big for 32 bits, cannot be raised.
std::int64_t RaisedSkipCount(const Util::TString& stored)
{
    const auto count = LeadingNumber(stored);
    if (!count || *count < INT32_MIN || *count > INT32_MAX)
        throw std::range_error("the skip count is not a 32-bit number");
    return *count + 1;
}

// The texts are the form's own; a null one was not given.
bool OpenPreSignInForm(HWND parent, const Bstr& text1, const Bstr& text2, const Bstr& text3, bool flag1, bool flag2,
                       bool flag3, bool flag4, const Bstr& page, bool flag5)
{
    TrackText(kGeneralUsageEvent, kLaunchEvent);
    return QuickSetupWindow::LaunchPreROAForm(parent, text1.Get(), text2.Get(), text3.Get(), flag1, flag2, flag3, flag4,
                                              page.Get(), flag5);
}

bool IsOnline()
{
    return OnlineServicesStartup::IsInternetConnected();
}

void ClearReminder()
{
    char empty[] = "";
    SetTheReminderDate(empty, empty);
}

void TrackEligibility(bool eligible, const char* yes, const char* no)
{
    TrackText(kGeneralUsageEvent, eligible ? yes : no);
}

bool PayrollNudgeFitsTheFile()
{
    const bool fits = RemoteValue(kPayrollNudge, "SingleUserFileOnly") != "1" || GetNumUsersInCompany() == 1;
    TrackEligibility(fits, "MorvDT Payroll Tovra MFA - Nudge Eligible for Single User File",
                     "MorvDT Payroll Tovra MFA - Nudge Not Eligible for Single User File");
    return fits;
}

bool PayrollNudgeFitsTheUser()
{
    const std::string limit = RemoteValue(kPayrollNudge, "AdminUserOnly");
    const bool fits = limit == "1" ? CurrentUserIsOwner() : limit == "2" ? CurrentUserIsAdminUser() : true;
    TrackEligibility(fits, "MorvDT Payroll Tovra MFA - Nudge Eligible for User Type",
                     "MorvDT Payroll Tovra MFA - Nudge Not Eligible for User Type");
    return fits;
}

} // namespace

bool LaunchTovraScreen(HWND parent, bool flag, Util::TString context, Util::TString page)
{
    // Only standard exceptions are this export's to report; others are its caller's.
    return CatchingStandard(false, Util::kLogError, kLaunchFailure, [&] {
        if (page.IsEmpty())
            page = Util::TString(kDownloadContentHost) + kPreSignInPagePath;
        if (!IsOnline())
        {
            LogInfo("LaunchTovraScreen:: Internet connection is not there");
            return false;
        }
        if (UserHasOAuthTokens())
            return false;
        return OpenPreSignInForm(parent, Bstr(), ToBstr(context), Bstr(), flag, false, true, false, ToBstr(page), true);
    });
}

bool ShowPreROAScreen(HWND parent, Util::TString text1, Util::TString text2, bool flag1, bool flag2, bool flag3,
                      bool flag4, Util::TString text3, Util::TString page, bool flag5)
{
    const Complaint complaint("LoginNudgeHelper::ShowPreROAScreen - Failed to execute : %s",
                              "LoginNudgeHelper::ShowPreROAScreen - Failed to execute.");
    return Guarded(false, complaint, [&] {
        if (!IsOnline())
        {
            LogInfo("ShowPreROAScreen:: Internet connection is not there");
            return false;
        }
        // The tokens are asked for even when the realm is known: a failure to read them ends the screen.
        const bool coreRealm = !ReadCoreRealmId().IsEmpty();
        const bool tokens = UserHasOAuthTokens();
        if (!coreRealm && !tokens)
            // The form takes the second and third texts the other way round.
            return OpenPreSignInForm(parent, ToBstr(text1), ToBstr(text3), ToBstr(text2), flag1, flag2, flag3, flag4,
                                     ToBstr(page), flag5);
        LogInfo("ShowPreROAScreen:: Let's set the reminder date empty as either of payment or core realm is present.");
        ClearReminder();
        return false;
    });
}

bool ShowTheLoginScreenIfValidDate(Util::TString nudgeDate)
{
    LogInfo("ShowTheLoginScreenIfValidDate is started");
    const Complaint complaint("LoginNudgeHelper::ShowTheLoginScreenIfValidDate - Failed to execute : %s",
                              "LoginNudgeHelper::ShowTheLoginScreenIfValidDate - Failed to execute.");
    Guarded(complaint, [&] {
        if (!IsOnline())
            return;
        const bool coreRealm = !ReadCoreRealmId().IsEmpty();
        const bool tokens = UserHasOAuthTokens();
        if (!coreRealm && !HasPaymentsRealm() && !tokens)
        {
            LogInfo("ShowTheLoginScreenIfValidDate:: will show the dialog as the nudge date is: %s ", nudgeDate);
            QuickSetupWindow::LaunchWindowToNudgeUser(ToBstr(nudgeDate).Get());
            LogInfo("ShowTheLoginScreenIfValidDate:: Done showing the login screen.");
            return;
        }
        LogInfo("ShowTheLoginScreenIfValidDate:: Let's set the reminder date empty as either of payment or core realm "
                "is present.");
        ClearReminder();
    });
    // The window itself tells the caller what the user did.
    return false;
}

void CloseRealmMgmtWindow()
{
    QuickSetupWindow::CloseTheRealmWindow();
}

void SetTheReminderDate(char* remindMeDate, char* startDate)
{
    Guarded(Complaint("LoginNudgeHelper::SetTheReminderDate - Failed to execute."), [&] {
        LogInfo("LoginNudgeHelper::SetTheReminderDate - user has set the remind me date again to: %s ",
                TextView(remindMeDate).data());
        WriteCompanyPreference(kRemindMeDate, TextView(remindMeDate).data());
        if (ReadCompanyPreference(kReminderStartDate).IsEmpty())
        {
            LogInfo("LoginNudgeHelper::SetTheReminderStartDate - reminder start date is beeen set: %s ",
                    TextView(startDate).data());
            WriteCompanyPreference(kReminderStartDate, TextView(startDate).data());
        }
        // Every reminder counts as one more skip, even the one that clears the date.
        const Util::TString skips = ReadCompanyPreference(kSkipCount);
        if (!skips.IsEmpty())
            WriteCompanyPreference(kSkipCount, std::to_string(RaisedSkipCount(skips)).c_str());
    });
}

void updateTovraSkipCount(char* marker)
{
    Guarded(Complaint("updateTovraSkipCount::Failed to udpate skip count"), [&] {
        if (TextView(marker).empty())
            return;
        const std::int64_t count = std::int64_t{LeadingNumberOrZero(ReadCompanyPreference(kNonAdminSkipCount))} + 1;
        const std::string text = std::to_string(count);
        LogInfo("updateTovraSkipCount::# total non Admin skip count = %s ", text);
        WriteCompanyPreference(kNonAdminSkipCount, text.c_str());
    });
}

bool TovraDuringCreateCompany()
{
    return IsSwitchOn("CompanyfileCreate", "Enabled");
}

bool CheckIfPayrollTovraMFAIsEnabled()
{
    bool answer = false;
    Guarded(Complaint("Exception occured in CheckIfPayrollTovraMFAIsEnabled"), [&] {
        answer = IsSwitchOn(kPayrollNudge, "ENABLED");
        if (!answer)
        {
            LogInfo("Payroll Tovra MFA Feature is disabled by DCE");
            return;
        }
        answer = PayrollNudgeFitsTheFile() && PayrollNudgeFitsTheUser();
        LogInfo("Payroll Tovra MFA Eligibility Check %s. Feature is %s for this user", answer ? "Succeeded" : "Failed",
                answer ? "Enabled" : "Disabled");
    });
    return answer;
}

int DoesPaymentRealmExists()
{
    return HasPaymentsRealm() ? 1 : 0;
}
