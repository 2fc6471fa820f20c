#pragma once

// The managed calendar window. Dates cross as "2024-03-15".

#include "platform/windows/Types.h"

#include <array>
#include <span>

// One item of the calendar. Its texts stay the caller's and must outlive it.
class MorvTransaction
{
public:
    MorvTransaction(wchar_t* type, wchar_t* id, wchar_t* reference, wchar_t* name, wchar_t* amount,
                    wchar_t* openBalance, wchar_t* date, wchar_t* dueDate, wchar_t* contact, wchar_t* status,
                    wchar_t* memo, wchar_t* quantity, wchar_t* account, wchar_t* otherAccount);
    // A to-do.
    MorvTransaction(wchar_t* type, wchar_t* id, wchar_t* name, wchar_t* date, wchar_t* status);

    // "TRUE" when the managed row exists. The text is not the caller's to free.
    const wchar_t* ObjectConstructed() const;
    std::span<wchar_t* const> Fields() const { return {m_fields.data(), m_count}; }

private:
    std::array<wchar_t*, 14> m_fields;
    std::size_t m_count;
};

// A handle onto the window's one view model. Every operation answers false when it is refused.
class MorvCalendarViewModel
{
public:
    bool SetSystemDate(wchar_t* date);
    bool SetCalendarView(short view, short lastSessionView);
    bool SetDaysinWeek(short days);
    bool SetPanelState(short display, short lastSessionDisplay);
    bool SetFilterSelected(short filter);
    bool SetUpcomingRange(short range);
    bool SetPastDueRange(short range);

    bool AddDueTxn(const MorvTransaction* row);
    bool AddEnteredTxn(const MorvTransaction* row);
    bool NotifyCalendarOnLoadedTxnPushCompleted();
    bool NotifyCalendarOnMonthDataPushCompleted(wchar_t* date);
    bool NotifyCalendarOnMonthsDataPushCompleted(wchar_t* first, wchar_t* last);

    bool NotifyTransactionAdded(const MorvTransaction* row);
    bool NotifyTransactionModified(const MorvTransaction* row);
    bool NotifyTransactionDeleted(const MorvTransaction* row);
};

// Constructing one hooks the view model's events, for good.
struct MorvCalendarViewModelEventWrapper
{
    MorvCalendarViewModelEventWrapper();
};

struct MorvCalendarWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height);
};

void RegisterForExecuteMorvCalendarCommand(void (*callback)(wchar_t* command));
void RegisterForMorvCalendarLoadCalendarDataCommand(void (*callback)(wchar_t* start, wchar_t* end));
void RegisterForMorvCalendarLoadCalendarDataForMonthCommand(void (*callback)(wchar_t* date));
void RegisterForMorvCalendarLoadCalendarDataForMonthsCommand(void (*callback)(wchar_t* first, wchar_t* last));
