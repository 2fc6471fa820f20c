#include "src/trackers/loaders/IncomeTrackerDataLoader.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/DataPermissions.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

using IncomeTrackerLoader = HostTest;

// The stand-in's clock stands at 15 March 2024.
constexpr DateType32 kToday{2024, 3, 15};

// What a case puts into the pushed target. A case that leaves out the later members gets an unpaid
// transaction dated today, without a due date, with 10.00 still open, since Sum counts in
// hundredths.
struct Record
{
    TViewType type;
    bool paid = false;
    DateType32 date = kToday;
    DateType32 due;
    BalType balance = Sum(1000);
};

// The texts expected in the row. The defaults suit a transaction that is not overdue and owes the
// full 10.00, so a case names an age or a balance only where it differs.
struct Shown
{
    const char* view;
    const char* status;
    // Three answers occur: "true", "false" and an empty text. A paid invoice, credit memo or
    // estimate gives the empty text, while a closed sales order gives "true".
    const char* paid;
    const char* aging = "";
    const char* balanceDue = "10.00";
};

struct Case
{
    const char* what;
    Record record;
    Shown shown;
};

// Ages are whole days up to 15 March: due on the 14th gives 1, due on the 10th gives 5, and with
// no due date the invoice's own date, the 12th, gives 3. The balance shown is not always the one
// pushed: the paid invoice and the unused payment both carry 0 but show their amount, 10.00, while
// the used payment shows a bare 0 without decimals.
const Case kCases[] = {
    {"an invoice due yesterday is overdue by a day",
     {TViewType::Invoice, false, {2024, 3, 1}, {2024, 3, 14}},
     {"Invoice", "Overdue", "false", "1"}},
    {"an invoice due today is open", {TViewType::Invoice, false, {2024, 3, 1}, kToday}, {"Invoice", "Open", "false"}},
    {"an invoice without due date ages from its date",
     {TViewType::Invoice, false, {2024, 3, 12}},
     {"Invoice", "Overdue", "false", "3"}},
    {"a paid invoice still shows its amount due and its age",
     {TViewType::Invoice, true, {2024, 3, 1}, {2024, 3, 10}, Sum(0)},
     {"Invoice", "Overdue", "", "5"}},
    {"a paid credit memo is aged, with no paid text",
     {TViewType::CreditMemo, true, {2024, 3, 1}, {2024, 3, 20}},
     {"Credit Memo", "Open", ""}},
    {"an open estimate", {TViewType::Estimate, false}, {"Estimate", "Open", "false"}},
    {"a closed estimate", {TViewType::Estimate, true}, {"Estimate", "Open", ""}},
    {"a closed sales order", {TViewType::SalesOrder, true}, {"Sales Order", "", "true"}},
    {"an open sales order", {TViewType::SalesOrder, false}, {"Sales Order", "Open", "false"}},
    {"a sales receipt, whatever its flag", {TViewType::SalesReceipt, false}, {"Sales Receipt", "Paid", "true"}},
    {"a used payment owes nothing",
     {TViewType::ReceivePayment, true, kToday, {}, Sum(0)},
     {"Payment", "Paid", "true", "", "0"}},
    {"an unused payment shows its amount",
     {TViewType::ReceivePayment, false, kToday, {}, Sum(0)},
     {"Payment", "Paid", "false"}},
    {"a journal entry", {TViewType::GeneralJournal, false}, {"General Journal", "Open", "false"}},
    {"a type of its own keeps an empty view", {TViewType::Bill, false}, {"", "Open", "false"}},
};

// An empty fixture of its own, because a suite with parameters cannot share the plain HostTest
// alias that the other tests use.
class IncomeRows : public HostTest, public testing::WithParamInterface<Case>
{
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing case would be reported as raw bytes instead of its sentence.
void PrintTo(const Case& item, std::ostream* out)
{
    *out << item.what;
}

// Pushes one hand-made target per case and compares the five derived columns. The same
// InvoiceDataLoader serves estimates, orders and payments too, so the texts have to follow the
// type in the target and not the class of the loader.
TEST_P(IncomeRows, ShowStatusPaidStateAndAge)
{
    const Case& item = GetParam();
    OpenCompany();
    AddCustomer({.name = "Ada"});
    // The transaction also exists in the company, with the same type and date as the target, so
    // that the record number in the target points at something real.
    const ULONG recNum = AddTransaction({.type = item.record.type, .date = item.record.date, .amount = Sum(1000)});

    MoneyBarIncomeTrackerTargetType target;
    target.SetTxnType(static_cast<int>(item.record.type));
    target.SetTxnRecNum(static_cast<int>(recNum));
    // Relies on Ada being the first customer of a newly opened company.
    target.SetNameRecNum(1);
    target.SetPaid(item.record.paid);
    target.SetTxnDate(item.record.date);
    target.SetDueDate(item.record.due);
    // The amount stays at 10.00 in each case; only the balance varies. That is how the table can
    // tell which of the two ends up in BalanceDue.
    target.SetAmount(Sum(1000));
    target.SetBalance(item.record.balance);
    InvoiceDataLoader loader;
    // No fetch comes first, so neither the query nor its filters have a say in this row.
    loader.PushTransactionToList(&target);

    const auto rows = RowsOf(loader.GetRowsXml(), L"MorvAllTxnData");
    // Has to be an ASSERT, because front() on an empty list is undefined.
    ASSERT_THAT(rows, SizeIs(1));
    const XmlRow& row = rows.front();
    EXPECT_EQ(row.at("MorvTransactionView"), item.shown.view);
    EXPECT_EQ(row.at("MorvStatus"), item.shown.status);
    EXPECT_EQ(row.at("Paid"), item.shown.paid);
    EXPECT_EQ(row.at("Aging"), item.shown.aging);
    EXPECT_EQ(row.at("BalanceDue"), item.shown.balanceDue);
}

INSTANTIATE_TEST_SUITE_P(Cases, IncomeRows, testing::ValuesIn(kCases));

// Takes one invoice with nearly every field filled through the query and checks the order of the
// elements as well as their texts. The ampersands, angle brackets and accented bytes have to
// survive being written as XML and parsed again.
TEST_F(IncomeTrackerLoader, ARowCarriesItsQueryFieldsInTheWindowsOrder)
{
    OpenCompany();
    const int customer = AddCustomer(EscapedContact());
    // The values are chosen to be told apart in the row: 12050 becomes the amount 120.50 and 2050
    // the balance 20.50. The invoice is due on 31 March, after the clock's date, so it stays open
    // with an empty age.
    AddTransaction({.type = TViewType::Invoice,
                    .date = {2024, 3, 1},
                    .dueDate = {2024, 3, 31},
                    .number = "A&B<1>",
                    .name = customer,
                    .amount = Sum(12050),
                    .openBalance = Sum(2050),
                    .memo = "caf\xE9 <au> lait & co",
                    .pending = true,
                    .emailed = static_cast<ULONG>(NoonOf({2024, 3, 5})),
                    .printed = static_cast<ULONG>(NoonOf({2024, 3, 7}))});
    AllDataLoader loader;
    loader.FetchTransaction(10);
    const std::string xml(loader.GetRowsXml());

    // The order is checked by itself, before the values, so a moved column and a wrong text fail
    // separately.
    EXPECT_THAT(ElementNamesOf(xml, L"MorvAllTxnData"),
                ElementsAre("MorvTransactionDate", "MorvDueDate", "MorvTransactionView", "DocNum", "MorvNoPost",
                            "MorvAmount", "MorvCustName", "MorvStatus", "TransactionId", "BalanceDue", "SentStatus",
                            "Paid", "Aging", "Memo", "PhoneNumber", "EmailId", "TimeAmount", "ExpenseAmount",
                            "MileageAmount", "ItemsAmount"));
    // Mailed on the 5th and printed on the 7th, the invoice shows the 7th, the later of the two,
    // as SentStatus. The pending mark comes out as MorvNoPost, and the last four columns are
    // present but empty for an invoice.
    EXPECT_THAT(RowsOf(xml, L"MorvAllTxnData"), ElementsAre(XmlRow{{"MorvTransactionDate", "03/01/2024"},
                                                                   {"MorvDueDate", "03/31/2024"},
                                                                   {"MorvTransactionView", "Invoice"},
                                                                   {"DocNum", "A&B<1>"},
                                                                   {"MorvNoPost", "true"},
                                                                   {"MorvAmount", "120.50"},
                                                                   {"MorvCustName", "Zo\xEB & <Fils>"},
                                                                   {"MorvStatus", "Open"},
                                                                   {"TransactionId", "1"},
                                                                   {"BalanceDue", "20.50"},
                                                                   {"SentStatus", "03/07/2024"},
                                                                   {"Paid", "false"},
                                                                   {"Aging", ""},
                                                                   {"Memo", "caf\xE9 <au> lait & co"},
                                                                   {"PhoneNumber", "555-0100"},
                                                                   {"EmailId", "z@example.com"},
                                                                   {"TimeAmount", ""},
                                                                   {"ExpenseAmount", ""},
                                                                   {"MileageAmount", ""},
                                                                   {"ItemsAmount", ""}}));
}

// Each text is longer than its column can hold. The load must shorten it and still deliver the
// row, rather than fail or drop it.
TEST_F(IncomeTrackerLoader, TextsLongerThanTheWindowsFieldsAreCut)
{
    OpenCompany();
    const int customer =
        AddCustomer({.name = std::string(300, 'n'), .phone = std::string(40, '5'), .email = std::string(150, 'e')});
    AddTransaction({.type = TViewType::Invoice,
                    .date = kToday,
                    .number = std::string(30, '9'),
                    .name = customer,
                    .memo = std::string(5000, 'm')});
    AllDataLoader loader;
    loader.FetchTransaction(10);
    const auto rows = RowsOf(loader.GetRowsXml(), L"MorvAllTxnData");
    ASSERT_THAT(rows, SizeIs(1));
    // The longest texts that get through are 209 characters of name, 21 of phone number, 100 of
    // mail address, 20 of document number and 4095 of memo. A change to a field's size has to be
    // matched here.
    EXPECT_EQ(rows[0].at("MorvCustName"), std::string(209, 'n'));
    EXPECT_EQ(rows[0].at("PhoneNumber"), std::string(21, '5'));
    EXPECT_EQ(rows[0].at("EmailId"), std::string(100, 'e'));
    EXPECT_EQ(rows[0].at("DocNum"), std::string(20, '9'));
    EXPECT_EQ(rows[0].at("Memo"), std::string(4095, 'm'));
}

// Pins down which clock a row's age comes from: the machine's real date is read and the host's
// date is left alone.
TEST_F(IncomeTrackerLoader, RowsAgeByTheMachinesOwnDateNotTheHosts)
{
    OpenCompany();
    AddCustomer({.name = "Ada"});
    AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 1}, .name = 1});
    // Call counts run on from the setup, so both are noted here and only the difference is judged.
    // One fetch that yields one row may read the real date exactly once.
    const std::size_t hostDates = CallCount("GetSystemDate");
    const std::size_t realDates = CallCount("GetMorvRealSystemTime");
    AllDataLoader loader;
    loader.FetchTransaction(10);
    ASSERT_THAT(RowsOf(loader.GetRowsXml(), L"MorvAllTxnData"), SizeIs(1));
    EXPECT_EQ(CallCount("GetSystemDate"), hostDates);
    EXPECT_EQ(CallCount("GetMorvRealSystemTime"), realDates + 1);
}

// Two invoices differ only in the wish to be mailed. The first has no sending date yet and reads
// "Pending"; the second, with nothing asked for, stays empty.
TEST_F(IncomeTrackerLoader, ASendThatWaitsIsPendingUntilOneIsMade)
{
    OpenCompany();
    AddCustomer({.name = "Ada"});
    AddTransaction({.type = TViewType::Invoice, .date = kToday, .name = 1, .toBeEmailed = true});
    AddTransaction({.type = TViewType::Invoice, .date = kToday, .name = 1});
    AllDataLoader loader;
    loader.FetchTransaction(10);
    const auto rows = RowsOf(loader.GetRowsXml(), L"MorvAllTxnData");
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0].at("SentStatus"), "Pending");
    EXPECT_EQ(rows[1].at("SentStatus"), "");
}

// Adds five transactions, numbered 1 to 5 in this order, of which the first four each have one
// reason to be left out: inactive, a hidden customer, unlisted, no date. Only number 5 has none.
TEST_F(IncomeTrackerLoader, RowsKeptOutOfTheListNeverReachIt)
{
    OpenCompany();
    const int seen = AddCustomer({.name = "Seen"});
    const int hidden = AddCustomer({.name = "Hidden"});
    AddTransaction({.type = TViewType::Invoice, .date = kToday, .name = seen, .inactive = true});
    AddTransaction({.type = TViewType::Invoice, .date = kToday, .name = hidden});
    AddTransaction({.type = TViewType::ReceivePayment, .date = kToday, .name = seen, .unlisted = true});
    AddTransaction({.type = TViewType::Invoice, .date = NullDate, .name = seen});
    AddTransaction({.type = TViewType::Invoice, .date = kToday, .name = seen});
    The<DataPermissions>().applicable = true;
    The<DataPermissions>().hidden.insert({2, hidden});

    // Uses a new loader on each call, so the query runs again under the permissions set at that
    // moment.
    const auto listed = [] {
        AllDataLoader loader;
        loader.FetchTransaction(10);
        Texts ids;
        for (const XmlRow& row : RowsOf(loader.GetRowsXml(), L"MorvAllTxnData"))
            ids.push_back(row.at("TransactionId"));
        return ids;
    };
    EXPECT_THAT(listed(), ElementsAre("5"));

    // With permissions applicable but no engine to answer, nothing is listed, not even number 5.
    // Once they no longer apply, number 2 returns, as only its customer held it back; 1, 3 and 4
    // stay out for reasons of their own.
    The<DataPermissions>().engine = false;
    EXPECT_THAT(listed(), IsEmpty());
    The<DataPermissions>().applicable = false;
    EXPECT_THAT(listed(), ElementsAre("2", "5"));
}

// A null target is logged and skipped. The XML is then an empty string and not a root element
// without rows, and the loader needs no open company for this.
TEST_F(IncomeTrackerLoader, ANullRecordAddsNothing)
{
    InvoiceDataLoader loader;
    loader.PushTransactionToList(nullptr);
    EXPECT_EQ(loader.GetRowsXml(), "");
    EXPECT_THAT(Logged(), Contains(HasSubstr("IncomeTrackerDataLoader::PushTransactionToList: Invalid targ passed!")));
}

// Both an invoice and an estimate are there to be found, so a loader that read the query for all
// types would return two rows.
TEST_F(IncomeTrackerLoader, AnotherViewReadsItsOwnQuery)
{
    OpenCompany();
    AddCustomer({.name = "Ada"});
    AddTransaction({.type = TViewType::Invoice, .date = kToday, .name = 1});
    AddTransaction({.type = TViewType::Estimate, .date = kToday, .name = 1});
    EstimateDataLoader loader;
    loader.FetchTransaction(10);
    const auto rows = RowsOf(loader.GetRowsXml(), L"MorvAllTxnData");
    ASSERT_THAT(rows, SizeIs(1));
    EXPECT_EQ(rows[0].at("MorvTransactionView"), "Estimate");
}

} // namespace

namespace {

// Three sales of different types, so that a page size of one needs more than one fetch to get
// through them.
void AFewSalesForAda()
{
    OpenCompany();
    AddCustomer({.name = "Ada"});
    AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 1}, .name = 1});
    AddTransaction({.type = TViewType::ReceivePayment, .date = {2024, 3, 2}, .name = 1, .paid = true});
    AddTransaction({.type = TViewType::SalesOrder, .date = {2024, 3, 3}, .name = 1});
}

// Reads page after page until the loader reports no more. The question comes before the first
// fetch, so a new loader has to answer yes for the loop to start at all.
void PageThroughEverySale()
{
    AllDataLoader loader;
    while (loader.HasMoreRows())
    {
        loader.FetchTransaction(1);
        loader.GetRowsXml();
    }
}

} // namespace

// Building the company is the arrange step, which leaves the paging alone as the step under test.
FAULT_SWEEP(IncomeTrackerLoader,
            {.name = "PageThrough", .arrange = AFewSalesForAda, .act = PageThroughEverySale, .mayThrow = true});
