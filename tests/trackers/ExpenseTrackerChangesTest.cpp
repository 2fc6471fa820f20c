#include "platform/host/EditListLib/Notices.h"
#include "src/trackers/expense/ExpenseTrackerDataMgr.h"
#include "standin/control/Company.h"
#include "standin/control/DataPermissions.h"
#include "standin/control/ExpenseTracker.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

using enum TViewType;
using Kind = TransChangedNotifyMsg;
using Change = ExpenseTracker::Change;

class ExpenseTrackerChanges : public HostTest
{
protected:
    ExpenseTrackerChanges()
    {
        // The company has to be open before names can be added to it. The listener starts last, so
        // nothing that adding the two names may announce is counted as a change.
        OpenCompany();
        vendor = AddVendor(EscapedContact());
        customer = AddCustomer({.name = "Ada"});
        The<ExpenseTracker>().running = true;
        ExpenseTrackerDataMgr::InitDataChangeListener();
    }
    // Ends the listening that the constructor began, so that no notice of a later test reaches a
    // listener left over from this one.
    ~ExpenseTrackerChanges() override { ExpenseTrackerDataMgr::TerminateDataChangeListener(); }

    // Returns the live list by reference, so each call sees the changes that have arrived up to
    // then.
    static std::vector<ExpenseTracker::RowChange>& Changes() { return The<ExpenseTracker>().rowChanges; }

    int vendor = 0;
    int customer = 0;
};

// One transaction and the part of its row that matters for the case. For the first bill, the due
// date of 14 March is one day before the host's date, so Aging reads "1" and the status "Overdue",
// and an open balance of Sum(2050) reads "20.50". A paid bill payment reads "0" and not "0.00",
// and a credit whose open balance is zero falls back to its amount, "3.00".
struct RowCase
{
    const char* what;
    TransactionRecord record;
    XmlRow shown; // the elements that must read so
};

// The host's date stands at 15 March 2024.
const RowCase kRowCases[] = {
    {"a bill due yesterday",
     {.type = Bill, .date = {2024, 3, 1}, .dueDate = {2024, 3, 14}, .amount = Sum(12000), .openBalance = Sum(2050)},
     {{"MorvTransactionView", "Bill"},
      {"MorvStatus", "Overdue"},
      {"Aging", "1"},
      {"BalanceDue", "20.50"},
      {"Received", "false"}}},
    {"a purchase order closed by hand",
     {.type = PurchaseOrder, .date = {2024, 3, 1}, .amount = Sum(500), .manuallyClosed = true},
     {{"MorvTransactionView", "Purchase Order"}, {"MorvStatus", "Closed"}, {"Aging", ""}}},
    {"an open purchase order whose goods came",
     {.type = PurchaseOrder, .date = {2024, 3, 1}, .amount = Sum(500), .openBalance = Sum(500), .received = true},
     {{"MorvStatus", "Open"}, {"Received", "true"}, {"BalanceDue", "5.00"}}},
    {"a paid card bill payment owes nothing",
     {.type = BillPaymentCreditCard, .date = {2024, 3, 1}, .amount = Sum(700), .paid = true},
     {{"MorvTransactionView", "Bill Pmt-CCard"}, {"MorvStatus", "Paid"}, {"BalanceDue", "0"}, {"Paid", "true"}}},
    {"a credit without balance shows its amount",
     {.type = VendorCredit, .date = {2024, 3, 1}, .amount = Sum(300), .openBalance = Sum(0)},
     {{"MorvTransactionView", "Credit"}, {"BalanceDue", "3.00"}}},
};

// Adds the parameter through WithParamInterface, so the plain TEST_F tests can go on using the
// same fixture without one.
class ExpenseChangedRows : public ExpenseTrackerChanges, public testing::WithParamInterface<RowCase>
{
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of RowCase.
// With it a failing case is named by its text.
void PrintTo(const RowCase& item, std::ostream* out)
{
    *out << item.what;
}

TEST_P(ExpenseChangedRows, ShowTheTransactionAsTheWindowListsIt)
{
    // A copy, because the table is constant and built before any vendor exists. The vendor's
    // number is filled in here.
    TransactionRecord record = GetParam().record;
    record.name = vendor;
    record.number = "A&1";
    SaveTransaction(record);
    // An ASSERT and not an EXPECT, since the next lines index the list and must not run when it is
    // empty.
    ASSERT_THAT(Changes(), SizeIs(1));
    EXPECT_EQ(Changes()[0].change, Change::Added);
    const auto rows = RowsOf(Changes()[0].xml, L"MorvAllTxnData");
    ASSERT_THAT(rows, SizeIs(1));
    for (const auto& [element, text] : GetParam().shown)
        EXPECT_EQ(rows[0].at(element), text) << element;
    // The name holds a byte beyond ASCII, an ampersand and angle brackets, so it comes back whole
    // only if the row was escaped properly. The document number tests the ampersand too.
    EXPECT_EQ(rows[0].at("MorvName"), "Zo\xEB & <Fils>");
    EXPECT_EQ(rows[0].at("DocNum"), "A&1");
    // The record was given no target, and then the element is left out altogether, not written
    // empty.
    EXPECT_FALSE(rows[0].count("TargetId"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpenseChangedRows, testing::ValuesIn(kRowCases));

// Fixes the sequence of the elements, which the lookups by name in the row cases can't notice.
// Unlike a bill row from the loader, a changed row also carries Received, right after Paid.
TEST_F(ExpenseTrackerChanges, TheElementsComeInTheWindowsOrder)
{
    SaveTransaction({.type = Bill, .date = {2024, 3, 20}, .name = vendor});
    ASSERT_THAT(Changes(), SizeIs(1));
    EXPECT_THAT(ElementNamesOf(Changes()[0].xml, L"MorvAllTxnData"),
                ElementsAre("Paid", "Received", "MorvTransactionView", "Aging", "MorvStatus", "MorvTransactionDate",
                            "MorvDueDate", "MorvName", "MorvAmount", "BalanceDue", "DocNum", "MorvNoPost",
                            "TransactionId", "Memo", "PhoneNumber", "EmailId", "SentStatus"));
}

TEST_F(ExpenseTrackerChanges, ABillWhoseVendorIsHiddenIsRemovedOrNeverSent)
{
    // Stored while the vendor is still visible, so the window may already list this bill when the
    // permission is taken away.
    const ULONG bill = AddTransaction({.type = Bill, .date = {2024, 3, 1}, .name = vendor});
    The<DataPermissions>().applicable = true;
    The<DataPermissions>().hidden.insert({2, vendor});
    // Changing the listed bill must take its row away, since the user may no longer see it. The
    // new bill saved next was never shown, so it must cause no message at all. That leaves a
    // single change, which carries the first bill's number.
    ChangeTransaction(bill, [](TransactionRecord& record) { record.memo = "changed"; });
    SaveTransaction({.type = Bill, .date = {2024, 3, 1}, .name = vendor});
    ASSERT_THAT(Changes(), SizeIs(1));
    EXPECT_EQ(Changes()[0].change, Change::Deleted);
    EXPECT_EQ(Changes()[0].recNum, static_cast<long>(bill));
}

// A customer is no vendor, so these two transactions don't belong in the window, and a change to
// either of them takes a possible row away.
TEST_F(ExpenseTrackerChanges, WhatNamesNoVendorIsRemovedOnEveryChangeAndAChecksDeletionToo)
{
    const ULONG charge = AddTransaction({.type = CreditCardCharge, .date = {2024, 3, 1}, .name = customer});
    const ULONG check = AddTransaction({.type = Check, .date = {2024, 3, 1}, .name = customer});
    for (const ULONG recNum : {charge, check})
        for (const Kind kind : {Kind::Added, Kind::Modified, Kind::ModifiedIndirectly, Kind::AboutToDelete})
            AnnounceTransaction(kind, recNum);
    std::vector<long> removed;
    for (const auto& change : Changes())
    {
        EXPECT_EQ(change.change, Change::Deleted);
        removed.push_back(change.recNum);
    }
    const long a = static_cast<long>(charge);
    const long b = static_cast<long>(check);
    // Each record gets four notices. The charge answers the first three with a removal and ignores
    // AboutToDelete, while the check answers all four, which makes three and then four entries.
    EXPECT_THAT(removed, ElementsAre(a, a, a, b, b, b, b));
}

TEST_F(ExpenseTrackerChanges, AModifiedCardChargeToAVendorIsUpdatedAndAnInvoiceIsIgnored)
{
    const ULONG charge = AddTransaction({.type = CreditCardCharge, .date = {2024, 3, 1}, .name = vendor});
    AddTransaction({.type = Invoice, .date = {2024, 3, 1}, .name = vendor});
    AnnounceTransaction(Kind::Modified, charge);
    // Record 2 is the invoice, the second transaction added to a fresh company. Neither this
    // notice nor the Refreshed one for the charge may add a change, so the list holds just the
    // charge's update.
    AnnounceTransaction(Kind::Modified, 2);
    AnnounceTransaction(Kind::Refreshed, charge);
    ASSERT_THAT(Changes(), SizeIs(1));
    EXPECT_EQ(Changes()[0].change, Change::Updated);
    EXPECT_EQ(RowsOf(Changes()[0].xml, L"MorvAllTxnData").at(0).at("MorvTransactionView"), "CC Charge");
}

TEST_F(ExpenseTrackerChanges, ADeletionIsAnnouncedThenCompleted)
{
    const ULONG bill = AddTransaction({.type = Bill, .date = {2024, 3, 1}, .name = vendor});
    DeleteTransaction(bill);
    // The window hears of a deletion twice, and the order matters: first that the row goes, then
    // that the deletion is complete.
    ASSERT_THAT(Changes(), SizeIs(2));
    EXPECT_EQ(Changes()[0].change, Change::Deleted);
    EXPECT_EQ(Changes()[1].change, Change::DeleteCompleted);
}

// These notices carry a null pointer with a record number and type, so the listener has to fetch
// the bill itself before it can send a row.
TEST_F(ExpenseTrackerChanges, AChangeMadeElsewhereIsReadFromTheCompany)
{
    const ULONG bill = AddTransaction({.type = Bill, .date = {2024, 3, 1}, .name = vendor, .memo = "caf\xE9"});
    // No transaction has the number 9999, so there is nothing to read and nothing may be sent.
    Send(CNotifyDataTransChanged{Kind::ModifiedIndirectly, nullptr, 9999, Bill});
    Fail("CTransaction::Create");
    Send(CNotifyDataTransChanged{Kind::ModifiedIndirectly, nullptr, bill, Bill});
    // Checked before the faults are cleared, so that an unknown record and a failing
    // CTransaction::Create are each shown to send nothing, not even an empty row.
    EXPECT_THAT(Changes(), IsEmpty());
    ClearFaults();
    Send(CNotifyDataTransChanged{Kind::ModifiedIndirectly, nullptr, bill, Bill});
    // This notice and the one before it differ in their kind alone, and together they may bring no
    // more than one update.
    Send(CNotifyDataTransChanged{Kind::Modified, nullptr, bill, Bill});
    ASSERT_THAT(Changes(), SizeIs(1));
    EXPECT_EQ(Changes()[0].change, Change::Updated);
    EXPECT_EQ(RowsOf(Changes()[0].xml, L"MorvAllTxnData").at(0).at("Memo"), "caf\xE9");
}

TEST_F(ExpenseTrackerChanges, NothingReachesAClosedWindow)
{
    The<ExpenseTracker>().running = false;
    SaveTransaction({.type = Bill, .date = {2024, 3, 1}, .name = vendor});
    const CName element(vendor);
    // The flags 1, 0, 0, 2 are the ones that send operation 1 while the window runs, as the first
    // vendor case shows. An empty list here is therefore due to the closed window and not to the
    // flags.
    Send(CNotifyDataEdListElementForUI{EdListMessage::Changed, EdListTypeToList(EdListTypeType::Names), 1, 0, 0, 2,
                                       &element});
    EXPECT_THAT(Changes(), IsEmpty());
    EXPECT_THAT(The<ExpenseTracker>().vendorChanges, IsEmpty());
}

// One list notice and the operation number that the window must receive for it.
struct VendorCase
{
    EdListMessage message;
    std::uint8_t flags[4]; // in the notice's order
    int operation;         // 0: none
};

TEST_F(ExpenseTrackerChanges, AVendorChangeGoesToTheWindowWithItsOperation)
{
    using enum EdListMessage;
    // For a Changed notice about a vendor, 1 0 0 2 gives operation 1, 0 0 2 2 gives 2, and four
    // zeros give 3. Setting the second flag, or altering the last one, turns the first two into no
    // message. Deleted and Merged give none even with flags that work for Changed.
    const VendorCase cases[] = {
        {Changed, {1, 0, 0, 2}, 1}, {Changed, {0, 0, 2, 2}, 2}, {Changed, {0, 0, 0, 0}, 3}, {Changed, {1, 1, 0, 2}, 0},
        {Changed, {0, 0, 2, 0}, 0}, {Changed, {1, 0, 0, 1}, 0}, {Deleted, {1, 0, 0, 2}, 0}, {Merged, {1, 0, 0, 2}, 0},
    };
    const CName element(vendor);
    for (const VendorCase& item : cases)
    {
        auto& changes = The<ExpenseTracker>().vendorChanges;
        // Emptied for each case, so that the size check counts the answer to this notice alone.
        changes.clear();
        Send(CNotifyDataEdListElementForUI{item.message, EdListTypeToList(EdListTypeType::Names), item.flags[0],
                                           item.flags[1], item.flags[2], item.flags[3], &element});
        // Labels a failure with the message and its four flags, such as 1002 at the end for the
        // first case. std::to_string takes the bytes as integers, where streaming them would print
        // characters.
        const std::string what = std::to_string(static_cast<int>(item.message)) + " " + std::to_string(item.flags[0]) +
                                 std::to_string(item.flags[1]) + std::to_string(item.flags[2]) +
                                 std::to_string(item.flags[3]);
        if (!item.operation)
        {
            EXPECT_THAT(changes, IsEmpty()) << what;
            continue;
        }
        ASSERT_THAT(changes, SizeIs(1)) << what;
        EXPECT_EQ(changes[0].operation, item.operation) << what;
        // The vendor's record goes along with each of the three operations, so operation 3 has a
        // full row here too.
        const auto records = RowsOf(changes[0].xml, L"AllCustomerName");
        ASSERT_THAT(records, SizeIs(1)) << changes[0].xml;
        EXPECT_EQ(records[0].at("MorvCustomerName"), "Zo\xEB & <Fils>");
        EXPECT_EQ(records[0].at("RecNum"), std::to_string(vendor));
    }
}

// The customer counterpart of the vendor cases. The two notices differ in the third flag alone, 2
// and then 0, and just one message may come of them. It is operation 3 with no row text, whereas
// flags 1 0 0 2 for a vendor send operation 1 with its record.
TEST_F(ExpenseTrackerChanges, AnotherNameLeavingItsViewRemovesWithAnEmptyText)
{
    const CName element(customer);
    Send(CNotifyDataEdListElementForUI{EdListMessage::Changed, EdListTypeToList(EdListTypeType::Names), 1, 0, 2, 2,
                                       &element});
    Send(CNotifyDataEdListElementForUI{EdListMessage::Changed, EdListTypeToList(EdListTypeType::Names), 1, 0, 0, 2,
                                       &element});
    const auto& changes = The<ExpenseTracker>().vendorChanges;
    ASSERT_THAT(changes, SizeIs(1));
    EXPECT_EQ(changes[0].operation, 3);
    EXPECT_EQ(changes[0].xml, "");
}

TEST_F(ExpenseTrackerChanges, EveryHelpTopicIsTheSameMessage)
{
    // The functions share one signature, so a single loop over pointers can call them all.
    for (int (*message)() : {Get1099WindowsHapIdMsg, GetBillTrackerWindowsHapIdMessage, GetCalendarWindowsHapIdMessage,
                             GetDocWindowsHapIdMessage, GetIncomeTrackerWindowsHapIdMessage, GetLeadWindowsHapIdMessage,
                             GetPaafWindowHapIdMessage, GetToDoWindowsHapIdMessage, GetWindowsHapIdMessage})
        EXPECT_EQ(message(), 1209);
}

// Prepares the sweep without the fixture, so it repeats the fixture's steps in the same order. In
// the fresh company Ada is name 1 and her bill is transaction 1, numbers that ChangeAndDelete
// relies on.
void ABillForAda()
{
    OpenCompany();
    AddVendor({.name = "Ada"});
    AddTransaction({.type = Bill, .date = {2024, 3, 1}, .name = 1});
    The<ExpenseTracker>().running = true;
    ExpenseTrackerDataMgr::InitDataChangeListener();
}

// Takes the listener through a new record, an indirect change, a direct change and a deletion. The
// new order doesn't disturb the bill's number 1, and the deletion comes last because the steps
// before it need the bill.
void ChangeAndDelete()
{
    SaveTransaction({.type = PurchaseOrder, .date = {2024, 3, 2}, .name = 1});
    Send(CNotifyDataTransChanged{Kind::ModifiedIndirectly, nullptr, 1, Bill});
    ChangeTransaction(1, [](TransactionRecord& record) { record.memo = "more"; });
    DeleteTransaction(1);
}

} // namespace

// No fixture destructor runs for these plain functions, so the tidy step has to end the listening
// that ABillForAda started.
FAULT_SWEEP(ExpenseTrackerChanges, {.name = "Follow",
                                    .arrange = ABillForAda,
                                    .act = ChangeAndDelete,
                                    .tidy = [] { ExpenseTrackerDataMgr::TerminateDataChangeListener(); },
                                    .mayThrow = true});
