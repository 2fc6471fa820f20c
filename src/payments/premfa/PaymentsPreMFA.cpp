#include "src/payments/premfa/PaymentsPreMFA.h"

#include "platform/interop/EInvoice.h"
#include "src/foundation/Text.h"

namespace {

CPaymentsPreMFA* instance = nullptr;

} // namespace

CPaymentsPreMFA* CPaymentsPreMFA::GetInstance()
{
    if (!instance)
        instance = new CPaymentsPreMFA();
    return instance;
}

void CPaymentsPreMFA::WritePaymentsPreMfaStatusToDB(const Util::TString& status)
{
    const Bstr text = ToSystemBstr(status);
    EInvoiceViewModel().WritePPremfaStatusToDB(text.Get());
}
