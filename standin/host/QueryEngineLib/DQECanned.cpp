// The canned queries, each a filter over the company and a table of the fields of its rows. A result set is a cursor
// that remembers the last record it gave and looks up the next one when asked, so that it reads the company as it
// is now: what was saved, paid or deleted after the run shows in the rows still to come.

#include "platform/host/QueryEngineLib/DQECanned.h"

#include "platform/host/ToolsLib/Date.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

namespace DQE {

struct Cursor
{
    virtual ~Cursor() = default;
    // Fills the fields of the next row; false when there is none.
    virtual bool Next(std::vector<DQEField>& fields) = 0;

    standin::Loan loan{"query result set"};
};

namespace {

using Field = void (*)(const TransactionRecord&, DQEField&);

void Money(const BalType& amount, DQEField& field)
{
    char text[kMoneyTextSize];
    field.Text().assign(Money2Str(text, amount, kMoneyPlain));
}

void Date(DateType32 date, DQEField& field)
{
    char text[kDateTextSize];
    field.Text().assign(FormatDate(text, date, kYearMonthDay, '-'));
}

// The fields that every transaction query begins with.
constexpr Field kTransactionFields[] = {
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.targetId); },
    [](const TransactionRecord&, DQEField& field) { field.SetNumber(0); }, // a time-and-expense entry: never here
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(static_cast<int>(txn.type)); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.recNum); },
    [](const TransactionRecord& txn, DQEField& field) { Money(txn.amount, field); },
    [](const TransactionRecord& txn, DQEField& field) { Money(txn.amount, field); }, // in the home currency
    [](const TransactionRecord& txn, DQEField& field) { field.Text().assign(txn.number); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.name); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.targetId); }, // its attributes
    [](const TransactionRecord& txn, DQEField& field) { Date(txn.dueDate, field); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.toBePrinted); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.inactive); }, // kept out of lists
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.pending); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(!txn.IsOpen()); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.terms); },
    [](const TransactionRecord& txn, DQEField& field) { field.Text().assign(txn.memo); },
    [](const TransactionRecord& txn, DQEField& field) { Money(txn.OpenBalance(), field); },
    [](const TransactionRecord& txn, DQEField& field) { Date(txn.date, field); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(static_cast<int>(txn.cleared)); },
};

// The money bar's: when it was last sent, and whether a send is waiting.
constexpr Field kSendFields[] = {
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.emailed); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.printed); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.toBeEmailed + txn.toBePrinted); },
};

// Batch delete's: what the transaction is linked to, and when it was made and changed.
constexpr Field kHistoryFields[] = {
    [](const TransactionRecord& txn, DQEField& field) {
        std::string& text = field.Text();
        text = txn.linkTypes.value_or("");
        if (txn.linkTypes)
            return;
        for (const TxnLink& link : standin::LinksOf(txn.recNum))
            text.append(text.empty() ? "" : ",").append(std::to_string(static_cast<int>(link.type)));
    },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.created); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.modified); },
};

// Batch delete's, for checks only: the account drawn on, the cleared state and direct deposit.
constexpr Field kCheckFields[] = {
    [](const TransactionRecord& txn, DQEField& field) {
        const auto* entry = standin::ListStore::Of(EdListTypeType::Accounts).Find(txn.account);
        field.Text().assign(entry ? standin::InList<standin::AccountRecord>(txn.account).name : "");
    },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(static_cast<int>(txn.cleared)); },
    [](const TransactionRecord& txn, DQEField& field) { field.SetNumber(txn.directDeposit); },
};

bool Is(const TransactionRecord& txn, std::initializer_list<TViewType> types)
{
    return std::find(types.begin(), types.end(), txn.type) != types.end();
}

using enum TViewType;

const std::initializer_list<TViewType> kCheckTypes = {Check,    BillPaymentCheck, SalesTaxPaymentCheck,
                                                      Paycheck, LiabilityCheck,   RefundCheck};

bool IsCheck(const TransactionRecord& txn)
{
    return Is(txn, kCheckTypes);
}

bool IsOpen(const TransactionRecord& txn)
{
    return txn.IsOpen();
}

struct TransactionQuery
{
    const char* name;
    std::vector<TViewType> types;            // what it reads
    bool (*keeps)(const TransactionRecord&); // which of those it gives; null for all
    std::span<const Field> extra;
    bool checkFields; // the check fields follow for a check
};

const TransactionQuery kTransactionQueries[] = {
    {"MoneyBarDataLoadQuery",
     {Invoice, SalesReceipt, CreditMemo, ReceivePayment, Estimate, StatementCharge, SalesOrder},
     nullptr,
     kSendFields,
     false},
    {"MoneyBarInvoiceDataLoadQuery", {Invoice, CreditMemo, StatementCharge}, IsOpen, kSendFields, false},
    {"MoneyBarEstimateDataLoadQuery", {Estimate}, nullptr, kSendFields, false},
    {"MoneyBarSalesOrderDataLoadQuery", {SalesOrder}, IsOpen, kSendFields, false},
    {"MoneyBarPaidDataLoadQuery",
     {SalesReceipt, ReceivePayment, Invoice, CreditMemo, StatementCharge},
     [](const TransactionRecord& txn) {
         return Is(txn, {SalesReceipt, ReceivePayment}) || !txn.IsOpen();
     },
     kSendFields,
     false},
    // What the customers owe and have paid.
    {"BDTInvoiceDataLoadQuery",
     {Invoice, SalesReceipt, CreditMemo, ReceivePayment, Estimate, StatementCharge},
     nullptr,
     kHistoryFields,
     true},
    {"BDTCheckDataLoadQuery", kCheckTypes, nullptr, kHistoryFields, true},
    {"BDTBillsDataLoadQuery", {Bill}, nullptr, kHistoryFields, true},
    {"BDTSalesOrderDataLoadQuery", {SalesOrder}, nullptr, kHistoryFields, true},
    {"BillTrackerUnbilledPODataLoadQuery", {PurchaseOrder}, IsOpen, {}, false},
    {"BillTrackerOpenBillLoadQuery", {Bill, VendorCredit, ItemReceipt}, IsOpen, {}, false},
    {"BillTrackerPaidDataLoadQuery",
     {BillPaymentCheck, BillPaymentCreditCard, Check, CreditCardCharge, APCreditCardRefund, Bill},
     [](const TransactionRecord& txn) { return txn.type != Bill || !txn.IsOpen(); },
     {},
     false},
};

// Reads the query's types side by side, each from the company's index in record-number order, and gives their
// records in the company's own order: by record number, then type.
class TransactionCursor final : public Cursor
{
public:
    explicit TransactionCursor(const TransactionQuery& query) : m_query(query), m_lists(query.types.size()) {}

    bool Next(std::vector<DQEField>& fields) override
    {
        // The place is kept while nothing changes; after a change it is found again by the last key read.
        if (m_generation != standin::TransactionsGeneration())
            FindPlace();
        while (const TransactionRecord* txn = Take())
        {
            if (m_query.keeps && !m_query.keeps(*txn))
                continue;
            m_started = true;
            m_last = {txn->recNum, txn->type};
            Fill(*txn, fields);
            return true;
        }
        return false;
    }

private:
    using List = std::span<const TransactionRecord* const>;

    void FindPlace()
    {
        for (std::size_t type = 0; type < m_lists.size(); ++type)
        {
            const TViewType viewType = m_query.types[type];
            List list = standin::TransactionsOfType(viewType);
            if (m_started)
                list = list.subspan(
                    std::upper_bound(list.begin(), list.end(), m_last,
                                     [viewType](const standin::TransactionKey& last, const TransactionRecord* txn) {
                                         return last < standin::TransactionKey(txn->recNum, viewType);
                                     }) -
                    list.begin());
            m_lists[type] = list;
        }
        m_generation = standin::TransactionsGeneration();
    }

    // The first record still to come of all the lists, taken off its list; null at the end.
    const TransactionRecord* Take()
    {
        List* first = nullptr;
        for (List& list : m_lists)
            if (!list.empty() && (!first || standin::TransactionKey(list.front()->recNum, list.front()->type) <
                                                standin::TransactionKey(first->front()->recNum, first->front()->type)))
                first = &list;
        if (!first)
            return nullptr;
        const TransactionRecord* txn = first->front();
        *first = first->subspan(1);
        return txn;
    }

    void Fill(const TransactionRecord& txn, std::vector<DQEField>& fields) const
    {
        const bool checkFields = m_query.checkFields && IsCheck(txn);
        fields.resize(std::size(kTransactionFields) + m_query.extra.size() +
                      (checkFields ? std::size(kCheckFields) : 0));
        auto field = fields.begin();
        for (const Field fill : kTransactionFields)
            fill(txn, *field++);
        for (const Field fill : m_query.extra)
            fill(txn, *field++);
        if (checkFields)
            for (const Field fill : kCheckFields)
                fill(txn, *field++);
    }

    const TransactionQuery& m_query;
    std::vector<List> m_lists; // one a type of the query, what is still to come
    standin::TransactionKey m_last{};
    bool m_started = false;
    std::uint64_t m_generation = ~std::uint64_t{0};
};

// The vendors that may be merged, in record-number order.
class VendorCursor final : public Cursor
{
public:
    bool Next(std::vector<DQEField>& fields) override
    {
        const auto& list = standin::ListStore::Of(EdListTypeType::Names);
        for (const int end = list.NextRecNum(); ++m_last < end;)
        {
            if (!list.Find(m_last))
                continue;
            const auto& vendor = standin::InList<standin::NameRecord>(m_last);
            if (vendor.type != NameType::Vendor)
                continue;
            fields.resize(9);
            fields[0].SetNumber(m_last);
            fields[1].SetNumber(vendor.hidden);
            fields[2].Text().assign(vendor.name);
            fields[3].SetNumber(vendor.vendorType);
            fields[4].Text().assign(vendor.nameOnCheck);
            fields[5].SetNumber(vendor.is1099);
            fields[6].SetNumber(vendor.hasAttachments);
            fields[7].SetNumber(vendor.isT5018);
            fields[8].SetNumber(vendor.isT4A);
            return true;
        }
        return false;
    }

private:
    int m_last = 0;
};

constexpr const char* kVendorQuery = "MergeVendorsDataLoadQuery";

std::unique_ptr<Cursor> CursorFor(std::string_view name)
{
    if (name == kVendorQuery)
        return std::make_unique<VendorCursor>();
    for (const TransactionQuery& query : kTransactionQueries)
        if (name == query.name)
            return std::make_unique<TransactionCursor>(query);
    return nullptr;
}

bool Exists(std::string_view name)
{
    return name == kVendorQuery || std::any_of(std::begin(kTransactionQueries), std::end(kTransactionQueries),
                                               [&](const TransactionQuery& query) { return name == query.name; });
}

} // namespace

DQEField* DQERow::GetFirstField()
{
    m_next = 0;
    return GetNextField();
}

DQEField* DQERow::GetNextField()
{
    return m_next < m_fields.size() ? &m_fields[m_next++] : nullptr;
}

DQEResultSet::DQEResultSet(std::unique_ptr<Cursor> cursor) : m_cursor(std::move(cursor)) {}

DQEResultSet::~DQEResultSet() = default;

DQERow* DQEResultSet::GetNextRow()
{
    if (!m_cursor || !m_cursor->Next(m_row.Fields()))
        return nullptr;
    m_row.GetFirstField();
    return &m_row;
}

Util::Status DQECanned::Run()
{
    m_result.reset();
    if (standin::Fails("DQE::DQECanned::Run", m_name))
        return Util::Status::Failure("the query failed");
    m_result = std::make_unique<DQEResultSet>(CursorFor(m_name));
    return Util::Status::Success();
}

DQEResultSet* DQECanned::GetResultSet()
{
    return m_result.release();
}

DQECanned* DQEFactory::GetDQECannedObject(TransTag*, const Util::TString& name)
{
    if (standin::Fails("DQE::DQEFactory::GetDQECannedObject", name.c_str()) || !Exists(name))
        return nullptr;
    // The engine keeps one object a name for as long as the process lives.
    static std::map<std::string, std::unique_ptr<DQECanned>, std::less<>> queries;
    auto& query = queries[std::string(name)];
    if (!query)
        query = std::make_unique<DQECanned>(std::string(name));
    return query.get();
}

} // namespace DQE
