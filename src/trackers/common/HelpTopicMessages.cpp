// The host's message that opens the help topics of a managed window: one message serves every window.

#include "tessara/trackers.h"

namespace {

constexpr int kWindowsHapIdMessage = 1209;

} // namespace

TESSARA_EXPORT int Get1099WindowsHapIdMsg()
{
    return kWindowsHapIdMessage;
}

TESSARA_EXPORT int GetBillTrackerWindowsHapIdMessage()
{
    return kWindowsHapIdMessage;
}

TESSARA_EXPORT int GetCalendarWindowsHapIdMessage()
{
    return kWindowsHapIdMessage;
}

TESSARA_EXPORT int GetDocWindowsHapIdMessage()
{
    return kWindowsHapIdMessage;
}

TESSARA_EXPORT int GetIncomeTrackerWindowsHapIdMessage()
{
    return kWindowsHapIdMessage;
}

TESSARA_EXPORT int GetLeadWindowsHapIdMessage()
{
    return kWindowsHapIdMessage;
}

TESSARA_EXPORT int GetPaafWindowHapIdMessage()
{
    return kWindowsHapIdMessage;
}

TESSARA_EXPORT int GetToDoWindowsHapIdMessage()
{
    return kWindowsHapIdMessage;
}

TESSARA_EXPORT int GetWindowsHapIdMessage()
{
    return kWindowsHapIdMessage;
}
