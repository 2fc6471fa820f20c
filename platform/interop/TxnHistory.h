#pragma once

// The managed control that shows a transaction's history.

#include "platform/windows/Types.h"

#include <cstdint>

class TxnHistoryInterop
{
public:
    // Gives the control's window, or null when it cannot be opened.
    static HWND LoadHistoryUserControl(HWND parent, int x, int y, int width, int height, std::uint32_t recNum,
                                       std::int32_t type);
};
