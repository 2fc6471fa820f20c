// What the managed payments layer and the host's pages call around the payments pre-sign-in prompt.

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/BrowserLib/MorvWebBrowser.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/ShellWindowLib/MainWindow.h"
#include "platform/interop/EInvoice.h"
#include "src/payments/premfa/PaymentsPreMFA.h"
#include "tessara/payments.h"

namespace {

constexpr int kClassicBrowserResource = 32560;
constexpr int kBrowserClosed = 500;

// The one pre-sign-in browser while it is open. The window owns itself once it browses.
MorvWebBrowser* g_browser = nullptr;

// The browser's close gives up the row lock that the managed layer took for the page.
void OnPreMFABrowserEvent(MorvWebBrowser* browser, int event)
{
    if (event != kBrowserClosed || browser != g_browser)
        return;
    CPaymentsPreMFA::GetInstance();
    if (MultiUserMode())
        EInvoiceViewModel().ReleasePaymentsPreMFARowLock();
    g_browser = nullptr;
}

} // namespace

bool AcquireRowLockForPaymentsPreMFA()
{
    CPaymentsPreMFA::GetInstance();
    return MultiUserMode() && EInvoiceViewModel().AcquirePaymentsPreMFARowLock();
}

HRESULT OpenMorvPreMFABrowser(const char* url, const char* extra)
{
    if (g_browser && g_browser->GetSafeHwnd())
    {
        ChooseWindow(g_browser->GetSafeHwnd());
        return S_OK;
    }
    g_browser = MorvWebBrowser::Create(GetMorvWinInstance(), kClassicBrowserResource, OnPreMFABrowserEvent, nullptr, 1,
                                       false, 0);
    if (!g_browser)
        return E_FAIL;
    g_browser->SetStartingScreenOffset(0, 0);
    if (g_browser->StartBrowsing(nullptr, -1, -1, 1, 0, 0) != 0)
    {
        delete g_browser; // it never opened, so it is still ours
        g_browser = nullptr;
        return E_FAIL;
    }
    g_browser->NavigateEx(url, nullptr, extra);
    return S_OK;
}

void SetPaymentTokenExpiringFlagToDB()
{
    CPaymentsPreMFA::GetInstance()->WritePaymentsPreMfaStatusToDB(kPreMfaNoAction);
}

void ShowPreMFAForPayments(int accessPoint)
{
    CPaymentsPreMFA* const payments = CPaymentsPreMFA::GetInstance();
    Util::TString authId;
    if (payments->ShouldShowPreMFA(accessPoint, payments->useEcrApi, authId))
        payments->ShowPaymentsPreMFAScreen();
}
