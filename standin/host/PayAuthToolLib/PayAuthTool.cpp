#include "platform/host/PayAuthToolLib/PayAuthTool.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"
#include "standin/control/Merchant.h"
#include "standin/control/Modules.h"

namespace {

std::string Narrowed(BSTR text)
{
    return text ? AnsiFromWide(std::wstring_view(text, SysStringLen(text))) : std::string();
}

HRESULT PutPaymentAuthDetails(BSTR first, BSTR second, BSTR third, BSTR fourth)
{
    if (standin::Fails("PutPaymentAuthDetails", first, second, third, fourth))
        return E_FAIL;
    standin::The<standin::MerchantServices>().oauth1Details = {Narrowed(first), Narrowed(second), Narrowed(third),
                                                               Narrowed(fourth)};
    return S_OK;
}

const standin::LibraryFunction kPut("PayAuthToolLib", "PutPaymentAuthDetails", PutPaymentAuthDetails);

} // namespace
