#include "platform/interop/AdvInventory.h"

#include "standin/control/Calls.h"
#include "standin/control/Clock.h"

#include <ctime>

CAdvInventoryInterop::~CAdvInventoryInterop()
{
    standin::Note("CAdvInventoryInterop::~CAdvInventoryInterop");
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
    standin::Record("AltVendorInterop::LaunchAlternateVendorSelectionWindow", parent, first, second, third, fourth);
}
