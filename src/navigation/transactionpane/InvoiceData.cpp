// The invoices that the transaction left pane lists: read through the host's list engine or taken from a notice,
// each made into the pane's row and handed over as its managed item.

#include "platform/host/TxnModelLib/TargType.h"
#include "src/foundation/Dates.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/foundation/Transactions.h"
#include "src/foundation/rows/RowSources.h"
#include "src/navigation/transactionpane/InvoiceItem.h"

namespace {

constexpr const char* kVoidMemo = "VOID:";
constexpr std::size_t kAmountTextSize = 128;
constexpr UINT kAmountFormat = kMoneyUnsigned;

Util::TString PaneDate(DateType32 date)
{
    return Formatted("%02d/%02d/%04d", date.GetMonth(), date.GetDay(), date.GetFullYear());
}

// A void invoice is paid with nothing and says so in its memo.
bool IsVoid(const TargType& target)
{
    return target.GetAmount() == BalType() && EqualsExactly(target.GetStrMemo(), kVoidMemo);
}

// Fills the row in place, so that after an exception it holds what was known by then. False without a date.
bool FillRow(const TargType& target, InvoiceRow& row)
{
    const DateType32 date = target.GetDate();
    const DateType32 dueDate = target.GetDueDate();
    if (!IsDateSet(date))
        return false;
    row.date = PaneDate(date);
    if (IsDateSet(dueDate))
        row.dueDate = PaneDate(dueDate);

    row.id.Format("%lu", target.GetRecNum());
    row.number = target.GetDocument();
    if (const CName customer = target.GetCustomerName(); customer.IsValid())
        row.customer = customer.GetQualifiedName();
    char amount[kAmountTextSize];
    row.amount = Money2Str_s(amount, sizeof amount, target.GetAmount(), kAmountFormat);

    if (!target.GetPaid())
        row.paid = "FALSE";
    else if (IsVoid(target))
        row.voidMark = "Void";
    else
        row.paid = "TRUE";
    if (target.GetPending())
        row.pendingMark = "Pending";
    return true;
}

// The switches of the host's criteria that the invoice list sets, besides its one type.
void SetInvoiceSwitches(TCritType& criteria)
{
    constexpr ULONG kClearedFlags = 0x180;
    criteria.switches.fill(1);
    criteria.flags &= ~kClearedFlags;
}

void (*PanelCallFor(TransChangedNotifyMsg kind))(MorvInvoiceData*)
{
    switch (kind)
    {
    case TransChangedNotifyMsg::Added:
        return TransactionLeftPaneWindow::FillNewInvoiceData;
    case TransChangedNotifyMsg::Modified:
    case TransChangedNotifyMsg::ModifiedIndirectly:
        return TransactionLeftPaneWindow::UpdateExistingInvoiceData;
    case TransChangedNotifyMsg::AboutToDelete:
        return TransactionLeftPaneWindow::DeleteExistingInvoiceData;
    default:
        return nullptr;
    }
}

} // namespace

void SendInvoiceItem(const InvoiceRow& row, void (*deliver)(MorvInvoiceData* item))
{
    const auto send = [&](const auto&... texts) {
        MorvInvoiceData item(texts.Get()...);
        item.ObjectConstructed();
        if (deliver)
            deliver(&item);
    };
    send(ToBstr(row.customer), ToBstr(row.number), ToBstr(row.dueDate), ToBstr(row.amount), ToBstr(row.paid),
         ToBstr(row.id), ToBstr(row.date), ToBstr(row.voidMark), ToBstr(row.pendingMark));
}

InvoiceDataH::InvoiceDataH() = default;

InvoiceDataH::InvoiceDataH(const InvoiceDataH& other) : m_rows(other.m_rows), m_current(other.m_current) {}

InvoiceDataH& InvoiceDataH::operator=(const InvoiceDataH& other)
{
    m_rows = other.m_rows;
    m_current = other.m_current;
    return *this;
}

InvoiceDataH::~InvoiceDataH() = default;

HRESULT InvoiceDataH::FetchAllInvoices()
{
    constexpr auto kProc = PushListedTargets<InvoiceDataH, &InvoiceDataH::PushEnteredInvoice>;
    return Guarded(E_FAIL, "Invoice: Unable to create Entered invoice data txlists\n", [&] {
        TCritType& criteria = CriteriaFor(TViewBitset(TViewType::Invoice));
        SetInvoiceSwitches(criteria);
        return OpenTransactionList(&criteria, kProc, this, m_list);
    });
}

bool InvoiceDataH::ReadRow(TargType* target, bool asCurrent)
{
    InvoiceRow row;
    const auto report = [&] {
        LogError("LeftInvoicePanel: Unable to push entered txn to invoice form - TxnType: %s, TxnID: %s\n", "INVOICE",
                 row.id);
    };
    return Guarded(false, report, [&] {
        if (!target || !FillRow(*target, row))
            return false;
        if (asCurrent)
            m_current = row;
        else
            m_rows.push_back(row);
        return true;
    });
}

void InvoiceDataH::ReadInvoiceDataFrTargPtr(TargType* target, bool asCurrent)
{
    ReadRow(target, asCurrent);
}

void InvoiceDataH::PushEnteredInvoice(TargType* target)
{
    Guarded("LeftInvoicePanel: Unable to push entered txn to invoice form ",
            [&] { ReadInvoiceDataFrTargPtr(target, false); });
}

void InvoiceDataH::NotifyInvoiceTransactionChanged(TargType* target, TransChangedNotifyMsg kind)
{
    // A transaction that gives no row is not the pane's to show; the item of an empty row would only confuse it.
    Guarded("LeftInvoicePanel: Unable to notify invoice data", [&] {
        if (ReadRow(target, true))
            SendInvoiceItem(m_current, PanelCallFor(kind));
    });
}
