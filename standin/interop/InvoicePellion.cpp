#include "platform/interop/InvoicePellion.h"

#include "standin/control/Calls.h"

void InvoicePellionViewModel::ShowInvoicePellionWindow()
{
    standin::Record("InvoicePellionViewModel::ShowInvoicePellionWindow");
}
