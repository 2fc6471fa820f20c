#include "standin/control/Calendar.h"
#include "standin/control/Activities.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "standin/control/Windows.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

using enum TViewType;

namespace {

constexpr DateType32 kDay(2024, 3, 15);
constexpr const char* kLoad = "RegisterForMorvCalendarLoadCalendarDataCommand";
constexpr const char* kExecute = "RegisterForExecuteMorvCalendarCommand";

BalType Dollars(int amount)
{
    return BalType::FromCents(amount * 100);
}

HWND Launch()
{
    return LaunchMorvCalendar(nullptr, 1, 2, 300, 400);
}

void LoadMarch()
{
    CallBack(kLoad, "2024-03-01", "2024-03-31");
}

class CalendarWindow : public HostTest
{
protected:
    CalendarWindow()
    {
        OpenCompany();
        Launch();
        ClearJournal();
    }

    Calendar& window = The<Calendar>();
};

TEST_F(CalendarWindow, LaunchPushesEachPreferenceOnItsOwnAndAlwaysOpens)
{
    SetPref("MorvCalendarCalendarView", 2);
    SetPref("MorvCalendarCalendarViewLastSessionValue", 3);
    SetPref("MorvCalendarPastDueData", 9);
    Fail("MorvCalendarViewModel::SetDaysinWeek", Fault::Exception);
    Fail("MorvCalendarViewModelEventWrapper");

    EXPECT_NE(Launch(), nullptr);

    EXPECT_THAT(LastCallTo("MorvCalendarWindow::Launch"), ElementsAre("<null>", "1", "2", "300", "400"));
    EXPECT_THAT(LastCallTo("MorvCalendarViewModel::SetSystemDate"), ElementsAre("2024-03-15"));
    EXPECT_THAT(LastCallTo("MorvCalendarViewModel::SetCalendarView"), ElementsAre("2", "3"));
    EXPECT_THAT(LastCallTo("MorvCalendarViewModel::SetPastDueRange"), ElementsAre("9"));
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvCalendar: Error getting Weekly View user preference",
                                            "MorvCalendar: Unable to launch Morv Calendar"));
}

TEST_F(CalendarWindow, UseIsRecordedOnlyBehindItsSwitch)
{
    EXPECT_NE(Pref("IsMorvCalendarUsed").Text(), "true");
    SetSwitch("DTM_Instrumentation", "IsCalendarUsedEnabled");
    Launch();
    EXPECT_EQ(Pref("IsMorvCalendarUsed").Text(), "true");

    TrackCalendarSelectedView("");
    EXPECT_THAT(UsageTexts(183), ElementsAre(""));
}

TEST_F(CalendarWindow, LoadPushesEverySourceInOrder)
{
    const int job = AddCustomer({.name = "Roof", .parent = AddCustomer({.name = "Ren\xE9"}), .otherPhone = "555"});
    const int worker = AddEmployee({.name = "Ola"});
    const int item = AddItem({.name = "Tiling"});
    const int van = AddVehicle({.name = "Van"});
    AddTransaction({.recNum = 7,
                    .date = {2024, 3, 1},
                    .dueDate = {2024, 3, 31},
                    .number = "A-1",
                    .name = job,
                    .amount = Dollars(100),
                    .openBalance = Dollars(40),
                    .memo = "not shown"});
    AddTransaction({.date = {2024, 2, 29}, .dueDate = {2024, 4, 1}});
    AddTimeActivity({.date = kDay, .minutes = 90, .name = worker, .item = item, .billable = TActBillable::Billed}, 3);
    AddTrip({.recNum = 4, .start = kDay, .vehicle = van, .miles = BalType::FromCents(1260)});

    LoadMarch();

    const Texts invoice{
        "INVOICE", "7", "A-1", "Ren\xE9:Roof", "100.00", "40.00", "2024-03-01", "2024-03-31", "555", "Open", "",
        "",        "",  ""};
    EXPECT_THAT(window.entered.rows, ElementsAre(Texts{"TIMESHEET", "3", "1:30", "Ola", "", "", "2024-03-15", "", "",
                                                       "Billed", "Tiling", "", "", ""},
                                                 Texts{"VEHICLEMILEAGE", "4", "13", "Van", "", "", "2024-03-15", "", "",
                                                       "NonBillable", "", "", "", ""},
                                                 invoice));
    EXPECT_THAT(window.due.rows, ElementsAre(invoice));
    EXPECT_EQ(CallOrder({"MorvCalendarViewModel"}).back(),
              "MorvCalendarViewModel::NotifyCalendarOnLoadedTxnPushCompleted");
    EXPECT_THAT(LoggedErrors(), IsEmpty());
    EXPECT_THAT(CallsTo("CreateTxList"), ElementsAre(ElementsAre("false", "false", "0", "1", "false", "1", "false"),
                                                     ElementsAre("false", "false", "0", "1", "false", "1", "false")));
}

TEST_F(CalendarWindow, StatusDependsOnTheTypeAndOnlyWhatIsOpenIsDue)
{
    const std::tuple<TransactionRecord, const char*, bool> cases[] = {
        {{.type = Invoice, .paid = true}, "Paid", false},
        {{.type = Invoice, .pending = true}, "Pending", true},
        {{.type = Invoice, .inactive = true}, "Inactive", false},
        {{.type = Bill}, "Open", true},
        {{.type = Bill, .paid = true}, "Closed", false},
        {{.type = Estimate}, "Open", false},
        {{.type = SalesOrder, .invoiced = true}, "Invoiced in Full", false},
        {{.type = SalesOrder, .manuallyClosed = true, .invoiced = true}, "Closed", false},
        {{.type = PurchaseOrder, .received = true}, "Closed", false},
        {{.type = Check, .paid = true, .cleared = ClearedState::Pending}, "Open", false},
        {{.type = SalesTaxPaymentCheck, .cleared = ClearedState::Cleared}, "Closed", false},
    };
    Texts statuses, dueIds;
    for (auto [record, status, due] : cases)
    {
        record.date = record.dueDate = kDay;
        const ULONG recNum = AddTransaction(record);
        statuses.push_back(status);
        if (due)
            dueIds.push_back(std::to_string(recNum));
    }
    LoadMarch();
    EXPECT_EQ(window.entered.Column(Calendar::Status), statuses);
    EXPECT_EQ(window.due.Column(Calendar::Id), dueIds);
}

TEST_F(CalendarWindow, SomeTypesFillFieldsOfTheirOwn)
{
    const int bank = AddAccount({.name = "Bank"});
    const int savings = AddAccount({.name = "Savings"});
    const int vendor = AddVendor({.name = "Mill", .otherContact = "Bo"});
    const TransactionLine tax{.payItem = AddPayItem({.name = "Tax"}), .amount = Dollars(1)};
    const TransactionLine nails{.item = AddItem({.name = "Nails"})};
    const std::tuple<TransactionRecord, Calendar::Field, const char*> cases[] = {
        {{.type = Bill, .name = vendor}, Calendar::Contact, "Bo"},
        {{.type = GeneralJournal, .memo = "Accrual"}, Calendar::Memo, "Accrual"},
        {{.type = BuildAssembly, .quantity = Dollars(3)}, Calendar::Quantity, "3.00"},
        {{.type = Deposit, .account = bank}, Calendar::Account, "Bank"},
        {{.type = Check, .account = bank}, Calendar::Account, ""},
        {{.type = Transfer, .account = bank, .lines = {{.account = savings}}}, Calendar::OtherAccount, "Savings"},
        {{.type = Transfer, .account = bank}, Calendar::OtherAccount, ""},
        {{.type = LiabilityAdjustment, .lines = {tax}}, Calendar::Name, "Tax"},
        {{.type = InventoryAdjustment, .lines = {nails}}, Calendar::Name, "Nails"},
        {{.type = InventoryAdjustment, .lines = {nails, nails}}, Calendar::Name, "Multiple Entries"},
        {{.type = YtdAdjustment, .lines = {tax, nails}}, Calendar::Name, "Tax"},
        {{.type = YtdAdjustment, .lines = {tax, nails, tax}}, Calendar::Name, "Multiple Adjustments"},
    };
    LoadMarch();
    for (auto [record, field, expected] : cases)
    {
        window = {};
        record.date = kDay;
        SaveTransaction(record);
        EXPECT_THAT(window.added.Column(field), ElementsAre(expected));
    }
}

TEST_F(CalendarWindow, RightsNarrowLoadsAndUpdates)
{
    AddTransaction({.type = Invoice, .date = kDay, .dueDate = kDay});
    AddTransaction({.type = Deposit, .date = kDay});
    AddTimeActivity({.date = kDay});
    PermitTransactionTypes({Deposit});
    DenyFeature(ProgramFeature::TimeTracking);

    LoadMarch();
    SaveTransaction({.type = Invoice, .date = kDay});
    SaveTimeActivity({.date = kDay});

    EXPECT_THAT(window.entered.Column(Calendar::Type), ElementsAre("DEPOSIT"));
    EXPECT_EQ(window.due.count + window.added.count, 0u);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MorvCalendar: no permission for timesheet", "MorvCalendar: Unable to read Timesheet\n",
                            "MorvCalendar: no permission for timesheet"));

    window = {};
    ForgetPermittedTransactionTypes();
    LoadMarch();
    EXPECT_EQ(window.entered.count, 0u);
}

TEST_F(CalendarWindow, AFailedSourceOrRowDoesNotEndTheLoad)
{
    for (const ULONG recNum : {1, 2, 3})
        AddTransaction({.recNum = recNum, .type = Bill, .date = kDay, .dueDate = kDay});
    Fail("TActList::Create");
    Fail("CTripQuery::Execute", Fault::Exception);
    ScriptInTurn("MorvTransaction::ObjectConstructed", {false, true});
    Fail("MorvCalendarViewModel::AddDueTxn", Fault::Exception, 2);

    LoadMarch();

    EXPECT_THAT(window.entered.Column(Calendar::Id), ElementsAre("2", "3"));
    EXPECT_THAT(window.due.Column(Calendar::Id), ElementsAre("1", "2"));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MorvCalendar: Unable to create vehicle mileage entries",
                            "MorvCalendar: Unable to read Vehicle Mileage\n",
                            "MorvCalendar: Unable to push entered txn to calendar - TxnType: BILL, TxnID: 1\n",
                            "MorvCalendar: Unable to push Due txn to calendar - TxnType: BILL, TxnID: 3\n"));
}

TEST_F(CalendarWindow, MonthLoadsTakeWholeMonthsAndStartNoListener)
{
    for (const DateType32 date : {DateType32(2023, 12, 1), {2024, 2, 29}, {2024, 3, 1}})
        AddTransaction({.type = Check, .date = date});

    CallBack("RegisterForMorvCalendarLoadCalendarDataForMonthCommand", "2024-02-15");
    CallBack("RegisterForMorvCalendarLoadCalendarDataForMonthsCommand", "2023-12-31", "2024-02-01");
    CallBack(kLoad, "2024-03-01", "soon");
    SaveTransaction({.date = kDay});

    EXPECT_THAT(window.entered.Column(Calendar::Date), ElementsAre("2024-02-29", "2023-12-01", "2024-02-29"));
    EXPECT_THAT(LastCallTo("MorvCalendarViewModel::NotifyCalendarOnMonthDataPushCompleted"), ElementsAre("2024-02-15"));
    EXPECT_THAT(LastCallTo("MorvCalendarViewModel::NotifyCalendarOnMonthsDataPushCompleted"),
                ElementsAre("2023-12-01", "2024-02-29"));
    EXPECT_EQ(window.added.count, 0u);
}

TEST_F(CalendarWindow, FollowsTransactionsUntilItsStateIsSaved)
{
    LoadMarch();
    LoadMarch();
    const ULONG invoice = SaveTransaction({.date = kDay});
    ChangeTransaction(invoice, [](TransactionRecord& record) { record.paid = true; });
    DeleteTransaction(invoice);
    SaveTransaction({.type = Paycheck, .date = kDay, .pending = true});
    SaveTransaction({.type = Invoice});
    SaveTransaction({.type = TViewType(10), .date = kDay});
    for (const TViewType type : {PurchaseOrder, Bill})
        Send(CNotifyDataTransChanged{TransChangedNotifyMsg::ModifiedIndirectly, nullptr,
                                     AddTransaction({.type = type, .date = kDay}), type});

    SetPref("MorvCalendarPanelDisplayLastSessionValue", 5);
    SaveMorvCalendarState(3, 0);
    SaveTransaction({.date = kDay});

    EXPECT_THAT(window.added.Column(Calendar::Status), ElementsAre("Open"));
    EXPECT_THAT(window.modified.Column(Calendar::Type), ElementsAre("INVOICE", "PURCHASEORDER"));
    EXPECT_THAT(window.deleted.Column(Calendar::Status), ElementsAre("Paid"));
    EXPECT_EQ(Pref("MorvCalendarCalendarViewLastSessionValue").Number(), 3);
    EXPECT_EQ(Pref("MorvCalendarPanelDisplayLastSessionValue").Number(), 5);
}

TEST_F(CalendarWindow, FollowsTripsAndTimeActivitiesByTheirMessage)
{
    LoadMarch();
    const CTripRecord before({.recNum = 1, .start = kDay});
    const CTripRecord after({.recNum = 2, .start = kDay});
    const FTimeActivity activity{.date = kDay};
    for (int message = 0; message <= 6; ++message)
    {
        Send(CNotifyDataTrip{TripNotifyMsg(message), &after, &before});
        Send(CNotifyDataTAct{TActNotifyMsg(message), &activity, 10 + message});
    }
    EXPECT_THAT(window.added.Column(Calendar::Id), ElementsAre("2", "10"));
    EXPECT_THAT(window.modified.Column(Calendar::Id), ElementsAre("2", "11", "13", "2"));
    EXPECT_THAT(window.deleted.Column(Calendar::Id), ElementsAre("12", "1", "14", "1"));
}

TEST_F(CalendarWindow, AToDoIsARowOfFiveFields)
{
    CToDo toDo(AddToDo({.name = "Call", .recNum = 8, .date = kDay, .done = true}));
    CalendarDataHelper().PushToDoToCalendar(toDo);
    EXPECT_THAT(window.due.rows, ElementsAre(Texts{"TODO", "8", "Call", "03/15/2024", "Closed"}));
}

TEST_F(CalendarWindow, OnlyZeroIsSuccessForAClickedCommand)
{
    OnCommand("morvw:odd", [](const CArguments&) { return 1; });
    CallBack(kExecute, "morvw:open?id=1");
    CallBack(kExecute, "morvw:odd");
    EXPECT_THAT(CommandTextsRun(), ElementsAre("morvw:open?id=1", "morvw:odd"));
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvCalendar: Unable to open clicked morvane transaction - morvw:odd\n"));
}

void OpenWithEverySource()
{
    OpenCompany();
    AddTransaction({.type = Transfer, .date = kDay, .lines = {{}}});
    AddTransaction({.type = Bill, .dueDate = kDay});
    AddTimeActivity({.date = kDay});
    AddTrip({.start = kDay});
    SetSwitch("DTM_Instrumentation", "IsCalendarUsedEnabled");
    Launch();
}

FAULT_SWEEP(Calendar, {.name = "Launch", .arrange = OpenWithEverySource, .act = Launch, .mayThrow = true},
            {.name = "Load", .arrange = OpenWithEverySource, .act = LoadMarch, .mayThrow = true},
            {.name = "Follow",
             .arrange = [] { OpenWithEverySource(), LoadMarch(); },
             .act =
                 [] {
                     SaveTransaction({.date = kDay});
                     CallBack(kExecute, "morvw:open");
                     SaveMorvCalendarState(1, 1);
                 }});

} // namespace
