// The road of a window: launch, load, follow a change in the host, run a command.

#include "standin/control/Calendar.h"
#include "runner/Scenario.h"
#include "standin/control/Clock.h"
#include "standin/control/Commands.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/centres.h"

using namespace runner;
using namespace standin;

namespace {

// Each pair ties a printed heading to the Calendar column it is read from, so the order of the
// pairs is the order of the columns in the table.
void Print(const std::string& title, const Rows& rows)
{
    Say(title);
    PrintColumns({{"Date", Calendar::Date},
                  {"Type", Calendar::Type},
                  {"Number", Calendar::Reference},
                  {"Name", Calendar::Name},
                  {"Amount", Calendar::Amount},
                  {"Due", Calendar::DueDate},
                  {"Status", Calendar::Status}},
                 rows.rows);
}

void PlayCalendar()
{
    // This is a reference, not a copy, so the checks below see what the later calls add to the
    // window's lists.
    const Calendar& window = The<Calendar>();
    Require(BRIDGE(LaunchMorvCalendar)(MainWindow(), 0, 0, 800, 600), "the calendar's window");

    const DateType32 today = GetSystemDate();
    const DateType32 first(today.GetFullYear(), today.GetMonth(), 1);
    // The last day is found by stepping to the first of the next month and going back one day, so
    // no month length is needed. On 14 March 2024, first is 1 March, the step gives 1 April and
    // last is 31 March. Starting from the first matters, as every month has that day.
    const DateType32 last = DateSub(SameDayNextMonth(first), 1);
    CallBack("RegisterForMorvCalendarLoadCalendarDataCommand", IsoText(first), IsoText(last));
    // The count has to be exactly one, so a load that never reports its end fails here, and so
    // does one that reports it twice.
    Require(CallCount("MorvCalendarViewModel::NotifyCalendarOnLoadedTxnPushCompleted") == 1, "the load to complete");
    Print("Entered from " + IsoText(first) + " to " + IsoText(last) + ":", window.entered);
    Print("Due:", window.due);

    const int customer = AddCustomer({.name = AnsiFromUtf8("Zoë & Daughters")});
    // The invoice is saved after the load has ended, so it can reach the window only as a change
    // and not as part of the loaded data. Its amount is 482.50.
    const ULONG invoice = SaveTransaction({.type = TViewType::Invoice,
                                           .date = today,
                                           .dueDate = DateAdd(today, 30),
                                           .number = "2001",
                                           .name = customer,
                                           .amount = BalType::FromCents(48250)});
    // The whole column is compared with a list of one id, so a second added row fails the check as
    // surely as a missing one.
    Require(window.added.Column(Calendar::Id) == Texts{std::to_string(invoice)}, "the new invoice to reach the window");
    Print("The host saves an invoice, and the window is told:", window.added);

    const std::string command = "morvw:opentxn?type=INVOICE&id=" + std::to_string(invoice);
    CallBack("RegisterForExecuteMorvCalendarCommand", command);
    // The empty test comes first because back() on an empty list is undefined.
    Require(!CommandsRun().empty() && CommandsRun().back().text == command, "the host to run " + command);
    Say("A click on it makes the host run " + command);

    BRIDGE(SaveMorvCalendarState)(1, 1);
}

const Scenario kCalendar("calendar", PlayCalendar);

} // namespace
