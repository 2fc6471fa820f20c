#include "platform/interop/FormNavBar.h"

#include "standin/control/Windows.h"

using namespace standin;

HWND MorvFormNavBarControl::LaunchMorvFormNavBarControl(HWND parent, int x, int y, int width, int height, int kind,
                                                        BSTR rest, BSTR buttons)
{
    return LaunchWindow("MorvFormNavBarControl::LaunchMorvFormNavBarControl", parent, x, y, width, height, kind, rest,
                        buttons);
}

HWND MorvFormNavBarControl::LaunchApprovalTabControl(HWND parent, int x, int y, int width, int height, BSTR text)
{
    return LaunchWindow("MorvFormNavBarControl::LaunchApprovalTabControl", parent, x, y, width, height, text);
}

void MorvFormNavBarControl::ResrictSuperMaxInMultiMonitorMode(bool restrict)
{
    Record("MorvFormNavBarControl::ResrictSuperMaxInMultiMonitorMode", restrict);
}

MorvFormNavBarViewModelEventWrapper::MorvFormNavBarViewModelEventWrapper(LONG value)
{
    Record("MorvFormNavBarViewModelEventWrapper", value);
}
