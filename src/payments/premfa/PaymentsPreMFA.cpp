#include "src/payments/premfa/PaymentsPreMFA.h"

#include "platform/interop/EInvoice.h"
#include "src/foundation/FirstUse.h"
#include "src/foundation/Text.h"

namespace {

FirstUse<CPaymentsPreMFA> g_instance;

} // namespace

CPaymentsPreMFA* CPaymentsPreMFA::GetInstance()
{
    return &g_instance.Get();
}

void CPaymentsPreMFA::WritePaymentsPreMfaStatusToDB(const Util::TString& status)
{
    const Bstr text = ToSystemBstr(status);
    EInvoiceViewModel().WritePPremfaStatusToDB(text.Get());
}
