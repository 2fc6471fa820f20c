#include "platform/host/ShellWindowLib/MainFrame.h"

#include "standin/control/Forms.h"
#include "standin/control/MainFrame.h"
#include "standin/control/Windows.h"

using namespace standin;

void CMainFrame::SuperMaxMode(bool on, int kind)
{
    Record("CMainFrame::SuperMaxMode", on, kind);
    if (std::exchange(The<MainFrame>().superMax, on) == on)
        return;
    // The front form's manager grows into the room of the bars, or gives it back.
    const Window* front = FindWindow(The<Desktop>().front);
    const auto* form = front ? static_cast<const FormWinTag*>(front->record) : nullptr;
    if (Window* manager = form ? FindWindow(form->manager.window) : nullptr)
        manager->rect.bottom += on ? kMainFrameBars : -kMainFrameBars;
}

CMainFrame* UIGetMainFrame()
{
    static CMainFrame frame;
    return &frame;
}
