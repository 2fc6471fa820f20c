// The payments identity follows the company file: opening one registers the payments commands and runs the set-up
// window's checks, unless the remote configuration turns the feature off; closing it drops the managed layer's
// identity manager and the process's CPaymentsIdentity.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/MerchantLib/PaymentsIdentitySetup.h"
#include "platform/host/ToolsLib/Notify.h"
#include "platform/interop/PaymentsIdentity.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Settings.h"
#include "src/payments/identity/PaymentsCommands.h"
#include "src/payments/identity/PaymentsIdentity.h"

namespace {

class PaymentsIdentityListener : public CNotify<CNotifyOpenSystemFinish>,
                                 public CNotify<CNotifyPaymentsIdentitySetup>,
                                 public CNotify<CNotifyDataCloseSystem>
{
    // The registration and the logging are not guarded: what they throw reaches the host's notice.
    void OnNotify(const CNotifyOpenSystemFinish&) override
    {
        RegisterPaymentsCommands();
        LogInfo("ORCHID: Company file open notified");
        int status = 1;
        Guarded(Complaint("ORCHID: Exception in PaymentsIdentityListener"), [&] {
            const std::string enabled = RemoteValue("PIC", "EnableFeature");
            if (enabled.empty())
                LogError("Failed to read PIC feature status from DCE, fall back to default value");
            else
                status = LeadingNumberOrZero(enabled);
            if (status == 1)
                CPaymentsIdentity::GetInstance()->ChecksUponCFileOpen();
        });
        LogInfo("ORCHID: PIC Feature status : %d ", status);
    }

    void OnNotify(const CNotifyPaymentsIdentitySetup& notice) override
    {
        CPaymentsIdentity::GetInstance()->ShowPaymentsIdentitySetupWindow(notice.accessPoint);
    }

    void OnNotify(const CNotifyDataCloseSystem&) override
    {
        PaymentsIdentityViewModel().ClearPaymentsIdentityManagerInstance();
        CPaymentsIdentity::Drop();
    }
};

PaymentsIdentityListener listener;

} // namespace
