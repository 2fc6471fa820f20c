#pragma once

// The managed receive-payments activation window, in which a company signs up for a merchant-service account.

#include "platform/windows/Types.h"

#include <string>

// One bank account as the window lists it. The texts are copied.
class MorvBankAccount
{
public:
    // The online flag is "1" for an account with online banking, else "0".
    MorvBankAccount(BSTR name, BSTR number, BSTR routingNumber, BSTR online);

    const std::wstring& Name() const { return m_name; }
    const std::wstring& Number() const { return m_number; }
    const std::wstring& RoutingNumber() const { return m_routingNumber; }
    const std::wstring& Online() const { return m_online; }

private:
    std::wstring m_name;
    std::wstring m_number;
    std::wstring m_routingNumber;
    std::wstring m_online;
};

// A handle onto the window's one view model. The BSTRs stay the caller's.
class ReceivePaymentWindowViewModel
{
public:
    ReceivePaymentWindowViewModel();
    ~ReceivePaymentWindowViewModel();
    ReceivePaymentWindowViewModel(const ReceivePaymentWindowViewModel&) = delete;
    ReceivePaymentWindowViewModel& operator=(const ReceivePaymentWindowViewModel&) { return *this; }

    void AddBankAccount(const MorvBankAccount& account);
    // "NEWUSER", "UPGRADER" or "NOTSET".
    void SetUserType(BSTR type);
    // The set-up interview's industry list; null when the host has none.
    void SetIndustryTypes(BSTR industries);
    // The priority code with which the receive-payments flow was entered.
    void SetPaymentAccessInfo(BSTR accessPoint);
};

// Constructing one hooks the window's events to the host side, for good.
struct ReceivePaymentActPaafEventWrapper
{
    ReceivePaymentActPaafEventWrapper();
    ~ReceivePaymentActPaafEventWrapper();
};

struct ReceivePaymentWindow
{
    // The four values are the window's own; they are passed through.
    static HWND Launch(HWND parent, int first, int second, int third, int fourth);
};

// The window calls it when it wants its data again.
void RegisterForLoadDataForPAAFExperienceCommand(void (*callback)());
