#include "platform/interop/AdvInventory.h"

#include "standin/control/Calls.h"

CAdvInventoryInterop::~CAdvInventoryInterop()
{
    standin::Note("CAdvInventoryInterop::~CAdvInventoryInterop");
}

void AltVendorInterop::LaunchAlternateVendorSelectionWindow(HWND parent, int first, const char* second,
                                                            const char* third, int fourth)
{
    standin::Record("AltVendorInterop::LaunchAlternateVendorSelectionWindow", parent, first, second, third, fourth);
}
