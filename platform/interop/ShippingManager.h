#pragma once

// The managed side of the shipping product: loading it and passing its methods, properties and parameters on. Each
// method gives the product's own result.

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
