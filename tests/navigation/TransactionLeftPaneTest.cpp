#include "standin/control/TransactionLeftPane.h"
#include "standin/control/Commands.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tessara/navigation.h"
#include "tests/navigation/FormFixture.h"
#include "tests/support/FaultSweep.h"

using enum TViewType;
using testing::Each;

namespace {

constexpr DateType32 kDay(2024, 3, 15);
constexpr const char* kLoad = "RegisterForLoadInvoiceDataCommand";
constexpr const char* kExecute = "RegisterForExecuteMorvCommandHomePage";

void Launch()
{
    LaunchTransactionLeftPane(nullptr, 0, 0, 200, 600);
}

void Load()
{
    CallBack(kLoad);
}

ULONG AddInvoice(TransactionRecord record)
{
    record.type = Invoice;
    return AddTransaction(record);
}

class LeftPane : public FormTest
{
protected:
    LeftPane() { Launch(); }

    TransactionLeftPane& pane = The<TransactionLeftPane>();
};

TEST_F(LeftPane, LoadGivesEachDatedInvoiceInTheHostsOrder)
{
    const int customer = AddCustomer({.name = "Roof", .parent = AddCustomer({.name = "Ada"})});
    const ULONG voided = AddInvoice({.date = kDay, .number = "1", .name = customer, .memo = "VOID:", .paid = true});
    const ULONG paidNothing = AddInvoice({.date = kDay, .number = "2", .memo = "void:", .paid = true});
    const ULONG pending = AddInvoice({.date = kDay,
                                      .dueDate = DateType32(2024, 4, 1),
                                      .number = "3",
                                      .amount = BalType::FromCents(48250),
                                      .pending = true});
    AddInvoice({.number = "undated"});
    AddTransaction({.type = Bill, .date = kDay, .number = "bill"});

    Load();

    const auto id = [](ULONG recNum) { return std::to_string(recNum); };
    EXPECT_THAT(
        pane.filled.rows,
        ElementsAre(ElementsAre("Ada:Roof", "1", "", "", "", id(voided), "03/15/2024", "Void", ""),
                    ElementsAre("", "2", "", "", "TRUE", id(paidNothing), "03/15/2024", "", ""),
                    ElementsAre("", "3", "04/01/2024", "482.50", "FALSE", id(pending), "03/15/2024", "", "Pending")));
    EXPECT_EQ(pane.bindings, 1);
    EXPECT_EQ(CallOrder({"TransactionLeftPaneWindow::"}).back(), "TransactionLeftPaneWindow::BindWPFList");
    EXPECT_THAT(The<TCritType>().switches, Each(1));
    EXPECT_EQ(The<TCritType>().flags & 0x180, 0u);
    EXPECT_EQ(AccountOf(kTransactionLists).Balance(), 0) << "the load closes its list";
    EXPECT_THAT(LastCallTo("CreateTxList"), ElementsAre("false", "false", "0", "1", "false", "1", "false"));
}

TEST_F(LeftPane, OneLaunchGivesOneLoadAndALoadStartsListeningOnce)
{
    const std::size_t listeners = ListenerCount<CNotifyDataTransChanged>();
    Load();
    EXPECT_FALSE(IsRegistered(kLoad));
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), listeners + 1);

    Launch();
    Load();
    EXPECT_EQ(pane.bindings, 2);
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), listeners + 1);

    TransactionLeftPaneDataMgr::TerminateDataChangeListener();
    TransactionLeftPaneDataMgr::TerminateDataChangeListener();
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), listeners);
}

TEST_F(LeftPane, EachNoticeReachesThePaneByItsKind)
{
    Load();
    const ULONG invoice = AddInvoice({.date = kDay, .number = "7"});
    const struct
    {
        TransChangedNotifyMsg kind;
        const Rows& rows;
    } cases[] = {
        {TransChangedNotifyMsg::Added, pane.added},
        {TransChangedNotifyMsg::Modified, pane.updated},
        {TransChangedNotifyMsg::ModifiedIndirectly, pane.updated},
        {TransChangedNotifyMsg::AboutToDelete, pane.deleted},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.kind));
        const std::size_t before = each.rows.count;
        AnnounceTransaction(each.kind, invoice);
        EXPECT_EQ(each.rows.count, before + 1);
        EXPECT_EQ(each.rows.rows.back().at(TransactionLeftPane::Number), "7");
    }
    AnnounceTransaction(TransChangedNotifyMsg::Refreshed, invoice);
    EXPECT_EQ(pane.added.count + pane.updated.count + pane.deleted.count, 4u);
}

// An invoice without a date has no row, so the pane is told nothing of it: not an item of empty texts.
TEST_F(LeftPane, ANoticeOfAnUndatedTransactionReachesNothing)
{
    Load();
    const ULONG undated = AddInvoice({.number = "undated"});
    ClearJournal();
    for (const auto kind : {TransChangedNotifyMsg::Added, TransChangedNotifyMsg::Modified})
        AnnounceTransaction(kind, undated);
    EXPECT_EQ(CallCount("MorvInvoiceData::ObjectConstructed"), 0u);
    EXPECT_EQ(pane.added.count + pane.updated.count, 0u);
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(LeftPane, AListThatCannotBeMadeLeavesThePaneBoundButEmpty)
{
    AddInvoice({.date = kDay});
    Fail("CreateTxList");
    EXPECT_EQ(InvoiceDataH().FetchAllInvoices(), E_FAIL);
    EXPECT_THAT(LoggedErrors(), IsEmpty()) << "the host's own refusal is its status";

    ClearFaults();
    Fail("GetTCrit");
    Load();
    EXPECT_EQ(pane.filled.count, 0u);
    EXPECT_EQ(pane.bindings, 1);
    EXPECT_THAT(LoggedErrors(), ElementsAre("Invoice: Unable to create Entered invoice data txlists\n"));
}

TEST_F(LeftPane, APanelThatFailsAnItemIsLoggedAndKeepsTheRest)
{
    Load();
    Fail("TransactionLeftPaneWindow::FillNewInvoiceData", Fault::Exception);
    SaveTransaction({.type = Invoice, .date = kDay});
    EXPECT_THAT(LoggedErrors(), ElementsAre("LeftInvoicePanel: Unable to notify invoice data"));
    EXPECT_THAT(Audit(), IsEmpty());
}

// A copy is a snapshot: only the original closes the host's list.
TEST_F(LeftPane, ACopyTakesTheRowsButNotTheList)
{
    AddInvoice({.date = kDay, .number = "1"});
    {
        InvoiceDataH original;
        original.FetchAllInvoices();
        InvoiceDataH copy(original);
        InvoiceDataH assigned;
        assigned = original;
        EXPECT_EQ(copy.Rows().size(), 1u);
        EXPECT_EQ(assigned.Rows().at(0).number, "1");
        EXPECT_EQ(AccountOf(kTransactionLists).Balance(), 1);
    }
    EXPECT_THAT(Audit(), IsEmpty());
}

TEST_F(LeftPane, ACommandRunsInTheCurrentContextAndARefusalIsLoggedOnce)
{
    CallBack(kExecute, "morvw:opentxn?id=1");
    ASSERT_THAT(CommandsRun(), SizeIs(1));
    EXPECT_EQ(CommandsRun()[0].way, standin::Run::InCurrentContext);

    Script("ExecuteCommandInCurrentContext", 1);
    CallBack(kExecute, "morvw:odd");
    EXPECT_THAT(LoggedErrors(), ElementsAre("Unable to open clicked morvane transaction - morvw:odd\n"));
}

TEST_F(LeftPane, TheFrontFormTakesTheRecordAndTheLeftBarItsKeys)
{
    setData(42);
    FormState& form = OpenTransactionForm({});
    setData(42);
    EXPECT_EQ(form.selectedRecord, 42u);
    EXPECT_THAT(LastCallTo("CTransactionForm::SelectRecord"), ElementsAre("42", "-4"));

    EXPECT_TRUE(setKeyDown(13));
    EXPECT_THAT(LastCallTo("LeftNavBarClicked"), ElementsAre("true", "13"));
    Script("LeftNavBarClicked", false);
    EXPECT_FALSE(setKeyDown(13));
}

void AddTwoInvoices()
{
    OpenCompany();
    AddInvoice({.date = kDay, .number = "1", .name = AddCustomer({.name = "Ada"})});
    AddInvoice({.date = kDay, .number = "2", .paid = true});
}

FAULT_SWEEP(TransactionLeftPane,
            {.name = "Load", .arrange = AddTwoInvoices, .act = [] { Launch(), Load(); }, .mayThrow = true},
            {.name = "Follow",
             .arrange = [] { AddTwoInvoices(), Launch(), Load(); },
             .act = [] { SaveTransaction({.type = Invoice, .date = kDay}); }});

} // namespace
