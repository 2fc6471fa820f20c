// The reminders expander: a panel whose header the host sets.

#include "platform/interop/Reminders.h"
#include "src/foundation/Text.h"
#include "tessara/centres.h"

namespace {

Bstr HeaderText(const char* header)
{
    return header ? ToBstr(header) : Bstr();
}

} // namespace

TESSARA_EXPORT HWND LaunchReminderWPFExpander(HWND parent, int x, int y, int width, int height, const char* header)
{
    return RemindersWindow::LaunchReminderWPFExpander(parent, x, y, width, height, HeaderText(header).Get());
}

TESSARA_EXPORT void UpdateExpanderHeader(const char* header)
{
    RemindersWindow::UpdateExpanderHeader(HeaderText(header).Get());
}
