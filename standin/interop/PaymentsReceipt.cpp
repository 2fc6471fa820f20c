#include "platform/interop/PaymentsReceipt.h"

#include "standin/control/Calls.h"

bool MorvPaymentsReceiptHandlerModel::UpdatePaymentsReceiptToPayAPI(wchar_t* first, wchar_t* second, wchar_t* third)
{
    return standin::Ask("MorvPaymentsReceiptHandlerModel::UpdatePaymentsReceiptToPayAPI", first, second, third)
        .Or(true);
}
