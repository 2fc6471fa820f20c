#pragma once

// The managed ribbon of the host's transaction forms.

#include "platform/windows/Types.h"

struct MorvFormNavBarControl
{
    // `kind` is the transaction type's code, 0 for none; `buttons` the form's in-product buttons as XML, or empty.
    static HWND LaunchMorvFormNavBarControl(HWND parent, int x, int y, int width, int height, int kind, BSTR rest,
                                            BSTR buttons);
    static HWND LaunchApprovalTabControl(HWND parent, int x, int y, int width, int height, BSTR text);
    static void ResrictSuperMaxInMultiMonitorMode(bool restrict);
};

// Constructing one hooks the ribbon's view-model events, for good.
struct MorvFormNavBarViewModelEventWrapper
{
    explicit MorvFormNavBarViewModelEventWrapper(LONG value);
};
