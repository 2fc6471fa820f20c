#pragma once

#include "platform/host/EditListLib/Element.h"

enum class ListAction : int
{
    View = 1,
    Open = 2,
    Report = 3,
    Create = 4,
    Modify = 5,
};

// Whether the current user may do that in the view. With `showMessage` the host explains a refusal.
bool ListPermissionAvailable(EdListTypeType list, EdListView view, ListAction action,
                             const CAbstractEdListElement& element, bool showMessage, short options);

// Whether the current user may see the element's balance.
bool PasswordShowBalances(const CAbstractEdListElement& element);
