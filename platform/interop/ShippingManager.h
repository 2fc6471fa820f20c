#pragma once

// The shipping manager's managed screens.

#include "platform/windows/Bstr.h"
#include "platform/windows/Types.h"

class ShippingManagerInterop
{
public:
    // Opens the first-use screen on the page at that address, which stays the caller's; the answer is the screen's.
    static bool LaunchShippingManagerFTUScreen(HWND parent, BSTR address);
};
