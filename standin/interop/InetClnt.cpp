#include "platform/interop/InetClnt.h"

#include "standin/control/Calls.h"

using namespace standin;

InetClntInterop::InetClntInterop()
{
    Record("InetClntInterop::InetClntInterop");
}

InetClntInterop::~InetClntInterop() = default;

void InetClntInterop::CallICOpenUrlInterop(const std::string& url)
{
    Record("InetClntInterop::CallICOpenUrlInterop", url);
}

bool InetClntInterop::GetInternetConnectedStateInterop()
{
    return Record("InetClntInterop::GetInternetConnectedStateInterop").Or(true);
}

LONG InetClntInterop::SendAndReceiveBankListUpdateInterop(const std::string& request)
{
    return Record("InetClntInterop::SendAndReceiveBankListUpdateInterop", request).Or<LONG>(0);
}
