#pragma once

#include "platform/windows/Types.h"

// A command of the host's menus, for a window.
struct MenuMsgTag
{
    HWND window = nullptr; // may be null
    LONG menuId = 0;
    BYTE flag = 0;
    LONG value = 0;
};

// Runs the menu command as if the user had chosen it.
void DoMenuCommand(MenuMsgTag* message);
