#include "platform/host/FormsLib/ReceivePaymentForm.h"

#include "standin/control/Calls.h"

void CloseRecPaymentForm()
{
    standin::Record("CloseRecPaymentForm");
}
