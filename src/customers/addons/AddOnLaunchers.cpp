// The add-on windows for customer relations and e-commerce, their switches, the e-commerce add-on's usage events,
// and the reset of the customer-relations add-on when a company file closes.

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/ToolsLib/Notify.h"
#include "platform/interop/AddOns.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/customers.h"

namespace {

constexpr ULONG kECommerceEvent = 242;

// The host hands a null text over as the empty one; the add-on gets null for it.
template <class Launch>
void LaunchWith(const Util::TString& text, Launch launch)
{
    const Bstr bstr = text.IsEmpty() ? Bstr() : ToBstr(text);
    launch(bstr.Get());
}

// When a company file closes, the customer-relations add-on forgets it, unless the host serves other programs.
class CRMACEHandler final : public CNotify<CNotifyDataCloseSystem>
{
    void OnNotify(const CNotifyDataCloseSystem&) override
    {
        if (!IsServerMode(0))
            CRMAddOnLaunch::resetCRMStatus();
    }
};

CRMACEHandler g_crmAceHandler;

} // namespace

CRMAddOnLaunch::~CRMAddOnLaunch() = default;
ECommerceAddOnLaunch::~ECommerceAddOnLaunch() = default;

TESSARA_EXPORT void CRMAddOnLaunchWindow(Util::TString text)
{
    LaunchWith(text, CRMAddOnLaunch::CRMAddOnLaunchWindow);
}

TESSARA_EXPORT bool IsCRMConfigured()
{
    return CRMAddOnLaunch::IsCRMConfigured();
}

TESSARA_EXPORT bool iskillswitchEnabled()
{
    return CRMAddOnLaunch::iskillswitchEnabled();
}

TESSARA_EXPORT void ECommerceAddOnLaunchWindow(Util::TString text)
{
    LaunchWith(text, ECommerceAddOnLaunch::ECommerceAddOnLaunchWindow);
}

TESSARA_EXPORT bool IsECommerceConfigured()
{
    return ECommerceAddOnLaunch::IsECommerceConfigured();
}

TESSARA_EXPORT bool IsECommercekillswitchEnabled()
{
    return ECommerceAddOnLaunch::IsECommercekillswitchEnabled();
}

TESSARA_EXPORT void ECommerceTracking(const char* event, const char* userAction, const char* accessPoint)
{
    TrackUsageEvent(kECommerceEvent, event, userAction, accessPoint, "");
}
