#include "platform/interop/Reminders.h"

#include "standin/control/Windows.h"

using namespace standin;

HWND RemindersWindow::LaunchReminderWPFExpander(HWND parent, int x, int y, int width, int height, BSTR header)
{
    return LaunchWindow("RemindersWindow::LaunchReminderWPFExpander", parent, x, y, width, height, header);
}

void RemindersWindow::UpdateExpanderHeader(BSTR header)
{
    Record("RemindersWindow::UpdateExpanderHeader", header);
}
