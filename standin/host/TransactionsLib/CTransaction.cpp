#include "platform/host/FormStylesLib/FormStyle.h"
#include "platform/host/ToolsLib/HostSet.h"
#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Inventory.h"
#include "standin/control/Ledger.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Printing.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

#include <algorithm>
#include <map>
#include <sstream>

using namespace standin;

struct CTransaction::State : TEditTag
{
    State(const TransactionRecord& record, StoredTransaction stored, TXNConfirm* confirm)
        : tag(std::make_shared<TransactionRecord>(record)), stored(std::move(stored)), confirm(confirm)
    {
        trans = &tag;
        type = record.type;
        for (std::size_t line = 0; line < record.lines.size(); ++line)
            lines.emplace_back(tag.Record(), line);
    }

    // What the company has now in place of `stored`.
    StoredTransaction Current() const { return stored ? FindTransaction(stored->recNum, stored->type) : nullptr; }

    TransTag tag;
    StoredTransaction stored; // as last read or saved; null while the transaction is new
    std::unique_ptr<TXNConfirm> confirm;
    CTarget main{tag.Record(), CTarget::kMainTarget};
    std::vector<CTarget> lines;
    std::optional<std::string> lock;
    CTransaction* object = nullptr;
    // The purchase orders that a bill is made of, which saving it receives.
    std::vector<ULONG> fromOrders;
    bool linesAdded = false;
    Loan loan{kOpenTransactions};
};

namespace {

CTransaction::State& StateOf(const CTransaction& transaction)
{
    return static_cast<CTransaction::State&>(*const_cast<CTransaction&>(transaction).GetTEditHandle());
}

CTransaction* Instantiate(const TransactionRecord& record, StoredTransaction stored, TXNConfirm* confirm)
{
    auto state = std::make_unique<CTransaction::State>(record, std::move(stored), confirm);
    switch (record.type)
    {
    case TViewType::Bill:
        return new CBill(std::move(state));
    case TViewType::ItemReceipt:
        return new CItemReceipt(std::move(state));
    case TViewType::PurchaseOrder:
        return new CPurchaseOrder(std::move(state));
    case TViewType::Estimate:
        return new CEstimate(std::move(state));
    case TViewType::SalesOrder:
        return new CSalesOrder(std::move(state));
    case TViewType::Invoice:
    case TViewType::SalesReceipt:
    case TViewType::CreditMemo:
        return new CSalesTransaction(std::move(state));
    default:
        return new CTransaction(std::move(state));
    }
}

// One that was deleted opens as none: the host grants the open and keeps the confirmation.
template <class Kind>
HRESULT Open(std::string_view call, ULONG recNum, TViewType type, TXNConfirm* confirm, Kind** transaction)
{
    *transaction = nullptr;
    const bool failed = Fails(call, recNum, type, confirm->AsksTheUser());
    const auto stored = FindTransaction(recNum, type);
    if (!failed && !stored && WasDeleted(recNum, type))
    {
        delete confirm;
        return S_OK;
    }
    if (failed || !stored)
        return E_FAIL;
    *transaction = static_cast<Kind*>(Instantiate(*stored, stored, confirm));
    return S_OK;
}

} // namespace

CTransaction* standin::OpenTransactionForForm(ULONG recNum, TViewType type)
{
    const auto stored = FindTransaction(recNum, type);
    return stored ? Instantiate(*stored, stored, new TXNConfirm) : nullptr;
}

CTransaction* standin::TransactionOfHandle(TEditHandle handle)
{
    return handle ? static_cast<CTransaction::State*>(handle)->object : nullptr;
}

HRESULT CTransaction::Create(ULONG recNum, TXNConfirm* confirm, CTransaction** transaction, FeatureType, TViewType type,
                             int)
{
    return Open("CTransaction::Create", recNum, type, confirm, transaction);
}

HRESULT CBill::Create(ULONG recNum, TXNConfirm* confirm, CBill** bill, FeatureType)
{
    return Open("CBill::Create", recNum, TViewType::Bill, confirm, bill);
}

HRESULT CPurchaseOrder::Create(ULONG recNum, TXNConfirm* confirm, CPurchaseOrder** order, FeatureType)
{
    return Open("CPurchaseOrder::Create", recNum, TViewType::PurchaseOrder, confirm, order);
}

HRESULT CEstimate::Create(ULONG recNum, TXNConfirm* confirm, CEstimate** estimate, FeatureType)
{
    return Open("CEstimate::Create", recNum, TViewType::Estimate, confirm, estimate);
}

HRESULT CSalesOrder::Create(ULONG recNum, TXNConfirm* confirm, CSalesOrder** order, FeatureType)
{
    return Open("CSalesOrder::Create", recNum, TViewType::SalesOrder, confirm, order);
}

namespace {

template <class Kind>
HRESULT CreateNew(std::string_view call, TViewType type, TXNConfirm* confirm, Kind** transaction)
{
    *transaction = nullptr;
    if (Fails(call))
        return E_FAIL;
    *transaction = static_cast<Kind*>(Instantiate({.type = type, .date = GetSystemDate()}, nullptr, confirm));
    return S_OK;
}

} // namespace

HRESULT CBill::Create(TXNConfirm* confirm, CBill** bill, FeatureType)
{
    return CreateNew("CBill::Create", TViewType::Bill, confirm, bill);
}

HRESULT CItemReceipt::Create(TXNConfirm* confirm, CItemReceipt** receipt, FeatureType)
{
    return CreateNew("CItemReceipt::Create", TViewType::ItemReceipt, confirm, receipt);
}

HRESULT CBill::Create(TEditHandle handle, TXNConfirm* confirm, CBill** bill)
{
    *bill = nullptr;
    auto& source = static_cast<State&>(*handle);
    if (Fails("CBill::Create", source.tag.Record().recNum, handle->type) || handle->type != TViewType::Bill)
        return E_FAIL;
    source.tag.Record().type = TViewType::Bill;
    *bill = static_cast<CBill*>(Instantiate(source.tag.Record(), source.stored, confirm));
    source.object->Close(true);
    return S_OK;
}

namespace {

// "CBill::Recalculate" or "CItemReceipt::Recalculate", as the journal names the call.
std::string CallOf(const CPurchaseTransaction& transaction, std::string_view member)
{
    const char* kind = transaction.GetViewType() == TViewType::ItemReceipt ? "CItemReceipt::" : "CBill::";
    return kind + std::string(member);
}

} // namespace

HRESULT CPurchaseTransaction::BeginReceiving(bool fromPurchaseOrders)
{
    return Fails(CallOf(*this, "BeginReceiving"), fromPurchaseOrders) ? E_FAIL : S_OK;
}

HRESULT CPurchaseTransaction::UpdatePurchaseTargets(SetTag* masters, void*)
{
    if (Fails(CallOf(*this, "UpdatePurchaseTargets"), SetCount(masters)))
        return E_FAIL;
    State& state = StateOf(*this);
    TransactionRecord& bill = Record();
    for (int index = 0; index < SetCount(masters); ++index)
    {
        const ULONG recNum = *static_cast<const ULONG*>(SetElemAt(masters, index));
        const auto order = FindTransaction(recNum, TViewType::PurchaseOrder);
        if (!order || !order->IsOpen())
            return E_FAIL;
        bill.amount = BalAdd(bill.amount, order->OpenBalance());
        for (TransactionLine line : order->lines)
        {
            line.receives = line.id;
            line.id = 0;
            bill.lines.push_back(line);
            state.lines.emplace_back(bill, bill.lines.size() - 1);
            state.linesAdded = true;
        }
        if (bill.memo.empty())
            bill.memo = order->memo;
        state.fromOrders.push_back(recNum);
    }
    return S_OK;
}

HRESULT CPurchaseTransaction::LinkPurchaseOrders(const CName& vendor, SetTag* masters)
{
    return Ask(CallOf(*this, "LinkPurchaseOrders"), vendor.GetRecNum(), SetCount(masters)).Or(S_OK, E_FAIL);
}

// Lines added since it was last recalculated, or since it was opened.
bool CPurchaseTransaction::NeedsRecalculation() const
{
    return Ask(CallOf(*this, "NeedsRecalculation")).Or(StateOf(*this).linesAdded);
}

void CPurchaseTransaction::Recalculate()
{
    Note(CallOf(*this, "Recalculate"), GetRecNum());
    StateOf(*this).linesAdded = false;
}

// The targets stand for lines by their place, so the last one goes.
HRESULT CPurchaseTransaction::RemoveLine(int index, bool recalculate, const CBFunctor0&)
{
    State& state = StateOf(*this);
    if (Fails(CallOf(*this, "RemoveLine"), index, recalculate) || index < 0 || index >= GetLineCount())
        return E_FAIL;
    auto& lines = Record().lines;
    lines.erase(lines.begin() + index);
    state.lines.pop_back();
    return S_OK;
}

namespace {

class PurchaseOrderStyle final : public CFormStyle
{
public:
    bool Print(TEditHandle transaction) override
    {
        const TransactionRecord& record = transaction->trans->Record();
        if (Fails("CFormStyle::Print", record.recNum))
            return false;
        The<Printing>().printed.push_back({"CFormStyle::Print", record.recNum, record.type});
        return true;
    }
};

} // namespace

CFormStyle* CPurchaseOrder::GetFormStyle() const
{
    static PurchaseOrderStyle style;
    return Ask("CPurchaseOrder::GetFormStyle", GetRecNum()).Or(Record().formStyle != 0) ? &style : nullptr;
}

namespace {

// The site and bin that a line's goods go to: a line may name the bin as its site.
std::pair<int, int> PlaceOf(const TransactionLine& line)
{
    const ListStore& sites = ListStore::Of(EdListTypeType::Sites);
    if (!line.bin && line.site && sites.Find(line.site) && sites.At(line.site).Head().parent)
        return {sites.At(line.site).Head().parent, line.site};
    if (line.bin && !line.site && sites.Find(line.bin))
        return {sites.At(line.bin).Head().parent, line.bin};
    return {line.site, line.bin};
}

// What the bills and item receipts linked to the order have received of each of its lines, by line.
std::map<ULONG, std::int64_t> ReceivedOf(ULONG order)
{
    std::map<ULONG, std::int64_t> received;
    for (const TxnLink& link : LinksOf(order))
    {
        if (link.type != TxnLinkType::PurchaseOrder)
            continue;
        auto receipt = FindTransaction(link.linkedRecNum, TViewType::ItemReceipt);
        if (!receipt)
            receipt = FindTransaction(link.linkedRecNum, TViewType::Bill);
        if (!receipt)
            continue;
        for (const TransactionLine& line : receipt->lines)
            if (line.receives)
                received[line.receives] += line.quantity.value.GetUnits();
    }
    return received;
}

// What saving a new bill or item receipt made from purchase orders does: its items come into stock, with their serial
// numbers, and each order is linked to it, and is received once it and the receipts before it have given all of the
// order's lines in full.
void ReceiveGoods(const TransactionRecord& receipt, const std::vector<ULONG>& orders)
{
    for (const TransactionLine& line : receipt.lines)
    {
        if (!line.item)
            continue;
        const auto [site, bin] = PlaceOf(line);
        AddStock(line.item, site, line.quantity, bin);
        std::istringstream numbers(line.serialNumbers);
        auto& stock = InList<ItemRecord>(line.item).serialNumbers;
        for (std::string number; std::getline(numbers, number, ',');)
            if (!number.empty())
                stock.push_back(number);
    }
    for (const ULONG recNum : orders)
    {
        const auto order = FindTransaction(recNum, TViewType::PurchaseOrder);
        if (!order)
            continue;
        LinkTransactions(recNum, receipt.recNum, TxnLinkType::PurchaseOrder);
        const auto received = ReceivedOf(recNum);
        const bool whole = std::all_of(order->lines.begin(), order->lines.end(), [&](const TransactionLine& line) {
            const auto found = received.find(line.id);
            return found != received.end() && found->second >= line.quantity.value.GetUnits();
        });
        if (whole)
            ChangeTransaction(
                recNum, [](TransactionRecord& record) { record.received = true; }, TViewType::PurchaseOrder);
    }
}

} // namespace

CTransaction::CTransaction(std::unique_ptr<State> state) : m_state(std::move(state))
{
    m_state->object = this;
}

CTransaction::~CTransaction() = default;

void CTransaction::Close(bool destroy)
{
    Note("CTransaction::Close", GetRecNum(), destroy);
    if (m_state->lock)
        ReleaseLock(*std::exchange(m_state->lock, {}));
    if (destroy)
        delete this;
}

void CTransaction::SetPendingState(bool pending)
{
    Record().pending = pending;
}

void CTransaction::SetTransactionApplicableForApprovals(bool applicable)
{
    Record().approvalsApplicable = applicable;
}

bool CTransaction::IsTransactionApplicableForApprovals() const
{
    return Record().approvalsApplicable;
}

TransactionRecord& CTransaction::Record() const
{
    return m_state->tag.Record();
}

TEditHandle CTransaction::GetTEditHandle()
{
    return m_state.get();
}

// A new one, or one that the company still has.
bool CTransaction::IsValid() const
{
    return Ask("CTransaction::IsValid", GetRecNum()).Or(!m_state->stored || m_state->Current() != nullptr, false);
}

HRESULT CTransaction::AcquireWriteLock(LockReturnInfoType* answer)
{
    if (Fails("CTransaction::AcquireWriteLock", GetRecNum()))
        return E_FAIL;
    const auto& stored = m_state->stored;
    const std::string resource =
        m_state->lock.value_or(TransactionLock(GetRecNum(), stored ? stored->type : GetViewType()));
    if (!AcquireLock(resource, answer))
        return E_FAIL;
    if (std::exchange(m_state->lock, resource))
        ReleaseLock(resource);
    return S_OK;
}

bool CTransaction::IsWriteLocked() const
{
    return m_state->lock.has_value();
}

void CTransaction::ReleaseWriteLock()
{
    Note("CTransaction::ReleaseWriteLock", GetRecNum());
    if (m_state->lock)
        ReleaseLock(*std::exchange(m_state->lock, {}));
}

bool CTransaction::WasModifiedElsewhere() const
{
    const auto current = m_state->Current();
    return Ask("CTransaction::WasModifiedElsewhere", GetRecNum()).Or(current && current != m_state->stored);
}

bool CTransaction::WasDeletedElsewhere() const
{
    return Ask("CTransaction::WasDeletedElsewhere", GetRecNum()).Or(m_state->stored && !m_state->Current());
}

HRESULT CTransaction::Save(bool interactive, int options)
{
    if (Fails("CTransaction::Save", GetRecNum(), interactive, options))
        return E_FAIL;
    const auto old = m_state->Current();
    if (m_state->stored && !(old && IsWriteLocked()))
        return E_FAIL;
    Record().type = m_state->type;
    const bool isNew = !m_state->stored;
    const auto saved = m_state->stored = PostTransaction(Record(), old);
    if (isNew && !m_state->fromOrders.empty())
        ReceiveGoods(*saved, m_state->fromOrders);
    Announce(old ? TransChangedNotifyMsg::Modified : TransChangedNotifyMsg::Added, *saved);
    if (m_state->lock && The<TransactionStore>().saveDropsLock)
        ReleaseLock(*std::exchange(m_state->lock, {}));
    return S_OK;
}

void CTransaction::AfterSave()
{
    Note("CTransaction::AfterSave", GetRecNum());
    for (const ULONG order : std::exchange(m_state->fromOrders, {}))
        if (FindTransaction(order, TViewType::PurchaseOrder))
            ChangeTransaction(
                order, [](TransactionRecord& record) { record.received = true; }, TViewType::PurchaseOrder);
}

HRESULT CTransaction::Duplicate()
{
    if (Fails("CTransaction::Duplicate", GetRecNum()) || !m_state->Current())
        return E_FAIL;
    TransactionRecord copy = *m_state->Current();
    copy.recNum = 0;
    copy.targetId = 0;
    for (TransactionLine& line : copy.lines)
        line.id = 0;
    copy.date = GetSystemDate();
    copy.created = copy.modified = 0;
    copy.paid = copy.received = copy.billReceived = copy.manuallyClosed = copy.invoiced = false;
    copy.openBalance.reset();
    SaveTransaction(std::move(copy));
    return S_OK;
}

HRESULT CTransaction::PrepareToPrint(int copies, bool check)
{
    return Fails("CTransaction::PrepareToPrint", GetRecNum(), copies, check) ? E_FAIL : S_OK;
}

HRESULT CTransaction::Delete()
{
    const auto current = m_state->Current();
    if (Fails("CTransaction::Delete", GetRecNum()) || !current || !IsWriteLocked())
        return E_FAIL;
    DeleteTransaction(current->recNum, current->type);
    return S_OK;
}

CTarget* CTransaction::GetTarget()
{
    return &m_state->main;
}

int CTransaction::GetLineCount() const
{
    return static_cast<int>(m_state->lines.size());
}

CTarget* CTransaction::GetLine(int index)
{
    if (index < 0 || index >= GetLineCount() || Fails("CTransaction::GetLine", GetRecNum(), index))
        return nullptr;
    return &m_state->lines[static_cast<std::size_t>(index)];
}
