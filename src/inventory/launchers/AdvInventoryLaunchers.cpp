// The advanced-inventory windows are the managed layer's: the bridge opens them under the host's window, passes the
// fulfilment windows' events on by their codes, opens the host's item-availability dialog for them and sends their
// usage events.

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CSite.h"
#include "platform/host/ListsLib/StringToMorvTypeConverter.h"
#include "platform/interop/AdvInventory.h"
#include "src/foundation/Guard.h"
#include "src/inventory/common/UsageText.h"
#include "tessara/inventory.h"

namespace {

// Each event goes through an interop object made for it alone, so that object carries nothing from
// one event to the next. The event travels as its number, which the managed layer must read by the
// same values.
int SendEvent(AdvInventoryEvent event)
{
    return CAdvInventoryInterop().HandleMorvEvents(static_cast<int>(event));
}

constexpr const char* kItemAvailabilityRefused = "AdvInventoryUIMgr: Unable to execute Item Availablity command.";

} // namespace

HWND LaunchAdvInventoryUI(HWND parent, int x, int y, int width, int height)
{
    // A failure is logged and gives a null window, so the caller must test the handle before using
    // it.
    return Guarded<HWND>(nullptr, "AdvInventoryUIMgr: Error during Launch of Advance Inventory UI.",
                         [&] { return CAdvInventoryInterop::LaunchAdvInventoryUI(parent, x, y, width, height); });
}

HWND LaunchAdvInventoryUI_POMgmt(HWND parent, int x, int y, int width, int height)
{
    return CAdvInventoryInterop::LaunchAdvInventoryUI_POMgmt(parent, x, y, width, height);
}

HWND LaunchActivityLogUI(HWND parent, int x, int y, int width, int height)
{
    return Guarded<HWND>(nullptr, "AdvInventoryUIMgr: Error during Launch of Activity Log UI.",
                         [&] { return CAdvInventoryInterop::LaunchActivityLogUI(parent, x, y, width, height); });
}

HWND LaunchCycleCountUI(HWND parent, int x, int y, int width, int height)
{
    return Guarded<HWND>(nullptr, "AdvInventoryUIMgr: Error during launch of CycleCount UI.",
                         [&] { return CAdvInventoryInterop::LaunchCycleCountUI(parent, x, y, width, height); });
}

void GetRectForWarehouseMangerWorkFlowView(LONG first, LONG second)
{
    CAdvInventoryInterop::GetFTURect(first, second);
}

int HandleSOFWClose()
{
    return SendEvent(AdvInventoryEvent::SalesOrderWindowClosed);
}

int HandlePOFWClose()
{
    return SendEvent(AdvInventoryEvent::PurchaseOrderWindowClosed);
}

// One call serves both directions and drops the result; the two close events hand theirs back to
// the caller.
void HandleSOFWGoesToForegroundOrBackground(bool foreground)
{
    SendEvent(foreground ? AdvInventoryEvent::SalesOrderWindowToForeground
                         : AdvInventoryEvent::SalesOrderWindowToBackground);
}

int HandleCycleCountWidgetClose()
{
    // The cycle-count window's closing has an interop call of its own instead of an event code.
    return CAdvInventoryInterop().HandleMorvCycleCountWidgetClosingEvent();
}

void OpenItemAvailablityCommand(int item, int unit, int site, const char* date)
{
    // One text covers both ways to fail: an exception caught by the guard, and a command that
    // returns a non-zero result, which is logged below.
    Guarded(Complaint(kItemAvailabilityRefused), [&] {
        DateType32 day;
        StringToMorvTypeConverter::StringToDateType(date, day);
        CArguments arguments;
        // The numbered keys tell the records apart: 1 is the item, 2 the unit, 3 the site.
        // Swapping them would hand the dialog a record of the wrong kind.
        arguments.PutEdListElem("RecordNumber1", CItem(item, FeatureType::Read));
        arguments.PutEdListElem("RecordNumber2", CUnit(unit));
        arguments.PutEdListElem("RecordNumber3", CSite(site, FeatureType::Read));
        arguments.PutDate("Date", day);
        if (ExecuteCommand(CCommandAndArgs("morvw:item_availability_dialog", arguments)) != 0)
            LogError(kItemAvailabilityRefused);
    });
}

void TrackCycleCountRelatedActivities(const char* text)
{
    // The caller's text is the only value given here for a format with three places; the time and
    // the admin flag are left to TrackInventoryUsage.
    TrackInventoryUsage("TRACK=ADVINV_CYCLECOUNT,TIME=%s,ISADMIN=%s,%s", text);
}

void TrackPRCRelatedActivities(const char* text)
{
    TrackInventoryUsage("TRACK=ADVINV_PICK,TIME=%s,ISADMIN=%s,%s", text);
}
