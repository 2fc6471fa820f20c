#pragma once

// The managed learn-and-support box, and the employee-benefits centre that opens beside it. Texts stay the caller's.

#include "platform/windows/Types.h"

class LASBoxMgr
{
public:
    // Which browser the box's grid shows.
    static void SetBrowserGridFromLasBox(char* browserName);
};

struct EmployeeBenefitsCenterWindow
{
    static HWND LaunchEmployeeBenefitsCenterTab(HWND parent, int x, int y, int width, int height);
};
