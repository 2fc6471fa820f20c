#pragma once

class OnlineServicesStartup
{
public:
    static bool IsInternetConnected();
};
