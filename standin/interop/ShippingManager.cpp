#include "platform/interop/ShippingManager.h"

#include "standin/control/Calls.h"

bool ShippingManagerInterop::LaunchShippingManagerFTUScreen(HWND parent, BSTR address)
{
    return standin::Ask("ShippingManagerInterop::LaunchShippingManagerFTUScreen", parent, address).Or(true);
}
