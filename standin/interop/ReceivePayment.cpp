#include "platform/interop/ReceivePayment.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Ledger.h"
#include "standin/control/PaymentsActivation.h"
#include "standin/control/Windows.h"

using namespace standin;

namespace {

std::wstring Copied(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

std::string Narrowed(BSTR text)
{
    return AnsiFromWide(Copied(text));
}

} // namespace

MorvBankAccount::MorvBankAccount(BSTR name, BSTR number, BSTR routingNumber, BSTR online)
    : m_name(Copied(name)), m_number(Copied(number)), m_routingNumber(Copied(routingNumber)), m_online(Copied(online))
{
}

ReceivePaymentWindowViewModel::ReceivePaymentWindowViewModel()
{
    Record("ReceivePaymentWindowViewModel");
    ++The<ActivationWindow>().liveViewModels;
}

ReceivePaymentWindowViewModel::~ReceivePaymentWindowViewModel()
{
    --The<ActivationWindow>().liveViewModels;
}

void ReceivePaymentWindowViewModel::AddBankAccount(const MorvBankAccount& account)
{
    Record("ReceivePaymentWindowViewModel::AddBankAccount", account.Name(), account.Number());
    The<ActivationWindow>().bankAccounts.push_back({AnsiFromWide(account.Name()), AnsiFromWide(account.Number()),
                                                    AnsiFromWide(account.RoutingNumber()),
                                                    AnsiFromWide(account.Online())});
}

void ReceivePaymentWindowViewModel::SetUserType(BSTR type)
{
    Record("ReceivePaymentWindowViewModel::SetUserType", type);
    The<ActivationWindow>().userType = Narrowed(type);
}

void ReceivePaymentWindowViewModel::SetIndustryTypes(BSTR industries)
{
    Record("ReceivePaymentWindowViewModel::SetIndustryTypes", industries);
    The<ActivationWindow>().industryTypes =
        industries ? std::optional<std::string>(Narrowed(industries)) : std::optional<std::string>();
}

void ReceivePaymentWindowViewModel::SetPaymentAccessInfo(BSTR accessPoint)
{
    Record("ReceivePaymentWindowViewModel::SetPaymentAccessInfo", accessPoint);
    The<ActivationWindow>().accessInfo = Narrowed(accessPoint);
}

ReceivePaymentActPaafEventWrapper::ReceivePaymentActPaafEventWrapper()
{
    Record("ReceivePaymentActPaafEventWrapper");
    ++The<ActivationWindow>().eventHooks;
}

ReceivePaymentActPaafEventWrapper::~ReceivePaymentActPaafEventWrapper() = default;

HWND ReceivePaymentWindow::Launch(HWND parent, int first, int second, int third, int fourth)
{
    return LaunchWindow("ReceivePaymentWindow::Launch", parent, first, second, third, fourth);
}

void RegisterForLoadDataForPAAFExperienceCommand(void (*callback)())
{
    RegisterCallback(__func__, callback);
}
