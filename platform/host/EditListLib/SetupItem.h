#pragma once

// The host's window that sets up a new list element, as the user adds one from a form.

#include "platform/host/EditListLib/Element.h"
#include "platform/windows/Types.h"

// What the window starts from beyond the name: the host's defaults.
struct EdListAddNewMiscData
{
    int kind = 0;
    int flags = 0;
};

// Shows the set-up window with `name` filled in; the user may change the name or cancel. Nonzero when the element was
// set up: `element` then names the new record, which is in the list.
int EdListSetupItem(CAbstractEdListElement& element, EdListTag* list, int options, HWND parent, char* name, int mode,
                    EdListAddNewMiscData& data);
