#pragma once

// The managed layer's internet client.

#include "platform/windows/Types.h"

#include <string>

class InetClntInterop
{
public:
    InetClntInterop();
    ~InetClntInterop();
    InetClntInterop(const InetClntInterop&) = delete;
    InetClntInterop& operator=(const InetClntInterop&) = delete;

    void CallICOpenUrlInterop(const std::string& url);
    bool GetInternetConnectedStateInterop();
    // The bank list service's status.
    LONG SendAndReceiveBankListUpdateInterop(const std::string& request);
};
