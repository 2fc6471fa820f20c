// The payment centre's rows: one for each customer and group of its open invoices, in the order of the host's ageing,
// pushed in a first batch and then the rest, and kept current by a listener while the window is open.

#include "tessara/payments/PaymentCenterDataMgr.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ReportsLib/ARAgingTxn.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/interop/PaymentCenter.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Listener.h"
#include "src/foundation/Text.h"
#include "src/foundation/messages/MessageReader.h"
#include "tessara/payments.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr const char* kOverdue = "Overdue";
constexpr const char* kAlmostOverdue = "Almost Overdue";
constexpr const char* kLinkRecord = "CollectionCenterLink";
// The first batch ends at this position, so it holds one customer more than this.
constexpr int kFirstBatchEnd = 100;
constexpr std::size_t kMoneyTextLength = 32;

struct LoadState
{
    int nextPosition = 0;
    bool allLoaded = false;
};

LoadState g_state;

std::unique_ptr<PaymentItem> CreatePaymentItem(ARCustomerRecord* customer, const char* groupTitle)
{
    if (!customer)
        return nullptr;
    auto row = std::make_unique<PaymentItem>();
    const Bstr name = ToBstr(customer->GetCustName());
    row->SetName(name.Get());
    row->SetTitle(name.Get());
    row->SetGroupTitle(ToBstr(groupTitle).Get());
    row->SetCustRecNum(customer->GetCustRecNum());
    row->SetEmail(ToBstr(customer->GetEmail()).Get());
    row->SetPhone(ToBstr(customer->GetPhone()).Get());
    return row;
}

// One group's row while its invoices come in. The total is kept in double precision: a single-precision sum is off by
// cents from a few hundred thousand on.
struct GroupRow
{
    const char* title;
    std::unique_ptr<PaymentItem> row;
    double total = 0;
};

void AddInvoice(GroupRow& group, ARCustomerRecord* customer, const OpenInvoiceRecord& invoice)
{
    if (!group.row && !(group.row = CreatePaymentItem(customer, group.title)))
        return;
    Util::TString amount = invoice.amount;
    amount.Replace(",", "", Util::CaseInsensitive);
    group.total += std::atof(amount.c_str());
    group.row->AddInvoiceItem(ToBstr(Formatted("%lu", invoice.recNum)).Get(), ToBstr(invoice.number).Get(),
                              ToBstr(invoice.date).Get(), ToBstr(invoice.dueDate).Get(), ToBstr(invoice.terms).Get(),
                              ToBstr(invoice.amount).Get(), ToBstr(invoice.daysPastDue).Get());
}

void AddCustomerPaymentItems(PaymentCenterViewModel& viewModel, ARCustomerRecord* customer)
{
    if (!customer)
        return;
    GroupRow groups[] = {{kOverdue, nullptr}, {kAlmostOverdue, nullptr}};
    if (const auto* invoices = customer->GetInvoiceList())
        for (const OpenInvoiceRecord* invoice : *invoices)
        {
            if (!invoice)
                continue;
            const int status = ARAgingTxn::GetOverdueStatus(invoice);
            if (status == 0 || status == 1)
                AddInvoice(groups[status], customer, *invoice);
        }
    PaymentItemCollection rows = viewModel.GetPaymentItems();
    for (GroupRow& group : groups)
    {
        if (!group.row)
            continue;
        char total[kMoneyTextLength];
        Money2Str_s(total, sizeof total, Double2Bal(group.total, 0), kMoneyGrouped);
        group.row->SetTotalAmount(ToBstr(total).Get());
        rows.Add(*group.row);
    }
}

// Pushes the customers at positions `first` to `last` of the ageing, never past its end, and gives the last position
// visited: -1 for an empty ageing. One walk from the start; no position is looked up on its own.
int PushCustomers(PaymentCenterViewModel& viewModel, const std::map<LONG, ARCustomerRecord*>& ageing, int first,
                  int last)
{
    int position = -1;
    for (auto entry = ageing.begin(); entry != ageing.end() && position < last; ++entry)
        if (++position >= first && entry->second)
            AddCustomerPaymentItems(viewModel, entry->second);
    return position;
}

const std::map<LONG, ARCustomerRecord*>* CurrentAgeing()
{
    if (MultiUserMode())
        ARAgingTxn::SetNeedRefresh(1);
    return ARAgingTxn::GetInstance()->GetAgingMap();
}

void RemoveAllRows(PaymentCenterViewModel& viewModel)
{
    PaymentItemCollection rows = viewModel.GetPaymentItems();
    for (int index = rows.Count() - 1; index >= 0; --index)
        rows.RemoveAt(index);
}

// Gives whether the customer had a row. The collection finds a customer's rows by its own index.
bool RemoveCustomerRows(PaymentCenterViewModel& viewModel, int recNum)
{
    PaymentItemCollection rows = viewModel.GetPaymentItems();
    const std::vector<PaymentItem> found = rows.ItemsOf(recNum);
    for (const PaymentItem& row : found)
        rows.Remove(row);
    return !found.empty();
}

void UpdateCustomerRows(PaymentCenterViewModel& viewModel, const CName& customer)
{
    std::vector<PaymentItem> found = viewModel.GetPaymentItems().ItemsOf(customer.GetRecNum());
    if (found.size() > 2)
        found.resize(2);
    for (PaymentItem& row : found)
    {
        row.SetName(ToBstr(customer.GetQualifiedName()).Get());
        row.SetEmail(ToBstrOrNull(customer.GetEmail()).Get());
        row.SetPhone(ToBstrOrNull(customer.GetTel1()).Get());
    }
    if (!found.empty())
        viewModel.DoViewRefresh();
}

void OnCustomerChanged(const CNotifyDataEdListElementForUI& notice)
{
    if (!notice.element || !notice.list || notice.list->type != EdListTypeType::Names)
        return;
    const CName customer(*notice.element);
    if (customer.GetType() != NameType::Customer)
        return;
    PaymentCenterViewModel viewModel;
    if (notice.message == EdListMessage::Deleted)
    {
        if (customer.IsValid() && ARAgingTxn::HasCustomer(customer) &&
            RemoveCustomerRows(viewModel, customer.GetRecNum()))
            viewModel.DoViewRefresh();
        return;
    }
    // Of the notice's four flag bytes the payment centre reads the first two: `isNew` (a new customer has no open
    // invoices, so nothing to show) and `isRestored`, set when the customer was made inactive or active again. The
    // two views are not read.
    if (notice.message != EdListMessage::Changed || !customer.IsValid() || notice.isNew)
        return;
    if (!notice.isRestored)
        UpdateCustomerRows(viewModel, customer);
    else if (customer.GetIsHidden())
    {
        if (RemoveCustomerRows(viewModel, customer.GetRecNum()))
            viewModel.DoViewRefresh();
    }
    else
        AddCustomerPaymentItems(viewModel, ARAgingTxn::GetCustomer(customer));
}

bool RebuildsOn(const CNotifyDataTransChanged& notice)
{
    switch (notice.kind)
    {
    case TransChangedNotifyMsg::Added:
    case TransChangedNotifyMsg::Modified:
    case TransChangedNotifyMsg::ModifiedIndirectly:
        return notice.trans != nullptr;
    case TransChangedNotifyMsg::DeleteCompleted:
        return true;
    default:
        return false;
    }
}

class PaymentDataChangedHandler : public CNotify<CNotifyDataTransChanged>,
                                  public CNotify<CNotifyDataPrefsChanged>,
                                  public CNotify<CNotifyDataEdListElementForUI>
{
private:
    void OnNotify(const CNotifyDataTransChanged& notice) override
    {
        if (RebuildsOn(notice))
            PaymentCenterDataMgr::ReloadPaymentData();
    }

    void OnNotify(const CNotifyDataPrefsChanged& notice) override
    {
        if (!notice.before || !notice.after)
            return;
        if (notice.before->GetRemindInvoiceDueDays() != notice.after->GetRemindInvoiceDueDays() ||
            notice.before->GetRemindInvoiceAlmostDueDays() != notice.after->GetRemindInvoiceAlmostDueDays())
            PaymentCenterDataMgr::ReloadPaymentData();
        PaymentCenterDataMgr::SetEmailInfo();
    }

    void OnNotify(const CNotifyDataEdListElementForUI& notice) override { OnCustomerChanged(notice); }
};

ListenerSlot<PaymentDataChangedHandler> g_listener;

} // namespace

void PaymentCenterDataMgr::InitViewModelEvents()
{
    const PaymentCenterViewModelEventWrapper hook;
}

void PaymentCenterDataMgr::InitState()
{
    g_state = {};
}

void PaymentCenterDataMgr::InitDataChangeListener()
{
    g_listener.Start();
}

void PaymentCenterDataMgr::LoadPaymentData()
{
    g_listener.Stop();
    PopulatePaymentData();
    {
        PaymentCenterViewModel viewModel;
        viewModel.SetBetaID(ToBstr("").Get());
    }
    SetEmailInfo();
    SetOCDableLinkInfo();
    InitDataChangeListener();
}

void PaymentCenterDataMgr::LoadRestPaymentData()
{
    if (g_state.allLoaded)
        return;
    PopulatePaymentData();
    g_state = {.nextPosition = 0, .allLoaded = true};
}

void PaymentCenterDataMgr::PopulatePaymentData()
{
    const auto* ageing = CurrentAgeing();
    if (!ageing)
        return;
    const int size = static_cast<int>(ageing->size());
    int last = size;
    if (g_state.allLoaded)
        g_state.nextPosition = 0;
    else if (g_state.nextPosition == 0)
        last = kFirstBatchEnd;
    else if (g_state.nextPosition < kFirstBatchEnd)
        return; // the first batch held every customer
    PaymentCenterViewModel viewModel;
    viewModel.SetTotalPaymentItems(size);
    const int visited = PushCustomers(viewModel, *ageing, g_state.nextPosition, last);
    if (visited > kFirstBatchEnd || size == kFirstBatchEnd)
        g_state = {.nextPosition = 0, .allLoaded = true};
    else
        g_state.nextPosition = visited + 1;
}

// Between the first batch and the rest, a rebuild pushes the first batch again from position 0 and leaves the state as
// it was, so that the load of the rest still adds exactly the customers after it.
void PaymentCenterDataMgr::ReloadPaymentData()
{
    PaymentCenterViewModel viewModel;
    RemoveAllRows(viewModel);
    if (g_state.allLoaded || g_state.nextPosition == 0)
    {
        PopulatePaymentData();
        return;
    }
    if (const auto* ageing = CurrentAgeing())
    {
        viewModel.SetTotalPaymentItems(static_cast<int>(ageing->size()));
        PushCustomers(viewModel, *ageing, 0, std::max(g_state.nextPosition - 1, kFirstBatchEnd));
    }
}

void PaymentCenterDataMgr::SaveState()
{
    g_listener.Stop();
    g_state = {};
}

void PaymentCenterDataMgr::TermDataChangeListener()
{
    SaveState();
}

void PaymentCenterDataMgr::SetOCDableLinkInfo()
{
    std::string first;
    std::string second;
    Guarded(
        [&](const Failure& failure) {
            first.clear();
            second.clear();
            if (failure.IsCom())
                LogError("Unrecoverable Error: Error in paymentcenterdatamgr file, SetOCDableLinkInfo function");
            else
                LogError("Unrecoverable Error: Error in paymentcenterdatamgr file, setOCDableLinkInfo function");
        },
        [&] {
            if (const MessageRecord link = LookUpMessageRecord(kLinkRecord))
            {
                first = link.Value();
                second = link.Title();
            }
        });
    PaymentCenterViewModel viewModel;
    viewModel.SetOCDableLinkInfo(ToBstr(first).Get(), ToBstr(second).Get());
}

void PaymentCenterDataMgr::LoadOverdueCustInfoData() {}

void PaymentCenterDataMgr::RestoreUIState() {}

void PaymentCenterDataMgr::SaveUIState() {}

TESSARA_EXPORT void InitPaymentViewModelEvents()
{
    PaymentCenterDataMgr::InitViewModelEvents();
}

TESSARA_EXPORT void SaveRPTState()
{
    PaymentCenterDataMgr::SaveState();
}
