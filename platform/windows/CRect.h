#pragma once

#include "platform/windows/Windows.h"

// The framework's rectangle.
class CRect : public RECT
{
public:
    CRect() : RECT{} {}
    CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
};
