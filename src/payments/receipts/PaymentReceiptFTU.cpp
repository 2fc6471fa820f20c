// The first-time use of the payment-receipt templates: the window that introduces them, the user's wish not to be
// reminded, and their usage events.

#include "platform/host/CommandsUiLib/OneTimeMessages.h"
#include "src/foundation/Guard.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/payments.h"

#include <string>

namespace {

// The one-time message under which the wish not to be reminded is kept.
constexpr int kDontRemindMessage = 2652;

} // namespace

TESSARA_EXPORT PaymentReceiptFTUReturnType LaunchPaymentReceiptFTU(HWND parent)
{
    return Guarded(
        PaymentReceiptFTUReturnType::Failed,
        Complaint("PayRcptCustomize::LaunchPaymentReceiptFTU Interop - Exception in launcing Payment Receipt FTU"),
        [&] { return ManagedCommonHelper::LaunchPaymentReceiptFTU(parent, 0, 0); });
}

TESSARA_EXPORT void SetPaymentReceiptFTUDontRemindCheckBox()
{
    SetOneTimeMessageAsked(kDontRemindMessage);
}

TESSARA_EXPORT void TrackPaymentReceipt(const char* eventText)
{
    if (!eventText)
        return;
    const std::string text = std::string("EventSource=PaymentReceiptTemplatesTracking::,EventId=") + eventText;
    TrackText(kGeneralUsageEvent, text.c_str());
}
