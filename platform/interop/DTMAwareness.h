#pragma once

// The managed campaign messaging, which shows campaigns inside the product.

class DTMAwarenessInterop
{
public:
    static void InitDTM();
    static void DestroyDTM();
    static void ShowCampaign(int first, int second);
    static void SwitchOffDTM(bool off);
};
