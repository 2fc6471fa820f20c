#include "platform/interop/StickyNote.h"

#include "standin/control/Callbacks.h"
#include "standin/control/StickyNote.h"
#include "standin/control/Windows.h"

using namespace standin;

HWND StickyNoteWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("StickyNoteWindow::Launch", parent, x, y, width, height);
}

void StickyNoteViewModel::SetNote(BSTR note)
{
    Record("StickyNoteViewModel::SetNote", note);
    The<StickyNote>().note = Value(note).Text();
}

void StickyNoteViewModel::SetInitPosition(int top, int left, int width, int height)
{
    Record("StickyNoteViewModel::SetInitPosition", top, left, width, height);
    The<StickyNote>().position = NotePosition{top, left, width, height};
}

StickyNoteViewModelEventWrapper::StickyNoteViewModelEventWrapper()
{
    Record("StickyNoteViewModelEventWrapper");
}

void RegisterForExecuteMorvCommandStickyNote(void (*callback)(wchar_t* command))
{
    RegisterCallback(__func__, callback);
}

void RegisterForStickyNoteLoadDataCommandEvent(void (*callback)())
{
    RegisterCallback(__func__, callback);
}

void RegisterForStickyNoteSetPosition(void (*callback)())
{
    RegisterCallback(__func__, callback);
}
