// The reminders expander: a panel whose header the host sets.

#include "platform/interop/Reminders.h"
#include "src/foundation/Text.h"
#include "tessara/centres.h"

TESSARA_EXPORT HWND LaunchReminderWPFExpander(HWND parent, int x, int y, int width, int height, const char* header)
{
    return RemindersWindow::LaunchReminderWPFExpander(parent, x, y, width, height, ToBstrOrNull(header).Get());
}

TESSARA_EXPORT void UpdateExpanderHeader(const char* header)
{
    RemindersWindow::UpdateExpanderHeader(ToBstrOrNull(header).Get());
}
