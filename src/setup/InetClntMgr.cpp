// The host's internet-client calls, handed to the managed internet client.

#include "platform/interop/InetClnt.h"
#include "src/foundation/Guard.h"
#include "tessara/setup.h"

namespace {

constexpr LONG kBankListFailed = -37;

} // namespace

void CallICOpenUrlBridge(const char* url)
{
    Guarded(Complaint("Exception occurred in InetClntMgr::CallICOpenUrlBridge function"), [&] {
        InetClntInterop client;
        client.CallICOpenUrlInterop(url ? url : "");
    });
}

bool GetInternetConnectedStateBridge()
{
    return Guarded(false, Complaint("Exception occurred in InetClntMgr::GetInternetConnectedStateBridge function"), [] {
        InetClntInterop client;
        return client.GetInternetConnectedStateInterop();
    });
}

LONG SendAndReceiveBankListUpdateInteropBridge(const char* request)
{
    return Guarded(kBankListFailed,
                   Complaint("Exception occurred in InetClntMgr::SendAndReceiveBankListUpdateInteropBridge function"),
                   [&] {
                       InetClntInterop client;
                       return client.SendAndReceiveBankListUpdateInterop(request ? request : "");
                   });
}
