#include "platform/interop/AdvInventory.h"

#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Windows.h"

#include <ctime>

using namespace standin;

CAdvInventoryInterop::~CAdvInventoryInterop()
{
    Note("CAdvInventoryInterop::~CAdvInventoryInterop");
}

HWND CAdvInventoryInterop::LaunchAdvInventoryUI(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("CAdvInventoryInterop::LaunchAdvInventoryUI", parent, x, y, width, height);
}

HWND CAdvInventoryInterop::LaunchAdvInventoryUI_POMgmt(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("CAdvInventoryInterop::LaunchAdvInventoryUI_POMgmt", parent, x, y, width, height);
}

HWND CAdvInventoryInterop::LaunchActivityLogUI(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("CAdvInventoryInterop::LaunchActivityLogUI", parent, x, y, width, height);
}

HWND CAdvInventoryInterop::LaunchCycleCountUI(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("CAdvInventoryInterop::LaunchCycleCountUI", parent, x, y, width, height);
}

void CAdvInventoryInterop::GetFTURect(LONG first, LONG second)
{
    Record("CAdvInventoryInterop::GetFTURect", first, second);
}

void CAdvInventoryInterop::GetWareHouseURL(BSTR* url)
{
    const Reply reply = Record("CAdvInventoryInterop::GetWareHouseURL");
    if (url)
        *url = reply.Bstr("https://warehouse.example.test/");
}

void CAdvInventoryInterop::SetTxnTaskIDs(std::int32_t first, std::int32_t second)
{
    Record("CAdvInventoryInterop::SetTxnTaskIDs", first, second);
}

int CAdvInventoryInterop::HandleMorvCycleCountWidgetClosingEvent()
{
    return Ask("CAdvInventoryInterop::HandleMorvCycleCountWidgetClosingEvent").Or(0, -1);
}

// Neither fails: the host's notices reach them from every feature.
int CAdvInventoryInterop::HandleMorvEvents(int event)
{
    return standin::Note("CAdvInventoryInterop::HandleMorvEvents", event).Or(0);
}

// The clock's moment as "2024-03-15T12:00:00Z", unless a script says otherwise.
BSTR CAdvInventoryInterop::GetUtcTimeStamp()
{
    const std::time_t now = standin::Now();
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return standin::Note("CAdvInventoryInterop::GetUtcTimeStamp").Bstr(text);
}

void AltVendorInterop::LaunchAlternateVendorSelectionWindow(HWND parent, int first, const char* second,
                                                            const char* third, int fourth)
{
    Record("AltVendorInterop::LaunchAlternateVendorSelectionWindow", parent, first, second, third, fourth);
}
