#pragma once

// The managed side of the shipping product: loading it and passing its methods, properties and parameters on, and the
// shipping manager's own screens. Each method gives the product's or the screen's own result.

#include "platform/windows/Bstr.h"
#include "platform/windows/Types.h"

class ShippingMgrInterop
{
public:
    int LoadShipRushInterop(char* configuration);
    int UnloadShipRushInterop();
    int ExecuteShipRushMethodInterop(char* method);
    // The value is written into `value`, which holds `size` bytes.
    int GetShipRushPropertyInterop(char* name, char* value, int size);
    int SetShipRushPropertyInterop(char* name, char* value);
    int SetShipRushParamInterop(unsigned int parameter, char* value);
    int IsShipRushConfiguredInterop(unsigned int first, unsigned int second);
    // The text is written into `error`, which holds `size` bytes.
    int GetLastShipRushErrorInterop(char* error, int size);
    int SetRaiseExceptionsInterop(unsigned int raise);
    void ShowUnableToConnectMessageInterop();
};

class ShippingManagerInterop
{
public:
    // Opens the first-use screen on the page at that address, which stays the caller's; the answer is the screen's.
    static bool LaunchShippingManagerFTUScreen(HWND parent, BSTR address);
};
