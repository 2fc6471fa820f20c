/*
 * Checks the transaction history exports: one returns the history of a record as JSON, the other
 * opens a history control from an eight-byte argument block. The fixture stores a history under a
 * record number and view type, and the tests look it up, make single stages fail or follow the
 * arguments to the control. A separate test covers copying and assignment of the record types, and
 * the sweep repeats both exports under faults.
 */
#include "standin/control/TxnHistories.h"
#include "standin/control/Windows.h"
#include "tessara/email.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

class TransactionHistory : public HostTest
{
protected:
    TransactionHistory()
    {
        // Only record 125 as an invoice has a history, so any other number takes the not-found
        // path.
        The<TxnHistories>().byTransaction[{125, TViewType::Invoice}] = {.events = {{3, 1}}, .status = 2};
    }
};

TEST_F(TransactionHistory, TheEnginesDocumentIsHandedOnAsItIs)
{
    // Numbers are written as strings, and the empty journey points become an empty string, not an
    // empty array.
    EXPECT_EQ(TakeLocal(GetTxnHistoryData(125, TViewType::Invoice)),
              R"({"TxnHistoryStatus":{"StatusCode":"2"},"TxnHistoricEvents":[{"TxnHistoryEventType":"3","Order":"1"}],)"
              R"("TxnJourneyPoints":""})"
              "\n");
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(TransactionHistory, EachFailureGivesNullAndSaysWhere)
{
    // A null failing name means that no fault is armed; the first case fails simply because record
    // 126 has no history. The other two use the stored record and break the conversion and then
    // the allocation.
    struct Case
    {
        ULONG recNum;
        const char* failing;
        const char* line;
    };
    const Case cases[] = {
        {126, nullptr, "TxnHist: Unable to get TxnHistory from UI"},
        {125, "TxnHistory::ToJson", "TxnHist: Unable to get Json from TxnHistory"},
        {125, "LocalAlloc", "TxnHist: Unable to allocate buffer for JSON"},
    };
    for (const auto& [recNum, failing, line] : cases)
    {
        // Faults stay armed until cleared, so each case starts clean; otherwise the ToJson failure
        // would hide the allocation failure after it.
        ClearFaults();
        if (failing)
            Fail(failing);
        EXPECT_EQ(GetTxnHistoryData(recNum, TViewType::Invoice), nullptr) << line;
        EXPECT_THAT(Logged(), Contains(line));
    }
}

TEST_F(TransactionHistory, TheControlTakesTheBlocksRecordAndType)
{
    // The block holds the type in its first four bytes and the record number in the next four.
    // Copying with memcpy avoids alignment trouble in a char array.
    char block[8];
    const std::int32_t type = static_cast<std::int32_t>(TViewType::Invoice);
    // Larger than a signed 32-bit integer can hold: read as signed it would appear as -294967296,
    // so the check below proves that it stays unsigned.
    const std::uint32_t recNum = 4000000000u;
    std::memcpy(block, &type, 4);
    std::memcpy(block + 4, &recNum, 4);
    const HWND parent = MainWindow();
    const HWND control = LaunchTxnHistoryWindow(parent, 1, 2, 3, 4, block);
    EXPECT_NE(control, parent);
    EXPECT_EQ(control, WindowNamed("TxnHistoryInterop::LoadHistoryUserControl"));
    const auto call = LastCallTo("TxnHistoryInterop::LoadHistoryUserControl");
    // The control takes the record number first and then the type, the reverse of their order in
    // the block.
    EXPECT_THAT(std::vector(call.end() - 2, call.end()), ElementsAre("4000000000", std::to_string(type)));

    // Without a block the parent handle itself comes back and no control is loaded, so the count
    // stays at one. A caller cannot take a non-null result as proof of a new window.
    EXPECT_EQ(LaunchTxnHistoryWindow(parent, 1, 2, 3, 4, nullptr), parent);
    EXPECT_EQ(CallCount("TxnHistoryInterop::LoadHistoryUserControl"), 1u);
    EXPECT_THAT(LoggedErrors(), ElementsAre("TxnHist: Callback arguments found to be null"));
}

TEST(TransactionHistoryRecords, CopiesAreWholeAndSelfAssignmentChangesNothing)
{
    TxnHistory history;
    history.m_events = {{1, 2}, {3, 4}};
    history.m_journeyPoints = {{5, 6}};
    // Needs more than 32 bits, so a copy through a narrower type would lose the value.
    history.m_status = 1LL << 40;
    const TxnHistory copy(history);
    TxnHistory assigned;
    assigned = history;
    // The cast gives both pointers the same type, which the braced list needs to deduce its
    // element type.
    for (const TxnHistory* each : {&copy, static_cast<const TxnHistory*>(&assigned)})
    {
        EXPECT_EQ(each->m_events.size(), 2u);
        EXPECT_EQ(each->m_events[1].order, 4);
        EXPECT_EQ(each->m_journeyPoints[0].kind, 5);
        EXPECT_EQ(each->m_status, 1LL << 40);
    }

    // A default status holds -1 for type and code, which keeps "not set" distinct from a real 0.
    const TxnHistoryStatus blank;
    EXPECT_EQ(static_cast<int>(blank.m_type), -1);
    EXPECT_EQ(static_cast<int>(blank.m_code), -1);
    EXPECT_EQ(blank.m_text, "");

    TxnHistoryStatus status(TxnHistoryStatusType{2}, TxnHistoryStatusCodeType{7}, "Paid");
    status.m_tree.put("InvoiceStatusTracker.Status", "Paid");
    TxnHistoryStatus target;
    // Assignment must replace the tree, not merge into it: this entry has to be gone afterwards.
    target.m_tree.put("Other", "x");
    target = status;
    EXPECT_EQ(static_cast<int>(target.m_code), 7);
    EXPECT_EQ(target.m_text, "Paid");
    EXPECT_EQ(target.m_tree.get<std::string>("InvoiceStatusTracker.Status"), "Paid");
    EXPECT_FALSE(target.m_tree.get_child_optional("Other"));
    // Assigning through a reference to itself would lose the tree if the operator cleared the
    // target before copying.
    const TxnHistoryStatus& self = target;
    target = self;
    EXPECT_EQ(target.m_tree.get<std::string>("InvoiceStatusTracker.Status"), "Paid");
    EXPECT_EQ(TxnHistoryStatus(target).m_text, "Paid");
}

} // namespace

FAULT_SWEEP(TransactionHistory,
            {.name = "Document",
             .arrange =
                 [] {
                     // The sweep runs without the fixture, so the history is stored again here,
                     // this time with no events.
                     The<TxnHistories>().byTransaction[{125, TViewType::Invoice}] = {.status = 1};
                 },
             .act = [] { TakeLocal(GetTxnHistoryData(125, TViewType::Invoice)); }},
            {.name = "Control", .act = [] {
                 // Little-endian bytes in the same layout as above: type 4, then record 125.
                 char block[8] = {4, 0, 0, 0, 125, 0, 0, 0};
                 LaunchTxnHistoryWindow(nullptr, 0, 0, 10, 10, block);
             }});
