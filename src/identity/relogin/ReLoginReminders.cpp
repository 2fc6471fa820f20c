// Around the managed re-login window, which asks the signed-in user to sign in again: whether it is open, and the
// user's remind-me date, the start of the re-login cycle and the date of a sign-in through it, in the user's own
// preferences. Nothing here ends a cycle.

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/interop/QuickSetupWindow.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Owner.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/identity.h"

namespace {

constexpr const char* kRemindMeDate = "TOVRA_RELOGIN_REMINDME_DATE";
constexpr const char* kCycleStartDate = "TOVRA_RELOGIN_START_DATE";
constexpr const char* kSignInDate = "TOVRA_RELOGINEXP_SIGNIN_DATE";

// 1 while the re-login window is open; code that runs meanwhile on the same thread asks.
int g_reLoginInProgress = 0;

void WriteUserText(const char* key, const char* value)
{
    static_cast<void>(DBPreferences::SetUserDBPreference(key, TextView(value).data()));
}

// The first date of a cycle stays its start.
void StartCycleIfNone(const char* date)
{
    if (ReadUserPreference(kCycleStartDate).IsEmpty())
        WriteUserText(kCycleStartDate, date);
}

} // namespace

void ShowReLoginROAScreen(HWND parent, Util::TString source)
{
    Guarded(Complaint("TovraReLoginHelper::ShowReLoginROAScreen - Failed to execute."), [&] {
        const Util::TString event = Formatted("ShowReLogin:Launching the ReLoginExp, Source=%s", source);
        g_reLoginInProgress = 1;
        const ScopeExit done([] { g_reLoginInProgress = 0; });
        TrackText(kGeneralUsageEvent, event.c_str());
        QuickSetupWindow::LaunchReloginROA(parent);
    });
}

int TovraIsReLoginInProgress()
{
    return g_reLoginInProgress;
}

void SetReloginRemindMeData(char* remindMeDate, char* startDate)
{
    Guarded(Complaint("TovraReLoginHelper::SetReloginRemindMeData - Failed to execute."), [&] {
        LogInfo("TovraReLoginHelper::SetReloginRemindMeData - user has set the remind me date again to: %s ",
                TextView(remindMeDate).data());
        WriteUserText(kRemindMeDate, remindMeDate);
        StartCycleIfNone(startDate);
    });
}

void SetReloginSignInDate(char* signInDate)
{
    Guarded(Complaint("TovraReLoginHelper::SetReloginSignInDate - Failed to execute."), [&] {
        LogInfo("TovraReLoginHelper::SetReloginSignInDate - user has signed in using Relogin on date : %s ",
                TextView(signInDate).data());
        WriteUserText(kSignInDate, signInDate);
        StartCycleIfNone(signInDate);
    });
}

void clearTovraReloginSignInDate()
{
    Guarded(Complaint("clearTovraReloginSignInDate : Error while clear ReLogin Exp Signin date "), [] {
        if (!ReadUserPreference(kSignInDate).IsEmpty())
            WriteUserText(kSignInDate, "");
        LogInfo("clearTovraReloginSignInDate: clear ReLogin Exp Signin date ");
    });
}

int GetExpiryTime()
{
    return Guarded(0, Complaint("TovraReLoginHelper::GetExpiryTime - Failed to execute."),
                   [] { return QuickSetupWindow::GetTokenExpiryTime(); });
}

bool GetRADEZEUsedForMoneyMovementOnboarding()
{
    return Guarded(false, Silently, [] { return RequirePreferences().GetRADEZEUsedForMoneyMovementOnboarding(); });
}
