/*
 * Checks the rows that the batch delete loaders write: status, guard rail messages, words for
 * linked transactions, paging and what happens without a result set. A test opens a company, sets
 * preferences and adds transactions, then gets a loader from the factory by kind, fetches, and
 * parses the text of the rows. Setup has to come before the fetch, and taking the text empties the
 * loader, so a second call without a new fetch gives nothing. Three tables of cases drive the
 * parameterized tests; the remaining tests cover order of fields, reuse of a row and failures.
 */
#include "src/trackers/batchdelete/BatchDeleteTexts.h"
#include "src/trackers/batchdelete/BatchDeleteTransactionDataLoader.h"
#include "src/trackers/loaders/MoneyBarDataLoaderFactory.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

using BatchDeleteLoader = HostTest;

// The stand-in's clock stands at 15 March 2024.
constexpr DateType32 kToday{2024, 3, 15};

// The numbers by which the factory picks a loader. A kind covers a family of transaction types,
// and KindOf below says which kind a type belongs to.
constexpr int kInvoices = 11;
constexpr int kChecks = 12;
constexpr int kBills = 13;
constexpr int kSalesOrders = 14;

std::unique_ptr<AbstractMoneyBarDataLoader> LoaderOf(int kind)
{
    // The factory gives a bare pointer; the smart pointer takes it over at once, so the loader is
    // freed even when an assertion ends the test early.
    return std::unique_ptr<AbstractMoneyBarDataLoader>(MoneyBarDataLoaderFactory::GetInstance()->CreateLoader(kind));
}

// Every row that the loader of the kind reads in one go.
std::vector<XmlRow> LoadAll(int kind)
{
    const auto loader = LoaderOf(kind);
    // Has to come before the fetch. With the limit still on, the 0 passed below would count as a
    // page size and the result could stop short of the last row.
    loader->SetLimitRows(false);
    loader->FetchTransaction(0);
    return RowsOf(loader->GetRowsXml(), L"MorvAllTxnData");
}

// Types not named here fall to the invoice loader, which also lists payments, credit memos, sales
// receipts, statement charges and estimates. A new type that belongs elsewhere needs its own case,
// or its tests would look for the row in the wrong loader.
int KindOf(TViewType type)
{
    using enum TViewType;
    switch (type)
    {
    case Bill:
        return kBills;
    case SalesOrder:
        return kSalesOrders;
    case Check:
    case Paycheck:
    case BillPaymentCheck:
    case SalesTaxPaymentCheck:
    case LiabilityCheck:
    case RefundCheck:
        return kChecks;
    default:
        return kInvoices;
    }
}

// The transaction to add and the texts expected in its row. The texts follow the record by
// position in the table, so their order here matters.
struct StatusCase
{
    const char* what;
    TransactionRecord record;
    const char* view;
    const char* status;
    const char* paid;
    // Matches the 1000 cents that Record puts into a transaction. A used payment is the one case
    // in the table that departs from it, with "0".
    const char* balanceDue = "10.00";
};

// Without a due date the field stays at its empty value, which the credit memo case needs: its age
// is then counted from its own date.
TransactionRecord Record(TViewType type, DateType32 date, DateType32 due = {})
{
    return {.type = type, .date = date, .dueDate = due, .amount = Sum(1000)};
}

// Works on its own copy and returns it, so a case can change a field or two inside the table's
// initializer without a named variable.
template <class Edit>
TransactionRecord Edited(TransactionRecord record, Edit edit)
{
    edit(record);
    return record;
}

// Days count from 15 March 2024. A bill due on 10 March is 5 days late and overdue, an invoice due
// on the 15th is still open, and a credit memo of 1 March without a due date is 14 days old and
// overdue. Pending wins over both paid and overdue, and paid wins over overdue. A closed sales
// order reads as paid although its paid field is not set.
const StatusCase kStatusCases[] = {
    {"an unpaid bill past its due date is overdue, with no age", Record(TViewType::Bill, {2024, 3, 1}, {2024, 3, 10}),
     "Bill", "Overdue", "false"},
    {"a paid bill", Edited(Record(TViewType::Bill, {2024, 3, 1}, {2024, 3, 10}), [](auto& r) { r.paid = true; }),
     "Bill", "Paid", "true"},
    {"an unpaid pending invoice past its due date stays pending",
     Edited(Record(TViewType::Invoice, {2024, 3, 1}, {2024, 3, 10}), [](auto& r) { r.pending = true; }), "Invoice",
     "Pending", "false"},
    {"an invoice due today is open", Record(TViewType::Invoice, {2024, 3, 1}, kToday), "Invoice", "Open", "false"},
    {"a paid invoice shows its amount as balance due",
     Edited(Record(TViewType::Invoice, {2024, 3, 1}, {2024, 3, 10}), [](auto& r) { r.paid = true; }), "Invoice", "Paid",
     "true"},
    {"a paid pending invoice is pending",
     Edited(Record(TViewType::Invoice, {2024, 3, 1}), [](auto& r) { r.paid = r.pending = true; }), "Invoice", "Pending",
     "true"},
    {"an unpaid credit memo without due date ages from its date", Record(TViewType::CreditMemo, {2024, 3, 1}),
     "Credit Memo", "Overdue", "false"},
    {"a credit memo of today is open", Record(TViewType::CreditMemo, kToday), "Credit Memo", "Open", "false"},
    {"a statement charge due tomorrow is open", Record(TViewType::StatementCharge, {2024, 3, 1}, {2024, 3, 16}),
     "Stmt Charge", "Open", "false"},
    {"a used payment owes nothing",
     Edited(Record(TViewType::ReceivePayment, {2024, 3, 1}), [](auto& r) { r.paid = true; }), "Payment", "Paid", "true",
     "0"},
    {"an unused payment", Record(TViewType::ReceivePayment, {2024, 3, 1}), "Payment", "Paid", "false"},
    {"a sales receipt", Edited(Record(TViewType::SalesReceipt, {2024, 3, 1}), [](auto& r) { r.paid = true; }),
     "Sales Receipt", "Paid", "true"},
    {"an estimate, however old", Record(TViewType::Estimate, {2023, 1, 1}), "Estimate", "Open", "false"},
    {"a closed sales order has no status",
     Edited(Record(TViewType::SalesOrder, {2024, 3, 1}), [](auto& r) { r.manuallyClosed = true; }), "Sales Order", "",
     "true"},
    {"a cleared check",
     Edited(Record(TViewType::Check, {2024, 3, 1}), [](auto& r) { r.cleared = ClearedState::Cleared; }), "Check",
     "Cleared", "false"},
    {"a paycheck waiting to clear",
     Edited(Record(TViewType::Paycheck, {2024, 3, 1}), [](auto& r) { r.cleared = ClearedState::Pending; }), "Pay Check",
     "Pending", "false"},
    {"an uncleared refund check has no status", Record(TViewType::RefundCheck, {2024, 3, 1}), "Refund Check", "",
     "false"},
};

class BatchDeleteRows : public HostTest, public testing::WithParamInterface<StatusCase>
{
};

// GoogleTest finds this by the type's namespace and uses it to name a failing case; without it the
// failure would show the raw bytes of the struct.
void PrintTo(const StatusCase& item, std::ostream* out)
{
    *out << item.what;
}

TEST_P(BatchDeleteRows, ShowTheirTypeStatusAndPaidState)
{
    const StatusCase& item = GetParam();
    OpenCompany();
    AddTransaction(item.record);
    const auto rows = LoadAll(KindOf(item.record.type));
    ASSERT_THAT(rows, SizeIs(1));
    EXPECT_EQ(rows[0].at("MorvTransactionView"), item.view);
    EXPECT_EQ(rows[0].at("MorvStatus"), item.status);
    EXPECT_EQ(rows[0].at("Paid"), item.paid);
    // Holds for the overdue cases too: the age decides the status but is not written out.
    EXPECT_EQ(rows[0].at("Aging"), "");
    EXPECT_EQ(rows[0].at("BalanceDue"), item.balanceDue);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchDeleteRows, testing::ValuesIn(kStatusCases));

TEST_F(BatchDeleteLoader, ACheckCarriesEveryFieldInTheWindowsOrder)
{
    OpenCompany();
    const int vendor = AddVendor(EscapedContact());
    const int bank = AddAccount({.name = "Caf\xE9 & <Bank>"});
    const ULONG bill = AddTransaction({.type = TViewType::Bill, .date = {2024, 3, 1}, .amount = Sum(5000)});
    // The number, name, memo and account hold characters that XML must escape and letters outside
    // ASCII, so their way through writing and parsing is tested as well. No due date is set, which
    // gives an empty MorvDueDate. For a check, pending shows as MorvNoPost, while MorvStatus stays
    // empty because it follows the cleared state.
    const ULONG check = AddTransaction({.type = TViewType::Check,
                                        .date = {2024, 3, 2},
                                        .number = "A&B<1>",
                                        .name = vendor,
                                        .account = bank,
                                        .amount = Sum(5000),
                                        .memo = "caf\xE9 <au> lait & co",
                                        .pending = true,
                                        .created = static_cast<ULONG>(NoonOf({2024, 2, 28})),
                                        .modified = static_cast<ULONG>(NoonOf({2024, 3, 4}))});
    LinkTransactions(check, bill, TxnLinkType::BillPaymentCheck, Sum(5000));
    // Nothing of the check before it is left in the next row.
    const ULONG next = AddTransaction({.type = TViewType::Check, .date = {2024, 3, 3}});

    const auto loader = LoaderOf(kChecks);
    // The limit of 10 is well above the two checks, so both come in one page. The bill is not
    // among them, as it belongs to another kind.
    loader->FetchTransaction(10);
    const std::string xml(loader->GetRowsXml());
    const auto rows = RowsOf(xml, L"MorvAllTxnData");
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[1].at("TransactionId"), std::to_string(next));
    EXPECT_EQ(rows[1].at("LinkedTxns"), "");
    EXPECT_EQ(rows[1].at("MorvAccount"), "");
    // The parsed rows are looked up by name and say nothing about sequence, so the order of the
    // elements is checked on the text itself.
    EXPECT_THAT(ElementNamesOf(xml, L"MorvAllTxnData"),
                ElementsAre("MorvTransactionDate", "MorvDueDate", "MorvTransactionView", "DocNum", "MorvNoPost",
                            "MorvAmount", "MorvName", "MorvStatus", "TransactionId", "BalanceDue", "SentStatus", "Paid",
                            "Aging", "Memo", "PhoneNumber", "EmailId", "LinkedTxns", "TransactionEnabled",
                            "MorvCreationDate", "MorvModifiedDate", "MorvAccount", "GuardrailMsg"));
    EXPECT_EQ(rows[0], (XmlRow{{"MorvTransactionDate", "03/02/2024"},
                               {"MorvDueDate", ""},
                               {"MorvTransactionView", "Check"},
                               {"DocNum", "A&B<1>"},
                               {"MorvNoPost", "true"},
                               {"MorvAmount", "50.00"},
                               {"MorvName", "Zo\xEB & <Fils>"},
                               {"MorvStatus", ""},
                               {"TransactionId", std::to_string(check)},
                               {"BalanceDue", "50.00"},
                               {"SentStatus", ""},
                               {"Paid", "false"},
                               {"Aging", ""},
                               {"Memo", "caf\xE9 <au> lait & co"},
                               {"PhoneNumber", "555-0100"},
                               {"EmailId", "z@example.com"},
                               {"LinkedTxns", "BILL"},
                               {"TransactionEnabled", "true"},
                               {"MorvCreationDate", "02/28/2024"},
                               {"MorvModifiedDate", "03/04/2024"},
                               {"MorvAccount", "Caf\xE9 & <Bank>"},
                               {"GuardrailMsg", ""}}));
}

// One guard rail, as the window shows it.
constexpr const char* kClosed = "You can't delete or void this transaction, because it's in a closed period.";
// These are the bare sentences. GuardRailLine turns them into the form the row shows, with a
// bullet in front.
constexpr const char* kPayroll = "You can't delete or void payroll checks.";

// The function sets the preferences for its case and runs once the company is open. An empty list
// of lines means that the row may be deleted.
struct GuardCase
{
    const char* what;
    std::function<void()> books;
    TransactionRecord record;
    Texts lines;
};

// The closing date itself counts as closed: a paycheck of 1 March is closed with the date
// 2024-03-01 but not with 2024-02-29. Several reasons can apply to one row, and then the closed
// period comes before the payroll line.
const GuardCase kGuardCases[] = {
    {"a paycheck after the closing date still may not go",
     [] { SetPref("CurrentClosingDate", "2024-02-29"); },
     Record(TViewType::Paycheck, {2024, 3, 1}),
     {kPayroll}},
    {"a paycheck in a closed period, closed period first",
     [] { SetPref("CurrentClosingDate", "2024-03-01"); },
     Record(TViewType::Paycheck, {2024, 3, 1}),
     {kClosed, kPayroll}},
    {"without a closing date nothing is closed", [] {}, Record(TViewType::Check, {2024, 3, 1}), {}},
    {"the other checks that never go",
     [] {},
     Record(TViewType::LiabilityCheck, {2024, 3, 1}),
     {"You can't delete or void liability checks."}},
    {"a sales tax payment",
     [] {},
     Record(TViewType::SalesTaxPaymentCheck, {2024, 3, 1}),
     {"You can't delete or void sales tax payment checks."}},
    {"a refund check",
     [] {},
     Record(TViewType::RefundCheck, {2024, 3, 1}),
     {"You can't delete or void this transaction because its a refund check"}},
    {"a direct deposit",
     [] {},
     Edited(Record(TViewType::Check, {2024, 3, 1}), [](auto& r) { r.directDeposit = true; }),
     {"You can't delete or void direct deposits."}},
    {"in an accountant's copy, unchanged since the split and after the dividing date",
     [] {
         // In an accountant's copy the time of the last change is compared with the split. Changed
         // on 5 March, before the split on the 10th, and dated 1 March, after the dividing date of
         // 29 February, the invoice is blocked.
         SetPref("IsAccntntCopy", true);
         SetPref("AccntntSplitTime", static_cast<double>(NoonOf({2024, 3, 10})));
         SetPref("AccountantCopyDividingDate", "2024-02-29");
     },
     Edited(Record(TViewType::Invoice, {2024, 3, 1}),
            [](auto& r) {
                r.modified = static_cast<ULONG>(NoonOf({2024, 3, 5}));
            }),
     {"You can't delete or void this transaction, because it's dated after the dividing date."}},
    {"in an accountant's copy, changed since the split",
     [] {
         // Same books as in the case before; the change on 12 March falls after the split on the
         // 10th, and that alone frees the row.
         SetPref("IsAccntntCopy", true);
         SetPref("AccntntSplitTime", static_cast<double>(NoonOf({2024, 3, 10})));
         SetPref("AccountantCopyDividingDate", "2024-02-29");
     },
     Edited(Record(TViewType::Invoice, {2024, 3, 1}),
            [](auto& r) {
                r.modified = static_cast<ULONG>(NoonOf({2024, 3, 12}));
            }),
     {}},
    {"while an accountant's copy exists, on its dividing date",
     [] {
         // Here the rule runs the other way and blocks what lies before the dividing date. The day
         // itself is included, so an invoice of 1 March is blocked although the message says
         // "before".
         SetPref("AccntntCopyExists", true);
         SetPref("AccountantCopyDividingDate", "2024-03-01");
     },
     Record(TViewType::Invoice, {2024, 3, 1}),
     {"You can't delete or void this transaction, because it's dated before the dividing date."}},
};

class BatchDeleteGuardRails : public HostTest, public testing::WithParamInterface<GuardCase>
{
};

void PrintTo(const GuardCase& item, std::ostream* out)
{
    *out << item.what;
}

TEST_P(BatchDeleteGuardRails, SayWhyARowMayNotGo)
{
    const GuardCase& item = GetParam();
    OpenCompany();
    // The preferences must be in place before the rows are loaded, since the guard rails are
    // worked out from them.
    item.books();
    AddTransaction(item.record);
    const auto rows = LoadAll(KindOf(item.record.type));
    ASSERT_THAT(rows, SizeIs(1));
    // Joins the expected lines with a line feed between them and none at either end. A closed
    // paycheck gives two lines and one line feed; no lines give an empty message.
    std::string message;
    for (const std::string& line : item.lines)
        message += (message.empty() ? "" : "\n") + GuardRailLine(line.c_str());
    // The reader gives the line ends as a single line feed.
    EXPECT_EQ(rows[0].at("GuardrailMsg"), message);
    EXPECT_EQ(rows[0].at("TransactionEnabled"), item.lines.empty() ? "true" : "false");
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchDeleteGuardRails, testing::ValuesIn(kGuardCases));

TEST_F(BatchDeleteLoader, TheGuardRailLinesAreSeparatedByCarriageReturnAndLineFeed)
{
    OpenCompany();
    SetPref("CurrentClosingDate", "2024-03-01");
    AddTransaction(Record(TViewType::Paycheck, {2024, 3, 1}));
    const auto loader = LoaderOf(kChecks);
    loader->FetchTransaction(10);
    // Looks at the unparsed text, because an XML parser turns a carriage return and line feed into
    // a single line feed and would hide the difference. The apostrophe therefore appears in its
    // escaped form.
    const std::string xml(loader->GetRowsXml());
    EXPECT_THAT(xml, HasSubstr("closed period.\r\n\x95 You can&apos;t delete or void payroll checks."));
}

// A query row as the engine fills it, for the fields that the rules look at.
void Fill(DQE::DQERow& row, TViewType type, const char* account, bool directDeposit)
{
    auto& fields = row.Fields();
    // Assigning fresh fields wipes what an earlier call left in the row. A check gets 25 columns
    // and any other type 22, so the indexes 22 to 24 exist for checks alone and must not be
    // touched for the rest.
    fields.assign(BatchDeleteCheckWord(type) ? 25 : 22, DQE::DQEField());
    fields[2].SetNumber(static_cast<int>(type));
    fields[3].SetNumber(7);
    fields[4].Text() = "10.00";
    fields[16].Text() = "10.00";
    fields[17].Text() = "2024-03-01";
    if (BatchDeleteCheckWord(type))
    {
        fields[22].Text() = account;
        fields[23].SetNumber(2);
        fields[24].SetNumber(directDeposit);
    }
}

TEST_F(BatchDeleteLoader, ARowAfterACheckKeepsNoneOfTheChecksOwnFields)
{
    OpenCompany();
    BatchDeleteTargetType target;
    DQE::DQERow row;
    Fill(row, TViewType::Check, "Checking", true);
    ReadBatchDeleteColumns(row, target);
    EXPECT_EQ(target.account, "Checking");
    EXPECT_EQ(target.directDeposit, 1);

    // Reuses the same row and target, so a field that the second read fails to reset would still
    // hold the check's value. The null account is harmless because Fill does not look at it for an
    // invoice.
    Fill(row, TViewType::Invoice, nullptr, false);
    ReadBatchDeleteColumns(row, target);
    CBDTInvoiceDataloader loader;
    // Hands the target straight to the loader without running a query. The account had been
    // "Checking" and the direct deposit flag 1; the empty account, empty message and enabled row
    // below show that neither reached the invoice.
    loader.PushTransactionToList(target, ClosedBooks::Read());
    const auto rows = RowsOf(loader.GetRowsXml(), L"MorvAllTxnData");
    ASSERT_THAT(rows, SizeIs(1));
    EXPECT_EQ(rows[0].at("MorvAccount"), "");
    EXPECT_EQ(rows[0].at("GuardrailMsg"), "");
    EXPECT_EQ(rows[0].at("TransactionEnabled"), "true");
    EXPECT_EQ(target.cleared, 0);
}

// The links are made in the order listed, which may differ from the order of the expected words.
struct LinkCase
{
    const char* what;
    TViewType type;
    std::vector<TxnLinkType> links;
    const char* words;
    bool deposited = false;
};

using enum TxnLinkType;

// A word depends on the row's own type as well as on the link: BillPaymentCheck is BILL on an
// invoice but BILLPMT on a bill. Both credit memo links share one CREDMEM, while the two purchase
// order links give a PURCHORD each, one on either side of BILL. A deposit blocks an invoice
// together with a payment, but neither on its own nor on a bill.
const LinkCase kLinkCases[] = {
    {"a deposited payment blocks the row", TViewType::Invoice, {Payment, Deposit, EstimateInvoice}, "PMT, EST", true},
    {"a deposit alone says nothing", TViewType::Invoice, {Deposit}, ""},
    {"a sales order's invoice", TViewType::SalesOrder, {SalesOrderInvoice}, "INVOICE"},
    {"an invoice's sales order", TViewType::Invoice, {SalesOrderPartialInvoice}, "SALESORD"},
    {"each word once, in the rules' order",
     TViewType::Invoice,
     {SalesOrderPurchaseOrder, BillPaymentCheck, CreditMemoApplied, PurchaseOrder, CreditMemoRefund},
     "CREDMEM, PURCHORD, BILL, PURCHORD"},
    {"a bill paid by check and by card",
     TViewType::Bill,
     {BillPaymentCreditCard, BillPaymentCheck},
     "BILLPMT, BILLPMT"},
    {"a bill's credit and purchase order", TViewType::Bill, {VendorCreditApplied, PurchaseOrder}, "PURCHORD, BILLCRED"},
    {"a deposit never blocks a bill", TViewType::Bill, {Payment, Deposit}, ""},
};

class BatchDeleteLinkWords : public HostTest, public testing::WithParamInterface<LinkCase>
{
};

void PrintTo(const LinkCase& item, std::ostream* out)
{
    *out << item.what;
}

TEST_P(BatchDeleteLinkWords, NameWhatARowIsLinkedTo)
{
    const LinkCase& item = GetParam();
    OpenCompany();
    const ULONG own = AddTransaction(Record(item.type, kToday));
    // Each linked transaction is an estimate whatever the link's type, so the words can only come
    // from the type of the link.
    for (const TxnLinkType link : item.links)
        LinkTransactions(own, AddTransaction(Record(TViewType::Estimate, kToday)), link);
    std::vector<XmlRow> rows;
    // The invoice loader lists the linked estimates too, so the row under test has to be picked
    // out by its number.
    for (const XmlRow& row : LoadAll(KindOf(item.type)))
        if (row.at("TransactionId") == std::to_string(own))
            rows.push_back(row);
    ASSERT_THAT(rows, SizeIs(1));
    EXPECT_EQ(rows[0].at("LinkedTxns"), item.words);
    EXPECT_EQ(rows[0].at("TransactionEnabled"), item.deposited ? "false" : "true");
    EXPECT_EQ(
        rows[0].at("GuardrailMsg"),
        item.deposited
            ? GuardRailLine("You can't delete or void this transaction, because you've already deposited this payment.")
            : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchDeleteLinkWords, testing::ValuesIn(kLinkCases));

// The company's text of link types may hold an empty piece, which names nothing.
TEST_F(BatchDeleteLoader, AnEmptyPieceOfTheLinkTypesNamesNothing)
{
    OpenCompany();
    TransactionRecord invoice = Record(TViewType::Invoice, kToday);
    // Sets the text directly instead of making links, since links would not leave an empty piece.
    // The pieces on both sides of the gap still count: together they give PMT and a blocked row,
    // as a deposited payment does.
    invoice.linkTypes = "9,,4";
    const ULONG own = AddTransaction(invoice);
    for (const XmlRow& row : LoadAll(kInvoices))
        if (row.at("TransactionId") == std::to_string(own))
        {
            EXPECT_EQ(row.at("LinkedTxns"), "PMT");
            EXPECT_EQ(row.at("TransactionEnabled"), "false");
        }
}

TEST_F(BatchDeleteLoader, APageHoldsOneRowMoreThanItsLimitAndAnUnpagedFetchReadsTheRest)
{
    OpenCompany();
    for (int day = 1; day <= 6; ++day)
        AddTransaction(Record(TViewType::Invoice, {2024, 3, day}));
    const auto loader = LoaderOf(kInvoices);
    // A limit of 2 gives three of the six invoices, and the loader reports that more are waiting.
    loader->FetchTransaction(2);
    EXPECT_THAT(RowsOf(loader->GetRowsXml(), L"MorvAllTxnData"), SizeIs(3));
    EXPECT_TRUE(loader->HasMoreRows());
    // With the limit off the 2 no longer counts, and the fetch goes on where the first one
    // stopped. It yields the other three rows, not all six, because the first three left with
    // their text.
    loader->SetLimitRows(false);
    loader->FetchTransaction(2);
    EXPECT_THAT(RowsOf(loader->GetRowsXml(), L"MorvAllTxnData"), SizeIs(3));
    EXPECT_FALSE(loader->HasMoreRows());
    // The rows went out with the first text.
    EXPECT_EQ(loader->GetRowsXml(), "");
}

TEST_F(BatchDeleteLoader, APaymentKeptOutOfTheListsHasNoRow)
{
    OpenCompany();
    // Added next to an ordinary payment, so that the single row found proves this one was left out
    // and not that payments are missing altogether.
    AddTransaction(Edited(Record(TViewType::ReceivePayment, kToday), [](auto& r) { r.unlisted = true; }));
    const ULONG shown = AddTransaction(Record(TViewType::ReceivePayment, kToday));
    const auto rows = LoadAll(kInvoices);
    ASSERT_THAT(rows, SizeIs(1));
    EXPECT_EQ(rows[0].at("TransactionId"), std::to_string(shown));
}

TEST_F(BatchDeleteLoader, WithoutAResultSetItSaysSoAndReadsNothing)
{
    OpenCompany();
    AddTransaction(Record(TViewType::Invoice, kToday));
    // Set before the loader is made, so it applies whether the query object is asked for on
    // creation or during the fetch. The failure ends in an empty text and a logged error, not in
    // an exception.
    Fail("DQE::DQEFactory::GetDQECannedObject");
    const auto loader = LoaderOf(kInvoices);
    loader->FetchTransaction(10);
    EXPECT_EQ(loader->GetRowsXml(), "");
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("Batch Delete Transactions: m_pResultSet is NULL")));
}

TEST_F(BatchDeleteLoader, EachFamilyReadsItsOwnQuery)
{
    OpenCompany();
    // The purchase order belongs to none of the four kinds. Since each kind below must give
    // exactly one row, it would be noticed in whichever list it slipped into.
    for (const TViewType type :
         {TViewType::Invoice, TViewType::Check, TViewType::Bill, TViewType::SalesOrder, TViewType::PurchaseOrder})
        AddTransaction(Record(type, kToday));
    for (const auto& [kind, view] : {std::pair(kInvoices, "Invoice"), std::pair(kChecks, "Check"),
                                     std::pair(kBills, "Bill"), std::pair(kSalesOrders, "Sales Order")})
    {
        const auto rows = LoadAll(kind);
        ASSERT_THAT(rows, SizeIs(1)) << view;
        EXPECT_EQ(rows[0].at("MorvTransactionView"), view);
    }
}

// With the books closed through 1 March, the check of 2 March stays free and the paycheck of the
// 1st is blocked for two reasons. The link adds a word, so the sweep passes through linked, free
// and blocked rows.
void ChecksAndAPaycheck()
{
    OpenCompany();
    SetPref("CurrentClosingDate", "2024-03-01");
    const ULONG check = AddTransaction(Record(TViewType::Check, {2024, 3, 2}));
    LinkTransactions(check, AddTransaction(Record(TViewType::Bill, {2024, 3, 1})), BillPaymentCheck);
    AddTransaction(Record(TViewType::Paycheck, {2024, 3, 1}));
}

void PageThroughChecks()
{
    const auto loader = LoaderOf(kChecks);
    // Relies on a new loader reporting more rows before its first fetch, or the loop would never
    // start. As a page holds one row more than its limit, a limit of 0 still moves forward, and
    // taking the text each time empties the loader for the next page.
    while (loader->HasMoreRows())
    {
        loader->FetchTransaction(0);
        loader->GetRowsXml();
    }
}

} // namespace

// Paging through two checks repeats the fetch, so faults can also strike after a page has already
// been read.
FAULT_SWEEP(BatchDeleteLoader,
            {.name = "PageThrough", .arrange = ChecksAndAPaycheck, .act = PageThroughChecks, .mayThrow = true});
