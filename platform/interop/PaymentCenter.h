#pragma once

// The managed payment centre: its window, the view model behind it and its rows. A row is one customer in one group of
// receivables. Every object here is a handle onto the one managed view model, so that any of them sees what another
// has set. BSTRs given to these calls stay the caller's; BSTRs that come back are the caller's to free.

#include "platform/windows/Bstr.h"
#include "platform/windows/Types.h"

#include <memory>
#include <vector>

// The managed row itself, which the wrappers share.
struct PaymentItemState;

class PaymentItem
{
public:
    // A row of its own, not yet in any collection.
    PaymentItem();
    explicit PaymentItem(std::shared_ptr<PaymentItemState> row) : m_row(std::move(row)) {}

    void SetName(BSTR name);
    void SetTitle(BSTR title);
    void SetGroupTitle(BSTR title);
    void SetCustRecNum(std::int64_t recNum);
    void SetEmail(BSTR email);
    void SetPhone(BSTR phone);
    void SetTotalAmount(BSTR amount);
    void AddInvoiceItem(BSTR recNum, BSTR number, BSTR date, BSTR dueDate, BSTR terms, BSTR amount, BSTR daysPastDue);

    std::int64_t GetCustRecNum() const;
    BSTR GetGroupTitle() const;
    BSTR GetTxnNotes() const;
    void SetTxnNotes(BSTR notes);
    // What the window composes for the host's send commands; the e-mail one names the invoices joined by ";".
    BSTR GetMorvCommandSendEmailArgStr() const;
    BSTR GetMorvCommandSendTextMessageArgStr() const;

    const std::shared_ptr<PaymentItemState>& Row() const { return m_row; }

private:
    std::shared_ptr<PaymentItemState> m_row;
};

// The rows the window shows, in order.
class PaymentItemCollection
{
public:
    int Count() const;
    // Copies the row.
    void Add(const PaymentItem& item);
    void RemoveAt(int index);
    // The rows of one customer, from the collection's own index, at most two.
    std::vector<PaymentItem> ItemsOf(std::int64_t custRecNum) const;
    void Remove(const PaymentItem& item);
};

class PaymentCenterViewModel
{
public:
    PaymentCenterViewModel();
    ~PaymentCenterViewModel();
    PaymentCenterViewModel(const PaymentCenterViewModel&) = delete;
    PaymentCenterViewModel& operator=(const PaymentCenterViewModel&) = delete;

    PaymentItemCollection GetPaymentItems();
    // How many customers there are to show in all, while the rows come in batches.
    void SetTotalPaymentItems(int count);
    void SetBetaID(BSTR betaId);
    void SetEmailInfo(BSTR from, BSTR overdueSubject, BSTR overdueBody, BSTR almostDueSubject, BSTR almostDueBody);
    BSTR GetFromEmail();
    BSTR GetOverdueEmailSub();
    BSTR GetOverdueEmailBody();
    BSTR GetAlmostDueEmailSub();
    BSTR GetAlmostDueEmailBody();
    BSTR GetCCEmail();
    BSTR GetBCCEmail();
    // The collection centre's link: its address and its text.
    void SetOCDableLinkInfo(BSTR first, BSTR second);
    void DoViewRefresh();
};

class PaymentCenterWindow
{
public:
    static HWND Launch(HWND parent, int x, int y, int width, int height);
};

// Hooks the view model's events; the object itself may go at once.
class PaymentCenterViewModelEventWrapper
{
public:
    PaymentCenterViewModelEventWrapper();
    ~PaymentCenterViewModelEventWrapper();
    PaymentCenterViewModelEventWrapper(const PaymentCenterViewModelEventWrapper&) = delete;
    PaymentCenterViewModelEventWrapper& operator=(const PaymentCenterViewModelEventWrapper&) = delete;
};

void RegisterForPaymentItemCommand(void (*callback)(PaymentItem* row, wchar_t* command));
void RegisterForExecuteMorvCommand(void (*callback)(wchar_t* command));
void RegisterForLoadDataCommand(void (*callback)());
void RegisterForLoadRestDataCommand(void (*callback)());
void RegisterForPaymentCenterTrackCommand(void (*callback)(wchar_t* eventName));
void RegisterForPaymentItemPropertyChanged(void (*callback)(PaymentItem* row, wchar_t* property));
