// The set-up checks reminder, and the usage events that the set-up, navigation, ribbon, form, help, payroll and
// payments windows send through the bridge.

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Settings.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/identity.h"
#include "tessara/setup.h"

namespace {

// Where the maker's marketplace lives, unless the remote configuration says otherwise.
constexpr const char* kMarketplaceSection = "SetupChecksReminder";
constexpr const char* kMarketplaceKey = "MarketplaceHost";
constexpr const char* kMarketplaceHost = "marketplace.morvane.com";
// The switch of the login notices.
constexpr const char* kLoginNoticesSection = "TovraLoginNotices";

// An event that cannot be sent is logged and dropped: the window that sent it goes on.
template <class Send>
void Track(Send&& send)
{
    Guarded("Unable to send a usage event of the set-up windows", send);
}

void TrackNonNullText(ULONG eventId, const char* text)
{
    if (text)
        Track([&] { TrackText(eventId, text); });
}

void TrackAnyText(ULONG eventId, const char* text)
{
    Track([&] { TrackText(eventId, text); });
}

void TrackValue(ULONG eventId, int value)
{
    Track([&] { TrackNumber(eventId, value); });
}

} // namespace

TESSARA_EXPORT void MorvSetupChecksReminder()
{
    CArguments arguments;
    arguments.PutString("name", Util::TString("MorvSetup_") + DateAndTimeToString(GetMorvRealSystemTime(), 2));
    arguments.PutString("messagetext", "Save time and keep better records by printing checks from Morvane.");
    arguments.PutString("action", "http://" + RemoteValue(kMarketplaceSection, kMarketplaceKey, kMarketplaceHost) +
                                      "/MORVCHECKS_ALERT");
    arguments.PutString("context", "Company Navigator,AlertsManager,ReminderPopup");
    arguments.PutString("description", "Enter the data once and Morvane will print it on the check for you.");
    arguments.PutString("profile", "");
    arguments.PutInt("daysuntildue", 7);
    arguments.PutInt("daysbefore", 0);
    arguments.PutInt("daysafter", 60);
    ExecuteCommandInCurrentContext(CCommandAndArgs("morvw:new_alert", arguments));
}

TESSARA_EXPORT void TrackBillTrackerInfo(const char* text)
{
    TrackNonNullText(220, text);
}

TESSARA_EXPORT void TrackCustomizeViewBalancesEvents(int value)
{
    TrackValue(57, value);
}

TESSARA_EXPORT void TrackESDScreenEventsMsg(const char* text)
{
    if (text && *text)
        TrackAnyText(219, text);
}

TESSARA_EXPORT void TrackFormObjEvent(int value)
{
    TrackValue(3, value);
}

TESSARA_EXPORT void TrackHelpLinkClick(const char* text)
{
    TrackAnyText(221, text);
}

TESSARA_EXPORT void TrackLeftNavWPFStringEvents(const char* text)
{
    TrackAnyText(180, text);
}

// The sign-in service says through here that a user signed in or out; its listeners hear it before the event goes.
TESSARA_EXPORT void TrackLoginSync(const char* text)
{
    Track([&] {
        if (text && KillSwitchHelper::getInstance()->IsFeatureKeyExistAndEnabled(kLoginNoticesSection, "IsEnabled"))
        {
            if (std::string_view(text) == "TOVRALOGIN")
                CNotify<CNotifyUserLoggedIntoCompanyFile>::NotifyAll(CNotifyUserLoggedIntoCompanyFile());
            else if (std::string_view(text) == "TOVRALOGOUT")
                CNotify<CNotifyUserLoggedOutOfCompanyFile>::NotifyAll(CNotifyUserLoggedOutOfCompanyFile());
        }
        TrackText(191, text);
    });
}

TESSARA_EXPORT void TrackPayrollGenericEvent(const char* text)
{
    TrackNonNullText(238, text);
}

TESSARA_EXPORT void TrackRibbonEvents(int value)
{
    TrackValue(55, value);
}

TESSARA_EXPORT void TrackUserSelection(const char* text)
{
    TrackAnyText(179, text);
}

TESSARA_EXPORT void TrackPAAFEvents(int value)
{
    TrackValue(53, value);
}

TESSARA_EXPORT void PAAFEventTracker(int value)
{
    TrackPAAFEvents(value);
}
