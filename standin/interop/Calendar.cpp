#include "platform/interop/Calendar.h"

#include "standin/control/Calendar.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Windows.h"

using namespace standin;

MorvTransaction::MorvTransaction(wchar_t* type, wchar_t* id, wchar_t* reference, wchar_t* name, wchar_t* amount,
                                 wchar_t* openBalance, wchar_t* date, wchar_t* dueDate, wchar_t* contact,
                                 wchar_t* status, wchar_t* memo, wchar_t* quantity, wchar_t* account,
                                 wchar_t* otherAccount)
    : m_fields{type,    id,      reference, name, amount,   openBalance, date,
               dueDate, contact, status,    memo, quantity, account,     otherAccount},
      m_count(m_fields.size())
{
}

MorvTransaction::MorvTransaction(wchar_t* type, wchar_t* id, wchar_t* name, wchar_t* date, wchar_t* status)
    : m_fields{type, id, name, date, status}, m_count(5)
{
}

const wchar_t* MorvTransaction::ObjectConstructed() const
{
    return ConstructedText("MorvTransaction::ObjectConstructed");
}

bool MorvCalendarViewModel::SetSystemDate(wchar_t* date)
{
    return Ask("MorvCalendarViewModel::SetSystemDate", date).Or(true);
}

bool MorvCalendarViewModel::SetCalendarView(short view, short lastSessionView)
{
    return Ask("MorvCalendarViewModel::SetCalendarView", view, lastSessionView).Or(true);
}

bool MorvCalendarViewModel::SetDaysinWeek(short days)
{
    return Ask("MorvCalendarViewModel::SetDaysinWeek", days).Or(true);
}

bool MorvCalendarViewModel::SetPanelState(short display, short lastSessionDisplay)
{
    return Ask("MorvCalendarViewModel::SetPanelState", display, lastSessionDisplay).Or(true);
}

bool MorvCalendarViewModel::SetFilterSelected(short filter)
{
    return Ask("MorvCalendarViewModel::SetFilterSelected", filter).Or(true);
}

bool MorvCalendarViewModel::SetUpcomingRange(short range)
{
    return Ask("MorvCalendarViewModel::SetUpcomingRange", range).Or(true);
}

bool MorvCalendarViewModel::SetPastDueRange(short range)
{
    return Ask("MorvCalendarViewModel::SetPastDueRange", range).Or(true);
}

bool MorvCalendarViewModel::AddDueTxn(const MorvTransaction* row)
{
    return The<Calendar>().due.Receive("MorvCalendarViewModel::AddDueTxn", row->Fields());
}

bool MorvCalendarViewModel::AddEnteredTxn(const MorvTransaction* row)
{
    return The<Calendar>().entered.Receive("MorvCalendarViewModel::AddEnteredTxn", row->Fields());
}

bool MorvCalendarViewModel::NotifyCalendarOnLoadedTxnPushCompleted()
{
    return Ask("MorvCalendarViewModel::NotifyCalendarOnLoadedTxnPushCompleted").Or(true);
}

bool MorvCalendarViewModel::NotifyCalendarOnMonthDataPushCompleted(wchar_t* date)
{
    return Ask("MorvCalendarViewModel::NotifyCalendarOnMonthDataPushCompleted", date).Or(true);
}

bool MorvCalendarViewModel::NotifyCalendarOnMonthsDataPushCompleted(wchar_t* first, wchar_t* last)
{
    return Ask("MorvCalendarViewModel::NotifyCalendarOnMonthsDataPushCompleted", first, last).Or(true);
}

bool MorvCalendarViewModel::NotifyTransactionAdded(const MorvTransaction* row)
{
    return The<Calendar>().added.Receive("MorvCalendarViewModel::NotifyTransactionAdded", row->Fields());
}

bool MorvCalendarViewModel::NotifyTransactionModified(const MorvTransaction* row)
{
    return The<Calendar>().modified.Receive("MorvCalendarViewModel::NotifyTransactionModified", row->Fields());
}

bool MorvCalendarViewModel::NotifyTransactionDeleted(const MorvTransaction* row)
{
    return The<Calendar>().deleted.Receive("MorvCalendarViewModel::NotifyTransactionDeleted", row->Fields());
}

MorvCalendarViewModelEventWrapper::MorvCalendarViewModelEventWrapper()
{
    Record("MorvCalendarViewModelEventWrapper");
}

HWND MorvCalendarWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("MorvCalendarWindow::Launch", parent, x, y, width, height);
}

void RegisterForExecuteMorvCalendarCommand(void (*callback)(wchar_t* command))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorvCalendarLoadCalendarDataCommand(void (*callback)(wchar_t* start, wchar_t* end))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorvCalendarLoadCalendarDataForMonthCommand(void (*callback)(wchar_t* date))
{
    RegisterCallback(__func__, callback);
}

void RegisterForMorvCalendarLoadCalendarDataForMonthsCommand(void (*callback)(wchar_t* first, wchar_t* last))
{
    RegisterCallback(__func__, callback);
}
