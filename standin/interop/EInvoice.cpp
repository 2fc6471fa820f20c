#include "platform/interop/EInvoice.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"
#include "standin/control/Payments.h"

using namespace standin;

void EInvoiceViewModel::WritePPremfaStatusToDB(BSTR status)
{
    const std::string text = status ? AnsiFromWide(std::wstring_view(status, SysStringLen(status))) : std::string();
    if (!Fails("EInvoiceViewModel::WritePPremfaStatusToDB", text))
        The<PaymentsSignIn>().preMfaStatus = text;
}
