#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/interop/BatchDeleteTransaction.h"
#include "src/trackers/batchdelete/BatchDeleteTransactionDataMgr.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "src/trackers/moneybar/MoneyBarDataMgr.h"
#include "standin/control/BatchDelete.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

using enum TViewType;
using Change = BatchDeleteTransactions::Change;

class BatchDeleteChanges : public HostTest
{
protected:
    BatchDeleteChanges()
    {
        OpenCompany();
        customer = AddCustomer(EscapedContact());
        The<BatchDeleteTransactions>().running = true;
        BatchDeleteTransactionDataMgr::InitDataChangeListener();
    }
    ~BatchDeleteChanges() override { BatchDeleteTransactionDataMgr::TerminateDataChangeListener(); }

    const std::vector<BatchDeleteTransactions::RowChange>& Changes()
    {
        return The<BatchDeleteTransactions>().rowChanges;
    }

    int customer = 0;
};

struct RowCase
{
    const char* what;
    TransactionRecord record;
    XmlRow shown; // "-" for a field that is not set
};

// The host's date stands at 15 March 2024.
const RowCase kRowCases[] = {
    {"an overdue unpaid invoice ages in days",
     {.type = Invoice, .date = {2024, 3, 1}, .dueDate = {2024, 3, 10}, .amount = Sum(12000), .openBalance = Sum(2050)},
     {{"Type", "Invoice"},
      {"Status", "Overdue"},
      {"Aging", "5"},
      {"Paid", "false"},
      {"Total", "120.00"},
      {"AmountDue", "20.50"}}},
    {"an overdue invoice marked no-post stays pending",
     {.type = Invoice, .date = {2024, 3, 1}, .dueDate = {2024, 3, 10}, .amount = Sum(5000), .pending = true},
     {{"Status", "Pending"}, {"Aging", "5"}}},
    {"an overdue paid invoice is paid, and owes its total",
     {.type = Invoice, .date = {2024, 3, 1}, .dueDate = {2024, 3, 10}, .amount = Sum(5000), .paid = true},
     {{"Status", "Paid"}, {"Aging", "5"}, {"Paid", "true"}, {"AmountDue", "50.00"}}},
    {"an invoice without due date never ages",
     {.type = Invoice, .date = {2024, 1, 1}, .amount = Sum(5000)},
     {{"Status", "Open"}, {"Aging", ""}}},
    {"a bill without a due date is open whatever its date",
     {.type = Bill, .date = {2023, 1, 1}, .amount = Sum(5000)},
     {{"Type", "Bill"}, {"Status", "Open"}, {"Aging", "-"}}},
    {"an overdue bill", {.type = Bill, .date = {2024, 3, 1}, .dueDate = {2024, 3, 14}}, {{"Status", "Overdue"}}},
    {"a paid bill", {.type = Bill, .date = {2024, 3, 1}, .dueDate = {2024, 3, 14}, .paid = true}, {{"Status", "Paid"}}},
    {"a cleared check shows its account",
     {.type = Check, .date = {2024, 3, 1}, .amount = Sum(5000), .cleared = ClearedState::Cleared},
     {{"Type", "Check"}, {"Status", "Cleared"}, {"Account", "Caf\xE9 & <Bank>"}}},
    {"a credit memo is told like a check",
     {.type = CreditMemo, .date = {2024, 3, 1}, .amount = Sum(5000)},
     {{"Type", "Credit Memo"}, {"Status", ""}, {"Account", "Caf\xE9 & <Bank>"}}},
    {"a sales order has no status",
     {.type = SalesOrder, .date = {2024, 3, 1}},
     {{"Type", "Sales Order"}, {"Status", "-"}}},
    {"an estimate gets neither type nor status",
     {.type = Estimate, .date = {2024, 3, 1}, .amount = Sum(5000)},
     {{"Type", "-"}, {"Status", "-"}, {"Total", "50.00"}}},
    {"a journal entry totals nothing", {.type = GeneralJournal, .date = {2024, 3, 1}}, {{"Total", "0.00"}}},
    {"a used payment owes nothing",
     {.type = ReceivePayment, .date = {2024, 3, 1}, .amount = Sum(5000), .paid = true},
     {{"AmountDue", "0"}, {"Total", "50.00"}}},
    {"a paycheck may not go",
     {.type = Paycheck, .date = {2024, 3, 1}, .amount = Sum(5000)},
     {{"Type", "Pay Check"},
      {"TransactionEnabled", "false"},
      {"GuardrailMsg", GuardRailLine("You can't delete or void payroll checks.")}}},
    {"a form waiting to be sent",
     {.type = Invoice, .date = {2024, 3, 1}, .amount = Sum(5000), .toBeEmailed = true},
     {{"SentStatus", "Pending"}}},
    {"the common fields",
     {.type = Invoice,
      .date = {2024, 3, 1},
      .dueDate = {2024, 3, 31},
      .number = "A&B<1>",
      .amount = Sum(5000),
      .memo = "caf\xE9 & <co>",
      .pending = true,
      .created = static_cast<ULONG>(NoonOf({2024, 2, 28})),
      .modified = static_cast<ULONG>(NoonOf({2024, 3, 2}))},
     {{"Num", "A&B<1>"},
      {"Name", "Zo\xEB & <Fils>"},
      {"PhoneNumber", "555-0100"},
      {"EmailId", "z@example.com"},
      {"Date", "03/01/2024"},
      {"DueDate", "03/31/2024"},
      {"CreationDate", "02/28/2024"},
      {"Memo", "caf\xE9 & <co>"},
      {"NoPost", "1"},
      {"IsAccntRecievable", "false"},
      {"LinkedTxns", ""},
      {"TransactionEnabled", "true"},
      {"GuardrailMsg", ""},
      {"SentStatus", "-"}}},
};

class BatchDeleteChangedRows : public BatchDeleteChanges, public testing::WithParamInterface<RowCase>
{
};

void PrintTo(const RowCase& item, std::ostream* out)
{
    *out << item.what;
}

TEST_P(BatchDeleteChangedRows, ShowTheTransactionAsTheWindowListsIt)
{
    TransactionRecord record = GetParam().record;
    record.name = customer;
    record.account = AddAccount({.name = "Caf\xE9 & <Bank>"});
    const ULONG recNum = SaveTransaction(record);
    ChangeTransaction(recNum, [](TransactionRecord&) {});

    ASSERT_THAT(Changes(), SizeIs(2));
    EXPECT_EQ(Changes()[0].change, Change::Added);
    EXPECT_EQ(Changes()[1].change, Change::Updated);
    const auto fields = NarrowFields(Changes()[1].fields);
    EXPECT_EQ(fields.at("TransId"), std::to_string(recNum));
    ExpectFields(fields, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchDeleteChangedRows, testing::ValuesIn(kRowCases));

TEST_F(BatchDeleteChanges, AnEstimateIsStillUpdatedAfterTheLogSaysItHasNoBuilder)
{
    SaveTransaction({.type = Estimate, .date = {2024, 3, 1}, .name = customer});
    EXPECT_THAT(LoggedErrors(),
                Contains(HasSubstr("Unhanded transaction type in BDT transaction notification handler")));
    EXPECT_THAT(Changes(), SizeIs(1));
}

TEST_F(BatchDeleteChanges, ADepositedPaymentIsBlockedAndALinkedInvoiceNamesItsPayment)
{
    const ULONG invoice = AddTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer, .amount = Sum(900)});
    const ULONG payment =
        AddTransaction({.type = ReceivePayment, .date = {2024, 3, 2}, .name = customer, .amount = Sum(900)});
    const ULONG deposit = AddTransaction({.type = Deposit, .date = {2024, 3, 3}, .amount = Sum(900)});
    LinkTransactions(invoice, payment, TxnLinkType::Payment, Sum(900));
    LinkTransactions(payment, deposit, TxnLinkType::Deposit);

    AnnounceTransaction(TransChangedNotifyMsg::Modified, payment);
    AnnounceTransaction(TransChangedNotifyMsg::Modified, invoice);
    ASSERT_THAT(Changes(), SizeIs(2));
    const auto paid = NarrowFields(Changes()[0].fields);
    EXPECT_EQ(paid.at("TransactionEnabled"), "false");
    EXPECT_EQ(
        paid.at("GuardrailMsg"),
        GuardRailLine("You can't delete or void this transaction, because you've already deposited this payment."));
    EXPECT_EQ(paid.at("LinkedTxns"), "PMT");
    const auto invoiced = NarrowFields(Changes()[1].fields);
    EXPECT_EQ(invoiced.at("LinkedTxns"), "PMT");
    EXPECT_EQ(invoiced.at("TransactionEnabled"), "true");
}

TEST_F(BatchDeleteChanges, TheGuardRailsOfTheBooksApplyAsTheyStandNow)
{
    SetPref("CurrentClosingDate", "2024-03-01");
    const ULONG check = AddTransaction({.type = Check, .date = {2024, 3, 1}, .name = customer, .directDeposit = true});
    AnnounceTransaction(TransChangedNotifyMsg::Modified, check);
    ASSERT_THAT(Changes(), SizeIs(1));
    EXPECT_EQ(NarrowFields(Changes()[0].fields).at("GuardrailMsg"),
              GuardRailLine("You can't delete or void this transaction, because it's in a closed period.") + "\r\n" +
                  GuardRailLine("You can't delete or void direct deposits."));
}

TEST_F(BatchDeleteChanges, WithoutItsTransactionOnlyAnIndirectChangeOpensIt)
{
    const ULONG recNum = AddTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer, .toBeEmailed = true});
    Send(CNotifyDataTransChanged{TransChangedNotifyMsg::Modified, nullptr, recNum, Invoice});
    EXPECT_THAT(Changes(), IsEmpty());
    // One that cannot be opened gives no row.
    Send(CNotifyDataTransChanged{TransChangedNotifyMsg::ModifiedIndirectly, nullptr, recNum + 100, Invoice});
    EXPECT_THAT(Changes(), IsEmpty());

    Send(CNotifyDataTransChanged{TransChangedNotifyMsg::ModifiedIndirectly, nullptr, recNum, Invoice});
    ASSERT_THAT(Changes(), SizeIs(1));
    EXPECT_EQ(Changes()[0].change, Change::Updated);
    const auto fields = NarrowFields(Changes()[0].fields);
    EXPECT_EQ(fields.at("TransId"), std::to_string(recNum));
    EXPECT_FALSE(fields.contains("SentStatus"));
}

TEST_F(BatchDeleteChanges, ATransactionThatCannotBeReadIsNotPushed)
{
    const ULONG recNum = AddTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer});
    Fail("CTransaction::Create");
    AnnounceTransaction(TransChangedNotifyMsg::Modified, recNum);
    ClearFaults();
    EXPECT_THAT(Changes(), IsEmpty());
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("Unable to create transaction object in BDT transaction "
                                                   "notification handler. Breaking!!")));
}

TEST_F(BatchDeleteChanges, ADeletionRemovesTheRowAndOtherTypesOrAClosedWindowSendNothing)
{
    SaveTransaction({.type = PurchaseOrder, .date = {2024, 3, 1}, .name = customer});
    EXPECT_THAT(Changes(), IsEmpty());

    const ULONG recNum = AddTransaction({.type = Bill, .date = {2024, 3, 1}, .name = customer});
    DeleteTransaction(recNum);
    ASSERT_THAT(Changes(), Not(IsEmpty()));
    EXPECT_EQ(Changes()[0].change, Change::Deleted);
    EXPECT_EQ(NarrowFields(Changes()[0].fields).at("TransId"), std::to_string(recNum));

    The<BatchDeleteTransactions>().rowChanges.clear();
    The<BatchDeleteTransactions>().running = false;
    SaveTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer});
    const CName element(customer);
    Send(CNotifyDataEdListElementForUI{EdListMessage::Changed, EdListTypeToList(EdListTypeType::Names), 0, 0, 1, 1,
                                       &element});
    EXPECT_THAT(Changes(), IsEmpty());
    EXPECT_THAT(The<BatchDeleteTransactions>().nameChanges, IsEmpty());
}

TEST_F(BatchDeleteChanges, ANameChangeGoesToTheWindowWithItsOperation)
{
    using enum EdListMessage;
    struct Notice
    {
        EdListMessage message;
        std::uint8_t isNew, isRestored, viewBefore, viewAfter;
    };
    const Notice notices[] = {
        {Changed, 1, 0, 1, 1}, {Changed, 1, 0, 1, 4}, {Changed, 1, 0, 3, 3}, {Changed, 1, 0, 1, 0},
        {Changed, 1, 0, 2, 3}, {Changed, 0, 0, 2, 2}, {Changed, 0, 0, 1, 2}, {Changed, 0, 0, 0, 0},
        {Changed, 0, 1, 0, 0}, {Changed, 2, 0, 1, 1}, {Deleted, 0, 0, 0, 0}, {Merged, 0, 0, 1, 1},
    };
    const int job = AddCustomer({.name = "Roof", .parent = customer});
    const CName element(job);
    auto& changes = The<BatchDeleteTransactions>().nameChanges;
    for (const Notice& notice : notices)
        Send(CNotifyDataEdListElementForUI{notice.message, EdListTypeToList(EdListTypeType::Names), notice.isNew,
                                           notice.isRestored, notice.viewBefore, notice.viewAfter, &element});
    std::vector<int> operations;
    for (const auto& change : changes)
        operations.push_back(change.operation);
    EXPECT_THAT(operations, ElementsAre(1, 1, 1, 2, 3));

    ASSERT_THAT(changes, Not(IsEmpty()));
    EXPECT_EQ(changes[0].list, 1);
    const auto records = RowsOf(changes[0].xml, L"AllEntityName");
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].at("MorvFullName"), "Zo\xEB & <Fils>:Roof");
    EXPECT_EQ(records[0].at("MorvNameType"), "2");
}

TEST_F(BatchDeleteChanges, ClosingTheCompanyEndsTheWindowsNativeStateButNotThisListener)
{
    AddTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer});
    AddTransaction({.type = Invoice, .date = {2024, 3, 2}, .name = customer});
    LoadTrackerTransactions(L"BDT_Invoice", true, 0, L"", L"", kBatchDeleteTracker);
    MoneyBarDataMgr::InitDataChangeListener();
    Send<CNotifySystemClosingDataSaved>();
    EXPECT_FALSE(MoneyBarDataMgr::IsListening());
    EXPECT_TRUE(BatchDeleteTransactionDataMgr::IsListening());
    EXPECT_FALSE(The<BatchDeleteTransactions>().running);
    // The loaders went with it: the next request reads from the first row again.
    The<BatchDeleteTransactions>().data.clear();
    LoadTrackerTransactions(L"BDT_Invoice", true, 5, L"", L"", kBatchDeleteTracker);
    EXPECT_THAT(RowsOf(The<BatchDeleteTransactions>().data.at(0), L"MorvAllTxnData"), SizeIs(2));
    ReleaseTrackerLoaders(kBatchDeleteTracker);
}

TEST_F(BatchDeleteChanges, GuardRailsNeedATargetARowAndATransaction)
{
    MorvWPFTransaction row;
    UpdateGuardRails(nullptr, &row, nullptr, true);
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("Invalid arguments in UpdateGuardRails. Exiting function")));
    EXPECT_FALSE(row.GetMorvWPFTransactionWrapper()->fields.contains("TransactionEnabled"));
}

TEST_F(BatchDeleteChanges, OneListenerAtMost)
{
    // Listeners that live as long as the library hear the same notices; the fixture's own is listening already.
    const std::size_t others = ListenerCount<CNotifyDataTransChanged>() - 1;
    BatchDeleteTransactionDataMgr::InitDataChangeListener();
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), others + 1);
    BatchDeleteTransactionDataMgr::TerminateDataChangeListener();
    BatchDeleteTransactionDataMgr::TerminateDataChangeListener();
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), others);
}

void ChangeAFewTransactions()
{
    const int customer = AddCustomer({.name = "Ada"});
    const ULONG invoice = SaveTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = customer});
    const ULONG payment = AddTransaction({.type = ReceivePayment, .date = {2024, 3, 2}, .name = customer});
    LinkTransactions(invoice, payment, TxnLinkType::Payment, Sum(100));
    ChangeTransaction(invoice, [](TransactionRecord& txn) { txn.memo = "later"; });
    Send(CNotifyDataTransChanged{TransChangedNotifyMsg::ModifiedIndirectly, nullptr, payment, ReceivePayment});
    const CName element(customer);
    Send(CNotifyDataEdListElementForUI{EdListMessage::Changed, EdListTypeToList(EdListTypeType::Names), 0, 0, 1, 1,
                                       &element});
    DeleteTransaction(invoice);
}

} // namespace

FAULT_SWEEP(BatchDeleteChanges, {.name = "Follow",
                                 .arrange =
                                     [] {
                                         OpenCompany();
                                         The<BatchDeleteTransactions>().running = true;
                                         BatchDeleteTransactionDataMgr::InitDataChangeListener();
                                     },
                                 .act = ChangeAFewTransactions,
                                 .tidy = BatchDeleteTransactionDataMgr::TerminateDataChangeListener,
                                 .mayThrow = true});
