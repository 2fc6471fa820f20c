/*
 * Lists the vendors offered for merging and answers questions about their transactions. A fetch
 * leaves out vendors that are owed payroll items, then either notes the record numbers alone, for
 * the check before a merge, or builds rows that GetRowsXml writes out and discards. The date and
 * count methods need no fetch: they query transactions and deposit lines separately and combine
 * the two answers. GetTransactionDetails gathers those answers for one vendor.
 */
#include "src/trackers/mergevendors/MergeVendorsDataLoader.h"

#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/DatabaseLib/TransactionManager.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/ListsLib/CCPayItem.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/DQEWrapper.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Owner.h"
#include "src/trackers/loaders/QueryColumns.h"
#include "src/trackers/loaders/RowXml.h"
#include "src/trackers/mergevendors/MergeVendorsUtility.h"

namespace {

using DQE::SelectOp;

// The readers are matched to the query's columns by position, so their order must follow the
// query. The fourth and seventh are read although no XML element uses them; dropping either would
// shift the columns after it.
constexpr QueryColumn<MergeVendorRow> kVendorColumns[] = {
    [](auto& row, const auto& field) { row.recNum = field.GetInt(); },
    [](auto& row, const auto& field) { row.hidden = field.GetBool(); },
    [](auto& row, const auto& field) { row.name = field.GetString(); },
    [](auto& row, const auto& field) { row.fourthField = field.GetInt(); },
    [](auto& row, const auto& field) { row.nameOnCheck = field.GetString(); },
    [](auto& row, const auto& field) { row.is1099 = field.GetBool(); },
    [](auto& row, const auto& field) { row.seventhField = field.GetBool(); },
    [](auto& row, const auto& field) { row.isT5018 = field.GetBool(); },
    [](auto& row, const auto& field) { row.isT4A = field.GetBool(); },
};

// A row with the vendor that it names.
struct ListedVendor
{
    // Both members are references, so this must not outlive the row or the vendor. GetRowsXml
    // keeps both alive until the row is written.
    const MergeVendorRow& row;
    const CName& vendor;
};

template <class Text>
void Write(CMorvXMLBuilder& xml, const char* element, const Text& text)
{
    // The explicit conversion lets one template take string objects and C strings alike. A C
    // string passed here must not be null.
    xml.AddStringElement(element, std::string_view(text));
}

// The name, the hidden state, the name on check and the three tax form flags come from the query's
// row; the other values are read from the vendor's record. ShippingAddress is written empty for
// every vendor.
constexpr RowElement<ListedVendor> kVendorElements[] = {
    {"Name", [](auto& xml, auto element, const auto& listed) { Write(xml, element, listed.row.name); }},
    {"Balance",
     [](auto& xml, auto element, const auto& listed) { Write(xml, element, VendorBalanceText(listed.vendor)); }},
    {"CompanyName",
     [](auto& xml, auto element, const auto& listed) { Write(xml, element, listed.vendor.GetCompanyName()); }},
    {"MainPhone", [](auto& xml, auto element, const auto& listed) { Write(xml, element, listed.vendor.GetTel1()); }},
    {"RecNum",
     [](auto& xml, auto element, const auto& listed) { xml.AddIntElement(element, listed.vendor.GetRecNum()); }},
    {"TaxID", [](auto& xml, auto element, const auto& listed) { Write(xml, element, listed.vendor.GetTaxID()); }},
    {"AccountNo",
     [](auto& xml, auto element, const auto& listed) { Write(xml, element, listed.vendor.GetNoteOrAccNum()); }},
    {"ZipCode", [](auto& xml, auto element, const auto& listed) { Write(xml, element, listed.vendor.GetZip()); }},
    {"BillingAddress",
     [](auto& xml, auto element, const auto& listed) {
         Write(xml, element, MergeVendorsUtility().BuildAddressText(listed.vendor));
     }},
    {"IsHidden",
     [](auto& xml, auto element, const auto& listed) { Write(xml, element, TrueOrFalse(listed.row.hidden)); }},
    {"EmailID", [](auto& xml, auto element, const auto& listed) { Write(xml, element, listed.vendor.GetEmail()); }},
    {"ShippingAddress", [](auto& xml, auto element, const auto&) { Write(xml, element, ""); }},
    {"SelectedVendorType",
     [](auto& xml, auto element, const auto& listed) { Write(xml, element, VendorTypePath(listed.vendor)); }},
    {"NameOnCheck", [](auto& xml, auto element, const auto& listed) { Write(xml, element, listed.row.nameOnCheck); }},
    {"IsT4AVendor",
     [](auto& xml, auto element, const auto& listed) { Write(xml, element, TrueOrFalse(listed.row.isT4A)); }},
    {"Is1099Vendor",
     [](auto& xml, auto element, const auto& listed) { Write(xml, element, TrueOrFalse(listed.row.is1099)); }},
    {"IsT5018Vendor",
     [](auto& xml, auto element, const auto& listed) { Write(xml, element, TrueOrFalse(listed.row.isT5018)); }},
};

// The vendors to whom payroll items are owed, while the company runs payroll.
std::set<int> TaxAgencies()
{
    std::set<int> agencies;
    const PrefsTag* preferences = PrefGetPrefHandle();
    // An empty set excludes nobody, so without payroll every vendor that the query returns is
    // kept.
    if (!preferences || !preferences->GetPayrollState())
        return agencies;
    // Hidden payroll items are walked too, so a vendor owed only through a hidden item is still
    // left out.
    EdListViewIter items(GetPayItemListPtr(), 0, HideType::ShowAll);
    CCPayItem item(FeatureType::Read);
    for (items.First(item); item.IsValid(); items.Next(item))
        if (const CName agency = item.GetTaxAuthority(); agency.IsValid())
            agencies.insert(agency.GetRecNum());
    return agencies;
}

// Runs the query inside a data transaction of its own. Nothing runs when the transaction cannot begin, or when the
// company file answers no queries.
template <class Query>
void InDataTransaction(Query&& query)
{
    // This return comes before the scope guard exists, so a transaction that did not begin here is
    // not ended here.
    if (TransactionManager::BeginTransaction() != 0)
        return;
    // The guard ends the transaction on every way out, including an exception from the query. It
    // asks first whether one is still open, in case it was closed in the meantime.
    const ScopeExit end([] {
        if (TransactionManager::IsTransactionOpen())
            TransactionManager::EndTransaction();
    });
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    // A skipped query is not reported: the caller's date or count simply stays as it was.
    if (file && file->GetDatabaseKind() != DBMgr::DatabaseKind::Legacy)
        query();
}

// The fields of the vendor's transactions, or of its deposit lines.
struct FactFields
{
    unsigned int isMain;
    unsigned int date;
    unsigned int transaction;
    unsigned int name;
    SelectOp mainOp;   // transactions are their own targets; deposit lines are not
    bool depositLines; // keeps to the deposits
};

// The set passed in chooses both the fields and the shape of the query, which lets DateOfFirst and
// CountInto serve transactions and deposit lines with the same code.
constexpr FactFields kTransactionFacts{0x20349, 0x206F8, 0x206FA, 0x20753, SelectOp::Equal, false};
constexpr FactFields kDepositFacts{0x480349, 0x4806F8, 0x4806FA, 0x480753, SelectOp::NotEqual, true};
// The cast wraps modulo 2^32, so with a 32-bit unsigned int the value passed is 4294957323.
constexpr unsigned int kDeposits = static_cast<unsigned int>(-9973);

// Sorts the vendor's dated entries and takes the date of the first row. With entries on 3 March
// and 9 June of one year, an earliest of 1 gives 3 March and 0 gives 9 June. A failed or empty
// query returns the date as it was constructed.
DateType32 DateOfFirst(const FactFields& fields, int vendor, unsigned char earliest)
{
    DateType32 date;
    if (vendor < 1)
        return date;
    InDataTransaction([&] {
        DQEWrapper query;
        query.SetSelect(fields.transaction);
        query.SetSelect(fields.date, DQE::AggregationType::Max);
        if (fields.depositLines)
            query.SetTrans(kDeposits);
        const auto s1 = query.SetStatement(fields.name, SelectOp::Equal, vendor);
        // Entries without a date are kept out, so that none of them can sort to the front and be
        // taken as the answer.
        const auto s2 = query.SetStatement(fields.date, SelectOp::IsNot, "NULL");
        const auto s3 = query.SetStatement(fields.isMain, fields.mainOp, true);
        // Both branches demand the same three conditions and differ only in nesting. Each call
        // returns a handle that the next one joins, so the outermost call holds the whole
        // condition.
        if (fields.depositLines)
            query.SetStatement(s1, SelectOp::And, query.SetStatement(s3, SelectOp::And, s2));
        else
            query.SetStatement(query.SetStatement(s3, SelectOp::And, s2), SelectOp::And, s1);
        // Only the value 1 sorts the earliest date first; any other value puts the latest first.
        query.SetSorting(fields.date, earliest == 1 ? DQE::SortDirection::Ascending : DQE::SortDirection::Descending);
        if (query.DoQuery().Succeeded() && query.ResultExists())
            date = query.GetDateType(query.First(), 1);
    });
    return date;
}

// Adds to the count rather than setting it, so the caller must start it at a known value. Both
// ends of the range are included. An invalid vendor or a zero date adds nothing.
void CountInto(int& count, const FactFields& fields, int vendor, DateType32 from, DateType32 to)
{
    if (vendor <= 0 || from.IsZero() || to.IsZero())
        return;
    InDataTransaction([&] {
        DQEWrapper query;
        query.SetSelect(fields.isMain, DQE::AggregationType::Count);
        if (fields.depositLines)
            query.SetTrans(kDeposits);
        const auto s1 = query.SetStatement(fields.name, SelectOp::Equal, vendor);
        const auto s2 = query.SetStatement(fields.date, SelectOp::AtLeast, from);
        const auto s3 = query.SetStatement(fields.date, SelectOp::AtMost, to);
        const auto s4 = query.SetStatement(fields.isMain, fields.mainOp, true);
        const auto dated = query.SetStatement(s2, SelectOp::And, s3);
        query.SetStatement(s1, SelectOp::And, query.SetStatement(s4, SelectOp::And, dated));
        // Every result row is added up: a count of 4 with rows of 2 and 3 becomes 9.
        if (query.DoQuery().Succeeded() && query.ResultExists())
            for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
                count += query.GetInt(row, 0);
    });
}

constexpr const char* kDateFailure =
    "MERGEVENDORS: MergeVendorsDataLoader::GetTxnDate - Error when getting transaction date using DQE queries";

} // namespace

MergeVendorsDataLoader::~MergeVendorsDataLoader()
{
    ClearRows();
}

// The argument is a mode and not a row limit: zero notes record numbers in m_listed, anything else
// builds full rows in m_rows. One call fills only one of the two.
void MergeVendorsDataLoader::FetchTransaction(int collect)
{
    OpenQuery();
    // A new loader then has nothing listed, so IsVendorNotListed is true for every vendor and a
    // merge check on any selection fails.
    if (!m_pResultSet)
        return;
    const std::set<int> agencies = TaxAgencies();
    ReadAll([&](DQE::DQERow& row) {
        const DQE::DQEField* first = row.GetFirstField();
        const int recNum = first ? first->GetInt() : 0;
        // This comes before the choice of mode, so a tax agency is missing from the window's rows
        // and also counts as not listed when a merge is checked.
        if (agencies.contains(recNum))
            return;
        // Leaves only the lambda, and the reading goes on with the next row.
        if (!collect)
            return void(m_listed.insert(recNum));
        auto vendor = std::make_unique<MergeVendorRow>();
        ReadColumns<MergeVendorRow>(row, kVendorColumns, *vendor);
        m_rows.push_back(std::move(vendor));
    });
}

Util::TString MergeVendorsDataLoader::GetRowsXml()
{
    CMorvXMLBuilder xml;
    xml.AddAggregate("AllVendorData");
    for (const auto& row : m_rows)
    {
        const CName vendor(row->recNum, FeatureType::Read);
        WriteRow<ListedVendor>(xml, "AllName", kVendorElements, {*row, vendor});
    }
    xml.EndAggregate("AllVendorData");
    Util::TString text = BufferText(xml);
    // The rows are spent once written: a second call without a new fetch returns AllVendorData
    // with no vendors in it. The listed record numbers are kept.
    ClearRows();
    return text;
}

void MergeVendorsDataLoader::ClearRows()
{
    m_rows.clear();
}

bool MergeVendorsDataLoader::IsVendorNotListed(int recNum) const
{
    // Meaningful only after a fetch with zero; a fetch that collects rows does not fill this set.
    return !m_listed.contains(recNum);
}

DateType32 MergeVendorsDataLoader::GetTxnDate(int vendor, unsigned char earliest)
{
    return Guarded(
        NullDate, [] { LogError(kDateFailure); },
        [&] {
            if (vendor < 1)
                return NullDate;
            const DateType32 transaction = DateOfFirst(kTransactionFacts, vendor, earliest);
            const DateType32 deposit = GetDepositDates(vendor, earliest);
            // A zero date means that nothing was found. It is sorted out before the comparison,
            // where it could pass for a real date. When both are zero, the zero deposit date is
            // returned.
            if (transaction.IsZero())
                return deposit;
            if (deposit.IsZero())
                return transaction;
            // Day numbers make the comparison a plain one between integers, across months and
            // years. With a transaction on 5 March and a deposit on 2 March, the earliest is the
            // deposit and the latest the transaction; on a tie either date is the same day.
            const LONG transactionDay = Date2JDate(transaction);
            const LONG depositDay = Date2JDate(deposit);
            if (earliest)
                return transactionDay < depositDay ? transaction : deposit;
            return transactionDay > depositDay ? transaction : deposit;
        });
}

DateType32 GetDepositDates(int vendor, unsigned char earliest)
{
    // Having a guard of its own, a failure here gives the null date, and GetTxnDate can still
    // answer from the transactions.
    return Guarded(
        NullDate, [] { LogError(kDateFailure); }, [&] { return DateOfFirst(kDepositFacts, vendor, earliest); });
}

int MergeVendorsDataLoader::GetCountOfTranactions(int vendor, DateType32 from, DateType32 to)
{
    // Declared outside the guarded call, so after a failure the caller gets whatever had been
    // added by then.
    int count = 0;
    Guarded(
        [] {
            LogError("MERGEVENDORS: MergeVendorsDataLoader::GetCountOfTranactions - Error when getting transaction "
                     "date using DQE queries");
        },
        [&] {
            CountInto(count, kTransactionFacts, vendor, from, to);
            // Deposit lines are counted by a separate query and added: 7 transactions and 2
            // deposit lines give 9.
            if (vendor > 0 && !from.IsZero() && !to.IsZero())
                count += GetCountOfDeposits(vendor, from, to);
        });
    return count;
}

int GetCountOfDeposits(int vendor, DateType32 from, DateType32 to)
{
    int count = 0;
    Guarded(
        [] {
            LogError("MERGEVENDORS: MergeVendorsDataLoader::GetCountOfDeposits - Error when getting transaction "
                     "count using DQE queries");
        },
        [&] { CountInto(count, kDepositFacts, vendor, from, to); });
    return count;
}

void MergeVendorsDataMgrHelper::GetTransactionDetails(int vendor, Util::TString& recentDate, Util::TString& oldDate,
                                                      int& count)
{
    Guarded([] { LogError("MERGEVENDORS: MergeVendorMgr::GetTransactionDetails - Unable to get transcation details"); },
            [&] {
                MergeVendorsDataLoader loader;
                const auto write = [](Util::TString& text, DateType32 date) {
                    // Month, day and full year without padding, so 4 July 2023 reads 7/4/2023. A
                    // null date is not treated apart; its own parts are written.
                    text.Format("%d/%d/%d", date.GetMonth(), date.GetDay(), date.GetFullYear());
                };
                write(oldDate, loader.GetTxnDate(vendor, 1));
                write(recentDate, loader.GetTxnDate(vendor, 0));

                // The same day two years back; 29 February, which that year lacks, becomes the 28th.
                const DateType32 today = GetSystemDate();
                DateType32 start;
                start.SetYear(today.GetFullYear() - 2);
                start.SetMonth(today.GetMonth());
                start.SetDay(today.GetMonth() == 2 && today.GetDay() == 29 ? 28 : today.GetDay());
                // Both ends count: on 15 June 2024 the range runs from 15 June 2022 through today.
                // The dates were written first, so a failure here leaves them in place and the
                // count unset by this call.
                count = loader.GetCountOfTranactions(vendor, start, today);
            });
}
