#include "platform/host/XmlToolsLib/CMorvXMLBuilder.h"
#include "src/trackers/expense/ExpenseTrackerDataLoader.h"
#include "standin/control/Approvals.h"
#include "standin/control/Company.h"
#include "standin/control/DataPermissions.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

#include <set>

namespace {

using enum TViewType;

// The stand-in's clock stands at 15 March 2024.
constexpr DateType32 kToday{2024, 3, 15};

// Gives each test a fresh company with one vendor, so transactions are numbered from 1 in the
// order they are added. The tests rely on this when they compare ids.
class ExpenseTrackerLoader : public HostTest
{
protected:
    ExpenseTrackerLoader()
    {
        OpenCompany();
        vendor = AddVendor(EscapedContact());
    }

    int vendor = 0;
};

// Makes a new loader for each call, so no paging position carries over and the approval statuses
// are read afresh if no other loader is alive. The default limit lies well above the number of
// rows that any test here stores.
template <class Loader>
std::vector<XmlRow> Fetch(int maxRows = 100)
{
    Loader loader;
    loader.FetchTransaction(maxRows);
    return RowsOf(loader.GetRowsXml(), L"MorvAllTxnData");
}

Texts IdsOf(const std::vector<XmlRow>& rows)
{
    Texts ids;
    for (const XmlRow& row : rows)
        ids.push_back(row.count("TransactionId") ? row.at("TransactionId") : "<none>");
    return ids;
}

// The expected texts. The defaults fit a transaction that isn't overdue and whose balance equals
// its amount: the test sets Sum(1000), which reads "10.00".
struct Shown
{
    const char* view;
    const char* status;
    const char* aging = "";
    const char* balanceDue = "10.00";
};

struct Case
{
    const char* what;
    TransactionRecord record;
    Shown shown;
};

// The age counts days up to 15 March: due on the 14th gives 1, and a bill of the 12th without a
// due date gives 15 - 12 = 3. A bill due today is still open and has no age. Only the paid bill
// payment brings the balance to "0"; the paid check, charge and card credit keep their amount. A
// card bill payment has the status "Paid" even when its record isn't marked so.
const Case kCases[] = {
    {"a bill due yesterday is overdue by a day",
     {.type = Bill, .date = {2024, 3, 1}, .dueDate = {2024, 3, 14}},
     {"Bill", "Overdue", "1"}},
    {"a bill due today is open", {.type = Bill, .date = {2024, 3, 1}, .dueDate = kToday}, {"Bill", "Open"}},
    {"a bill without due date ages from its date", {.type = Bill, .date = {2024, 3, 12}}, {"Bill", "Overdue", "3"}},
    {"a paid check bill payment owes nothing",
     {.type = BillPaymentCheck, .date = kToday, .paid = true},
     {"Bill Pmt-Check", "Paid", "", "0"}},
    {"an unpaid card bill payment shows its amount",
     {.type = BillPaymentCreditCard, .date = kToday, .openBalance = Sum(0)},
     {"Bill Pmt-CCard", "Paid"}},
    {"a credit without balance shows its amount",
     {.type = VendorCredit, .date = kToday, .openBalance = Sum(0)},
     {"Credit", "Open"}},
    {"an item receipt with part of it open",
     {.type = ItemReceipt, .date = kToday, .openBalance = Sum(250)},
     {"Item Receipt", "Open", "", "2.50"}},
    {"a check", {.type = Check, .date = kToday, .paid = true}, {"Check", "Paid"}},
    {"a card charge", {.type = CreditCardCharge, .date = kToday, .paid = true}, {"CC Charge", "Paid"}},
    {"a card credit", {.type = APCreditCardRefund, .date = kToday, .paid = true}, {"CC Credit", "Paid"}},
};

class ExpenseRows : public ExpenseTrackerLoader, public testing::WithParamInterface<Case>
{
};

// Has to stay beside Case in this namespace, where GoogleTest looks it up to name a failing case.
void PrintTo(const Case& item, std::ostream* out)
{
    *out << item.what;
}

TEST_P(ExpenseRows, ShowViewStatusAgeAndBalance)
{
    const Case& item = GetParam();
    // The table is constant and knows no vendor number, so name and amount are filled into a copy.
    TransactionRecord record = item.record;
    record.name = vendor;
    record.amount = Sum(1000);
    AddTransaction(record);
    // Bills, credits and item receipts come from BillsLoader, the other types in the table from
    // PaidBillsLoader. A new case of another type has to be sorted in here, or its row is sought
    // in the wrong loader.
    const bool open = record.type == Bill || record.type == VendorCredit || record.type == ItemReceipt;
    const auto rows = open ? Fetch<BillsLoader>() : Fetch<PaidBillsLoader>();
    ASSERT_THAT(rows, SizeIs(1));
    EXPECT_EQ(rows[0].at("MorvTransactionView"), item.shown.view);
    EXPECT_EQ(rows[0].at("MorvStatus"), item.shown.status);
    EXPECT_EQ(rows[0].at("Aging"), item.shown.aging);
    EXPECT_EQ(rows[0].at("BalanceDue"), item.shown.balanceDue);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpenseRows, testing::ValuesIn(kCases));

// Looks at one full row twice: by the order of its elements, and by their values.
TEST_F(ExpenseTrackerLoader, ARowCarriesItsFieldsInTheWindowsOrder)
{
    AddTransaction({.type = Bill,
                    .date = {2024, 3, 1},
                    .dueDate = {2024, 3, 31},
                    .number = "A&B<1>-and-a-very-long-tail",
                    .name = vendor,
                    .amount = Sum(12050),
                    .openBalance = Sum(2050),
                    .memo = "caf\xE9 <au> lait & co",
                    .pending = true,
                    .targetId = 77});
    BillsLoader loader;
    loader.FetchTransaction(10);
    // Taken once and kept as a string, because a second GetRowsXml without a new fetch would
    // return nothing and both checks need the text.
    const std::string xml(loader.GetRowsXml());
    EXPECT_THAT(ElementNamesOf(xml, L"MorvAllTxnData"),
                ElementsAre("Paid", "MorvTransactionView", "Aging", "MorvStatus", "MorvTransactionDate", "MorvDueDate",
                            "MorvName", "MorvAmount", "BalanceDue", "DocNum", "MorvNoPost", "TransactionId", "Memo",
                            "PhoneNumber", "EmailId", "TargetId", "SentStatus"));
    // DocNum is cut to 20 characters, so "A&B<1>-and-a-very-long-tail" ends at "lo". The ampersand
    // and brackets count as one character each, so the cut is made on the plain text and not on
    // the escaped one. The pending flag shows up as MorvNoPost, and an empty SentStatus is still
    // written.
    EXPECT_THAT(RowsOf(xml, L"MorvAllTxnData"), ElementsAre(XmlRow{{"Paid", "false"},
                                                                   {"MorvTransactionView", "Bill"},
                                                                   {"Aging", ""},
                                                                   {"MorvStatus", "Open"},
                                                                   {"MorvTransactionDate", "03/01/2024"},
                                                                   {"MorvDueDate", "03/31/2024"},
                                                                   {"MorvName", "Zo\xEB & <Fils>"},
                                                                   {"MorvAmount", "120.50"},
                                                                   {"BalanceDue", "20.50"},
                                                                   {"DocNum", "A&B<1>-and-a-very-lo"},
                                                                   {"MorvNoPost", "true"},
                                                                   {"TransactionId", "1"},
                                                                   {"Memo", "caf\xE9 <au> lait & co"},
                                                                   {"PhoneNumber", "555-0100"},
                                                                   {"EmailId", "z@example.com"},
                                                                   {"TargetId", "77"},
                                                                   {"SentStatus", ""}}));
    // A bill payment names its status before its view; a row without a date ends after it.
    AddTransaction({.type = BillPaymentCheck, .date = NullDate, .name = vendor, .paid = true});
    // The bill payment is no open bill, so it takes the other loader to fetch it.
    PaidBillsLoader paid;
    paid.FetchTransaction(10);
    EXPECT_THAT(ElementNamesOf(paid.GetRowsXml(), L"MorvAllTxnData"),
                ElementsAre("Paid", "MorvStatus", "MorvTransactionView", "Aging", "MorvTransactionDate"));
}

TEST_F(ExpenseTrackerLoader, RowsKeptOutOfListsOrHiddenByPermissionsAreLeftOut)
{
    const int hidden = AddVendor({.name = "Hidden"});
    // Bill 1 is inactive, bill 2 belongs to the hidden vendor, and bill 3 is the one that must
    // remain.
    AddTransaction({.type = Bill, .date = kToday, .name = vendor, .inactive = true});
    AddTransaction({.type = Bill, .date = kToday, .name = hidden});
    AddTransaction({.type = Bill, .date = kToday, .name = vendor});
    The<DataPermissions>().applicable = true;
    The<DataPermissions>().hidden.insert({2, hidden});
    EXPECT_THAT(IdsOf(Fetch<BillsLoader>()), ElementsAre("3"));
    // When permissions apply but their engine is missing, no row is shown, not even bill 3. The
    // loader holds rows back when it can't tell who may see them.
    The<DataPermissions>().engine = false;
    EXPECT_THAT(Fetch<BillsLoader>(), IsEmpty());
    // With permissions out of play the hidden vendor's bill returns. Bill 1 stays away, as being
    // inactive has nothing to do with permissions.
    The<DataPermissions>().applicable = false;
    EXPECT_THAT(IdsOf(Fetch<BillsLoader>()), ElementsAre("2", "3"));
}

// Seven bills with a limit of 2 come in pages of three, three and one. The row past the limit
// belongs to the page that read it, so the next page starts behind it and repeats nothing.
TEST_F(ExpenseTrackerLoader, APageHoldsOneRowMoreThanItsLimitAndTheNextGoesOn)
{
    for (int bill = 0; bill < 7; ++bill)
        AddTransaction({.type = Bill, .date = kToday, .name = vendor});
    BillsLoader loader;
    loader.FetchTransaction(2);
    EXPECT_THAT(IdsOf(RowsOf(loader.GetRowsXml(), L"MorvAllTxnData")), ElementsAre("1", "2", "3"));
    // The rows were handed out by the call before, and asking again without a fetch must not
    // deliver them twice.
    EXPECT_EQ(loader.GetRowsXml(), "");
    loader.FetchTransaction(2);
    EXPECT_THAT(IdsOf(RowsOf(loader.GetRowsXml(), L"MorvAllTxnData")), ElementsAre("4", "5", "6"));
    // Six of the seven rows are out by now, so one more fetch is worth making. After it the answer
    // turns to false.
    EXPECT_TRUE(loader.HasMoreRows());
    loader.FetchTransaction(2);
    EXPECT_THAT(IdsOf(RowsOf(loader.GetRowsXml(), L"MorvAllTxnData")), ElementsAre("7"));
    EXPECT_FALSE(loader.HasMoreRows());
}

TEST_F(ExpenseTrackerLoader, AFailedFetchHandsOutNoRowsOfAnEarlierOne)
{
    for (int bill = 0; bill < 4; ++bill)
        AddTransaction({.type = Bill, .date = kToday, .name = vendor});
    BillsLoader loader;
    // The four rows of this fetch are deliberately not collected. They are still waiting in the
    // loader when the next fetch fails, and must not be handed out as its result.
    loader.FetchTransaction(10);
    // The rows run out, so the next fetch runs the query again, and that throws.
    Fail("DQE::DQEFactory::GetDQECannedObject", Fault::Exception);
    loader.FetchTransaction(10);
    EXPECT_EQ(loader.GetRowsXml(), "");
    EXPECT_THAT(LoggedErrors(),
                Contains(HasSubstr("ExpenseTrackerDataLoader::FetchTransaction - Unable to fetch transaction")));

    ClearFaults();
    PaidBillsLoader failing;
    Fail("DQE::DQECanned::Run");
    failing.FetchTransaction(10);
    EXPECT_EQ(failing.GetRowsXml(), "");
}

// Purchase orders 1 and 3 wait for an approval; the engine lists them in no particular order.
class ApprovedOrders : public ExpenseTrackerLoader
{
protected:
    // Set up before any loader exists, since making a loader is what reads the approval statuses.
    ApprovedOrders()
    {
        for (int order = 0; order < 3; ++order)
            AddTransaction({.type = PurchaseOrder, .date = kToday, .name = vendor});
        The<TransactionApprovals>().applicable = true;
        The<TransactionApprovals>().pending[PurchaseOrder] = {3, 1};
    }
};

TEST_F(ApprovedOrders, OrdersAwaitingApprovalAreMissingFromTheQueryButNotFromTheTransactionList)
{
    // The query leaves out orders 1 and 3, which await approval, so order 2 remains. With -1 the
    // rows come from the transaction list, where the approval filter doesn't apply and all three
    // appear.
    EXPECT_THAT(IdsOf(Fetch<PurchaseOrderLoader>()), ElementsAre("2"));
    EXPECT_THAT(IdsOf(Fetch<PurchaseOrderLoader>(-1)), ElementsAre("1", "2", "3"));
}

TEST_F(ApprovedOrders, WithoutApprovalsEveryOrderIsListed)
{
    // Each call makes and drops its own loader, so the flags changed between the calls take
    // effect.
    const auto listed = [] { return IdsOf(Fetch<PurchaseOrderLoader>()); };
    The<TransactionApprovals>().disabledInDCE = true;
    EXPECT_THAT(listed(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(Logged(), Contains(HasSubstr("APPROVALS SkipApprovals is true for ExpenseTrackerDataLoader.cpp:")));
    EXPECT_THAT(Logged(), Contains(HasSubstr("inside ExpenseTrackerDataLoader::getApprovalStatus")));

    // Switched back, so that the next full list is owed to the SDK client in server mode and not
    // to this flag.
    The<TransactionApprovals>().disabledInDCE = false;
    The<CompanyState>().servingSdkClient = true;
    The<CompanyState>().serverMode = true;
    EXPECT_THAT(listed(), ElementsAre("1", "2", "3"));
    EXPECT_THAT(Logged(), Contains(HasSubstr("APPROVALS Inside ExpenseTrackerDataLoader::getApprovalStatus, Blocking "
                                             "SDK users to edit the transaction:17 under draft")));

    The<TransactionApprovals>().applicable = false;
    EXPECT_THAT(listed(), ElementsAre("1", "2", "3"));
}

// Two loaders alive at once share one reading of the statuses, hence a single call to the adapter.
TEST_F(ApprovedOrders, TheApprovalStatusesAreReadOnceWhileALoaderLives)
{
    PurchaseOrderLoader first;
    BillsLoader second;
    EXPECT_EQ(CallCount("ApprovalsDataLayerAdapter::GetTxnsApprovalStatus"), 1u);
    // The lookup is a free function that uses the shared statuses, so it is asked while the
    // loaders are still alive. Order 3 is pending, and 0 is not the number of any order.
    EXPECT_TRUE(IsPurchaseOrderAwaitingApproval(3));
    EXPECT_FALSE(IsPurchaseOrderAwaitingApproval(0));
}

// Of five transactions one may show. The second belongs to a hidden vendor, the third was closed
// by hand, the fourth is inactive and the fifth is a bill.
TEST_F(ExpenseTrackerLoader, TheTransactionListIsWholeInEveryFetchAndHidesWhatPermissionsHide)
{
    const int hidden = AddVendor({.name = "Hidden"});
    AddTransaction({.type = PurchaseOrder, .date = kToday, .name = vendor, .amount = Sum(500), .targetId = 40});
    AddTransaction({.type = PurchaseOrder, .date = kToday, .name = hidden});
    AddTransaction({.type = PurchaseOrder, .date = kToday, .name = vendor, .manuallyClosed = true});
    AddTransaction({.type = PurchaseOrder, .date = NullDate, .name = vendor, .inactive = true});
    AddTransaction({.type = Bill, .date = kToday, .name = vendor});
    The<DataPermissions>().applicable = true;
    The<DataPermissions>().hidden.insert({2, hidden});

    PurchaseOrderLoader loader;
    loader.SetLimitRows(true);
    // Unlike the paged query, the transaction list starts over with each fetch, so the second
    // round must bring the same row again and not an empty page.
    for (int fetch = 0; fetch < 2; ++fetch)
    {
        loader.FetchTransaction(-1);
        const auto rows = RowsOf(loader.GetRowsXml(), L"MorvAllTxnData");
        ASSERT_THAT(rows, SizeIs(1));
        EXPECT_EQ(rows[0].at("MorvTransactionView"), "Purchase Order");
        EXPECT_EQ(rows[0].at("TargetId"), "40");
        EXPECT_EQ(rows[0].at("MorvAmount"), "5.00");
        EXPECT_EQ(rows[0].at("BalanceDue"), "5.00");
    }
    // One close for each of the two fetches, so no list stays open between them.
    EXPECT_EQ(CallCount("CloseTxList"), 2u);
}

// Reading the transaction list needs criteria first and then the list itself. Each step is made to
// fail in turn, on the same loader, and either failure must end with no rows.
TEST_F(ExpenseTrackerLoader, AListThatCannotBeMadeLeavesNoRows)
{
    AddTransaction({.type = PurchaseOrder, .date = kToday, .name = vendor});
    PurchaseOrderLoader loader;
    Fail("GetTCrit");
    loader.FetchTransaction(-1);
    EXPECT_EQ(loader.GetRowsXml(), "");
    EXPECT_THAT(LoggedErrors(),
                Contains(HasSubstr("Unable to initialize Tcrit for Purchase Orders txList  in Bill Tracker")));
    // Lifts the first fault, so that the second fetch gets past the criteria and fails at
    // CreateTxList.
    ClearFaults();
    Fail("CreateTxList");
    loader.FetchTransaction(-1);
    EXPECT_EQ(loader.GetRowsXml(), "");
}

// Both methods must put up with a null row. They write to the same builder, so its empty buffer at
// the end speaks for the two of them.
TEST_F(ExpenseTrackerLoader, ANullRowAddsNothing)
{
    BillsLoader loader;
    CMorvXMLBuilder xml;
    loader.PushTransactionToList(nullptr, xml);
    loader.FillXML(nullptr, xml);
    EXPECT_EQ(xml.GetBuffer().GetBufferSize(), 0);
}

// Prepares the sweep without the fixture. The bill becomes transaction 1, the order 2 and the
// payment 3, so the pending number 2 means the purchase order.
void AFewBillsAndOrders()
{
    OpenCompany();
    const int vendor = AddVendor({.name = "Ada"});
    AddTransaction({.type = Bill, .date = {2024, 3, 1}, .name = vendor});
    AddTransaction({.type = PurchaseOrder, .date = {2024, 3, 2}, .name = vendor});
    AddTransaction({.type = BillPaymentCheck, .date = {2024, 3, 3}, .name = vendor, .paid = true});
    The<TransactionApprovals>().applicable = true;
    The<TransactionApprovals>().pending[PurchaseOrder] = {2};
}

// Takes the order loader through the transaction list first, then pages all three loaders to their
// end. They live side by side and so share the approval statuses.
void PageThroughEveryList()
{
    PurchaseOrderLoader orders;
    orders.FetchTransaction(-1);
    orders.GetRowsXml();
    BillsLoader bills;
    PaidBillsLoader paid;
    // The casts give the three pointers one common type, without which the braced list couldn't be
    // deduced.
    for (AbstractMoneyBarDataLoader* loader :
         {static_cast<AbstractMoneyBarDataLoader*>(&orders), static_cast<AbstractMoneyBarDataLoader*>(&bills),
          static_cast<AbstractMoneyBarDataLoader*>(&paid)})
        while (loader->HasMoreRows())
        {
            // As a page holds one row more than its limit, 0 asks for single rows and so for as
            // many fetches as possible. The loop relies on a loader reporting no more rows in the
            // end, also when a fetch fails without throwing.
            loader->FetchTransaction(0);
            loader->GetRowsXml();
        }
}

} // namespace

// Needs no tidy step: the loaders are locals of PageThroughEveryList and are destroyed when it
// returns or throws.
FAULT_SWEEP(ExpenseTrackerLoader,
            {.name = "PageThrough", .arrange = AFewBillsAndOrders, .act = PageThroughEveryList, .mayThrow = true});
