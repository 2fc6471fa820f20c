#pragma once

// The way from a host window to its form and to the object that drives it. Each step gives null when there is none.

#include "platform/host/CommandsUiLib/WindowManager.h"
#include "platform/host/FormsLib/FormWin.h"

// A report's window holds another kind of record in the same place.
template <class Record = FormWinTag>
Record* RecordOf(HWND window)
{
    const LONG_PTR slot = window ? GetWindowLongPtrA(window, 0) : 0;
    return slot ? static_cast<Record*>(*reinterpret_cast<void**>(slot)) : nullptr;
}

template <class Object>
Object* ObjectOf(FormWinTag* form)
{
    return form ? static_cast<Object*>(FormWinGetRefCon(form)) : nullptr;
}

inline FormWinTag* FrontForm()
{
    return RecordOf(WMFrontWindow());
}
