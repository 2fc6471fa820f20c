/*
 * Stands in for a mail editor window, with the message given to it and the message read back kept
 * as two separate values.
 */
#include "platform/interop/MailEditor.h"

#include "standin/control/Callbacks.h"
#include "standin/control/Mail.h"
#include "standin/control/Windows.h"

using namespace standin;

HWND MorvMailEditor::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("MorvMailEditor::Launch", parent, x, y, width, height);
}

void MorvMailEditor::SetMailMessage(SMailMessage message)
{
    // Must come before the move below, which may leave the subject empty.
    Record("MorvMailEditor::SetMailMessage", message.subject);
    The<Mail>().shown = std::move(message);
}

SMailMessage MorvMailEditor::GetMailMessage()
{
    Record("MorvMailEditor::GetMailMessage");
    return The<Mail>().edited;
}

void MorvMailEditor::RegisterMorvCmdCallback(void (*callback)(int code, wchar_t* text))
{
    RegisterCallback("MorvMailEditor::RegisterMorvCmdCallback", callback);
}
