#include "src/trackers/moneybar/MoneyBarDataMgr.h"
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/DataPermissions.h"
#include "standin/control/Lists.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/Transactions.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

using enum TViewType;
using Change = MoneyBar::Change;

class MoneyBarChanges : public HostTest
{
protected:
    MoneyBarChanges()
    {
        OpenCompany();
        customer = AddCustomer(EscapedContact());
        The<MoneyBar>().running = true;
        MoneyBarDataMgr::InitDataChangeListener();
    }
    ~MoneyBarChanges() override { MoneyBarDataMgr::TerminateDataChangeListener(); }

    int customer = 0;
};

struct RowCase
{
    const char* what;
    TransactionRecord record;
    std::map<std::string, std::string> shown; // the fields that must read so; "-" for a field that is not set
};

// The host's date and the machine's stand at 15 March 2024.
const RowCase kRowCases[] = {
    {"an invoice due yesterday with an open balance",
     {.type = Invoice, .date = {2024, 3, 1}, .dueDate = {2024, 3, 14}, .amount = Sum(12000), .openBalance = Sum(2050)},
     {{"Type", "Invoice"},
      {"Status", "Overdue"},
      {"Aging", "1"},
      {"AmountDue", "20.50"},
      {"Total", "120.00"},
      {"Paid", "false"}}},
    {"a paid invoice still ages, and owes its total",
     {.type = Invoice, .date = {2024, 3, 1}, .dueDate = {2024, 3, 10}, .amount = Sum(5000), .paid = true},
     {{"Status", "Overdue"}, {"Aging", "5"}, {"AmountDue", "50.00"}, {"Paid", "true"}}},
    {"an invoice without due date never ages",
     {.type = Invoice, .date = {2024, 1, 1}, .amount = Sum(5000)},
     {{"Status", "Open"}, {"Aging", ""}}},
    {"a statement charge without due date ages from its date",
     {.type = StatementCharge, .date = {2024, 3, 10}, .amount = Sum(5000)},
     {{"Type", "Stmt Charge"}, {"Status", "Overdue"}, {"Aging", "5"}}},
    {"a credit memo due tomorrow",
     {.type = CreditMemo, .date = {2024, 3, 1}, .dueDate = {2024, 3, 16}, .amount = Sum(5000)},
     {{"Type", "Credit Memo"}, {"Status", "Open"}, {"Aging", ""}}},
    {"a paid payment owes nothing",
     {.type = ReceivePayment, .date = {2024, 3, 1}, .amount = Sum(5000), .paid = true},
     {{"Type", "Payment"}, {"Status", "Paid"}, {"Paid", "true"}, {"AmountDue", "0"}}},
    {"an unused payment is paid too, and owes its total",
     {.type = ReceivePayment, .date = {2024, 3, 1}, .amount = Sum(5000), .openBalance = Sum(0)},
     {{"Status", "Paid"}, {"Paid", "false"}, {"AmountDue", "50.00"}}},
    {"a sales receipt has no paid text",
     {.type = SalesReceipt, .date = {2024, 3, 1}, .amount = Sum(5000)},
     {{"Type", "Sales Receipt"}, {"Status", "Paid"}, {"Paid", "-"}}},
    {"an inactive estimate",
     {.type = Estimate, .date = {2024, 3, 1}, .amount = Sum(5000), .inactive = true},
     {{"Type", "Estimate"}, {"Status", "Open"}, {"IsActive", "false"}}},
    {"an invoiced sales order",
     {.type = SalesOrder, .date = {2024, 3, 1}, .amount = Sum(5000), .invoiced = true},
     {{"Type", "Sales Order"}, {"IsInvoiced", "true"}}},
    {"the common fields",
     {.type = Invoice,
      .date = {2024, 3, 1},
      .dueDate = {2024, 3, 31},
      .number = "A&B<1>",
      .amount = Sum(5000),
      .memo = "caf\xE9 & <co>",
      .pending = true},
     {{"Num", "A&B<1>"},
      {"Name", "Zo\xEB & <Fils>"},
      {"PhoneNumber", "555-0100"},
      {"EmailId", "z@example.com"},
      {"Date", "03/01/2024"},
      {"DueDate", "03/31/2024"},
      {"Memo", "caf\xE9 & <co>"},
      {"NoPost", "1"},
      {"IsAccntRecievable", "false"},
      {"SentStatus", "-"}}},
    {"a form sent by e-mail shows its day",
     {.type = Invoice, .date = {2024, 3, 1}, .amount = Sum(5000), .emailed = static_cast<ULONG>(NoonOf({2024, 3, 5}))},
     {{"SentStatus", "03/05/2024"}}},
    {"a form waiting to be sent",
     {.type = Invoice, .date = {2024, 3, 1}, .amount = Sum(5000), .toBeEmailed = true},
     {{"SentStatus", "Pending"}}},
};

class ChangedRows : public MoneyBarChanges, public testing::WithParamInterface<RowCase>
{
};

void PrintTo(const RowCase& item, std::ostream* out)
{
    *out << item.what;
}

TEST_P(ChangedRows, ShowTheTransactionAsTheWindowListsIt)
{
    TransactionRecord record = GetParam().record;
    record.name = customer;
    const ULONG recNum = SaveTransaction(record);
    ChangeTransaction(recNum, [](TransactionRecord&) {});

    const auto& changes = The<MoneyBar>().rowChanges;
    ASSERT_THAT(changes, SizeIs(2));
    EXPECT_EQ(changes[0].change, Change::Added);
    EXPECT_EQ(changes[1].change, Change::Updated);
    const auto fields = NarrowFields(changes[1].fields);
    EXPECT_EQ(fields.at("TransId"), std::to_string(recNum));
    ExpectFields(fields, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangedRows, testing::ValuesIn(kRowCases));

TEST_F(MoneyBarChanges, AJournalEntryShowsItsReceivableLine)
{
    const int receivable = AddAccount({.name = "Receivables", .type = AccntTypeType::AccountsReceivable});
    const int bank = AddAccount({.name = "Bank", .type = AccntTypeType::Bank});
    SaveTransaction({.type = GeneralJournal,
                     .date = {2024, 3, 1},
                     .lines = {{.account = bank, .amount = Sum(-700)},
                               {.name = customer, .account = receivable, .amount = Sum(700)}}});
    SaveTransaction({.type = GeneralJournal, .date = {2024, 3, 2}, .lines = {{.account = bank, .amount = Sum(300)}}});

    const auto& changes = The<MoneyBar>().rowChanges;
    ASSERT_THAT(changes, SizeIs(2));
    const auto withLine = NarrowFields(changes[0].fields);
    EXPECT_EQ(withLine.at("Type"), "General Journal");
    EXPECT_EQ(withLine.at("IsAccntRecievable"), "true");
    EXPECT_EQ(withLine.at("Name"), "Zo\xEB & <Fils>");
    EXPECT_EQ(withLine.at("Total"), "7.00");
    const auto without = NarrowFields(changes[1].fields);
    EXPECT_EQ(without.at("IsAccntRecievable"), "false");
    EXPECT_EQ(without.at("Name"), "");
}

TEST_F(MoneyBarChanges, OnlyIncomeTransactionsOfARunningWindowAreSent)
{
    SaveTransaction({.type = Bill, .date = {2024, 3, 1}, .name = customer});
    The<MoneyBar>().running = false;
    SaveTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer});
    EXPECT_THAT(The<MoneyBar>().rowChanges, IsEmpty());
}

TEST_F(MoneyBarChanges, ATransactionAboutToBeDeletedLeavesTheView)
{
    const ULONG recNum = AddTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer});
    DeleteTransaction(recNum);
    const auto& changes = The<MoneyBar>().rowChanges;
    ASSERT_THAT(changes, Not(IsEmpty()));
    EXPECT_EQ(changes[0].change, Change::Deleted);
    EXPECT_EQ(NarrowFields(changes[0].fields).at("TransId"), std::to_string(recNum));
}

TEST_F(MoneyBarChanges, ARowTheUserMayNotSeeIsNeverAddedAndLeavesOnChange)
{
    The<DataPermissions>().applicable = true;
    The<DataPermissions>().hidden.insert({2, customer});
    const ULONG recNum = SaveTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer});
    EXPECT_THAT(The<MoneyBar>().rowChanges, IsEmpty());
    ChangeTransaction(recNum, [](TransactionRecord& txn) { txn.memo = "later"; });
    ASSERT_THAT(The<MoneyBar>().rowChanges, SizeIs(1));
    EXPECT_EQ(The<MoneyBar>().rowChanges[0].change, Change::Deleted);
}

TEST_F(MoneyBarChanges, AnIndirectChangeWithoutTheTransactionOpensIt)
{
    const ULONG recNum = AddTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer, .toBeEmailed = true});
    Send(CNotifyDataTransChanged{TransChangedNotifyMsg::ModifiedIndirectly, nullptr, 9999, Invoice});
    EXPECT_THAT(The<MoneyBar>().rowChanges, IsEmpty());

    Send(CNotifyDataTransChanged{TransChangedNotifyMsg::ModifiedIndirectly, nullptr, recNum, Invoice});
    ASSERT_THAT(The<MoneyBar>().rowChanges, SizeIs(1));
    const auto fields = NarrowFields(The<MoneyBar>().rowChanges[0].fields);
    EXPECT_EQ(fields.at("TransId"), std::to_string(recNum));
    // Without the notice's own transaction, nothing is said of its forms.
    EXPECT_FALSE(fields.contains("SentStatus"));
}

TEST_F(MoneyBarChanges, AnExcludedPaymentLeavesTheView)
{
    const ULONG recNum =
        SaveTransaction({.type = ReceivePayment, .date = {2024, 3, 1}, .name = customer, .unlisted = true});
    const auto& changes = The<MoneyBar>().rowChanges;
    ASSERT_THAT(changes, SizeIs(1));
    EXPECT_EQ(changes[0].change, Change::Deleted);
    EXPECT_EQ(NarrowFields(changes[0].fields).at("TransId"), std::to_string(recNum));
}

struct CustomerCase
{
    EdListMessage message;
    std::uint8_t flags[4]; // first to fourth, in the notice's order
    int action;            // 0: none
};

TEST_F(MoneyBarChanges, ACustomerChangeGoesToTheWindowWithItsActionCode)
{
    using enum EdListMessage;
    const CustomerCase cases[] = {
        {Deleted, {0, 1, 0, 0}, 1}, {Deleted, {1, 0, 1, 1}, 0}, {Changed, {0, 1, 0, 0}, 1},
        {Changed, {1, 0, 1, 1}, 1}, {Changed, {0, 0, 1, 1}, 2}, {Changed, {0, 0, 0, 0}, 3},
        {Changed, {1, 0, 0, 1}, 0}, {Changed, {2, 0, 1, 1}, 0}, {Merged, {0, 1, 0, 0}, 0},
    };
    const CName element(customer);
    for (const CustomerCase& item : cases)
    {
        The<MoneyBar>().customerChanges.clear();
        Send(CNotifyDataEdListElementForUI{item.message, EdListTypeToList(EdListTypeType::Names), item.flags[0],
                                           item.flags[1], item.flags[2], item.flags[3], &element});
        const auto& changes = The<MoneyBar>().customerChanges;
        const std::string what = std::to_string(static_cast<int>(item.message)) + " " + std::to_string(item.flags[0]) +
                                 std::to_string(item.flags[1]) + std::to_string(item.flags[2]) +
                                 std::to_string(item.flags[3]);
        if (!item.action)
        {
            EXPECT_THAT(changes, IsEmpty()) << what;
            continue;
        }
        ASSERT_THAT(changes, SizeIs(1)) << what;
        EXPECT_EQ(changes[0].action, item.action) << what;
        const auto records = RowsOf(AnsiFromWide(changes[0].xml), L"AllCustomerName");
        ASSERT_THAT(records, SizeIs(1));
        EXPECT_EQ(records[0].at("MorvCustomerName"), "Zo\xEB & <Fils>");
        EXPECT_EQ(records[0].at("RecNum"), std::to_string(customer));
    }
}

TEST_F(MoneyBarChanges, AVendorOrAnotherListSendsNoCustomer)
{
    const CName vendor(AddVendor({.name = "Acme"}));
    const CName element(customer);
    Send(CNotifyDataEdListElementForUI{EdListMessage::Changed, EdListTypeToList(EdListTypeType::Names), 0, 1, 0, 0,
                                       &vendor});
    Send(CNotifyDataEdListElementForUI{EdListMessage::Changed, EdListTypeToList(EdListTypeType::Items), 0, 1, 0, 0,
                                       &element});
    EXPECT_THAT(The<MoneyBar>().customerChanges, IsEmpty());
}

TEST_F(MoneyBarChanges, ClosingTheCompanyEndsTheWindowsNativeState)
{
    AddTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer});
    AddTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer});
    LoadTrackerTransactions(L"Invoice", true, 0, L"", L"", kIncomeTracker);
    ASSERT_TRUE(MoneyBarDataMgr::IsListening());
    Send<CNotifySystemClosingDataSaved>();
    EXPECT_FALSE(MoneyBarDataMgr::IsListening());
    // The holder went with it: the next request reads from the first row again.
    The<MoneyBar>().moneyBarData.clear();
    LoadTrackerTransactions(L"Invoice", true, 5, L"", L"", kIncomeTracker);
    EXPECT_THAT(RowsOf(The<MoneyBar>().moneyBarData.at(0), L"MorvAllTxnData"), SizeIs(2));
    ReleaseTrackerLoaders(kIncomeTracker);
}

TEST_F(MoneyBarChanges, OneListenerAtMost)
{
    // Listeners that live as long as the library hear the same notices; the fixture's own is listening already.
    const std::size_t others = ListenerCount<CNotifyDataTransChanged>() - 1;
    MoneyBarDataMgr::InitDataChangeListener();
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), others + 1);
    MoneyBarDataMgr::TerminateDataChangeListener();
    MoneyBarDataMgr::TerminateDataChangeListener();
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), others);
}

void ChangeIncome()
{
    const int customer = AddCustomer({.name = "Ada"});
    const ULONG recNum = SaveTransaction(
        {.type = Invoice, .date = {2024, 3, 1}, .name = customer, .emailed = static_cast<ULONG>(NoonOf({2024, 3, 5}))});
    ChangeTransaction(recNum, [](TransactionRecord& txn) { txn.memo = "later"; });
    const CName element(customer);
    Send(CNotifyDataEdListElementForUI{EdListMessage::Changed, EdListTypeToList(EdListTypeType::Names), 0, 1, 0, 0,
                                       &element});
    DeleteTransaction(recNum);
}

FAULT_SWEEP(MoneyBarChanges, {.name = "Follow",
                              .arrange =
                                  [] {
                                      OpenCompany();
                                      The<MoneyBar>().running = true;
                                      MoneyBarDataMgr::InitDataChangeListener();
                                  },
                              .act = ChangeIncome,
                              .tidy = MoneyBarDataMgr::TerminateDataChangeListener,
                              .mayThrow = true});

} // namespace
