#include "platform/host/FormStylesLib/BillPaymentStyle.h"

#include "standin/control/Calls.h"

bool CBillPaymentStyle::IsFeatureEnabled()
{
    return standin::Ask("CBillPaymentStyle::IsFeatureEnabled").Or(false);
}

void CBillPaymentStyle::TrackBillPaymentStyleData(const char* first, const char* second, const char* third)
{
    standin::Record("CBillPaymentStyle::TrackBillPaymentStyleData", first, second, third);
}
