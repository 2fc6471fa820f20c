// The bill-payment form's style, as the managed windows ask for it.

#include "platform/host/FormStylesLib/BillPaymentStyle.h"
#include "tessara/company_controls.h"

bool IsBillPaymentEnabled()
{
    return CBillPaymentStyle::IsFeatureEnabled();
}

void TrackBillPaymentStyleData(const char* first, const char* second, const char* third)
{
    CBillPaymentStyle::TrackBillPaymentStyleData(first, second, third);
}
