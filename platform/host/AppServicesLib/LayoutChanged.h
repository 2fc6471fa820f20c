#pragma once

#include "platform/host/ToolsLib/Notify.h"
#include "platform/windows/Types.h"

// Tells the host's panes that the layout of a window has changed.
struct CNotifyLayoutChanged
{
    HWND window = nullptr;
};
