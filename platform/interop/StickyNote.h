#pragma once

// The managed sticky-note window, placed over the host's main client area.

#include "platform/windows/Types.h"

struct StickyNoteWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height);
};

// A handle onto the window's one view model.
class StickyNoteViewModel
{
public:
    // The text stays the caller's.
    void SetNote(BSTR note);
    void SetInitPosition(int top, int left, int width, int height);
};

// Constructing one hooks the view model's events, for good.
struct StickyNoteViewModelEventWrapper
{
    StickyNoteViewModelEventWrapper();
};

void RegisterForExecuteMorvCommandStickyNote(void (*callback)(wchar_t* command));
void RegisterForStickyNoteLoadDataCommandEvent(void (*callback)());
void RegisterForStickyNoteSetPosition(void (*callback)());
