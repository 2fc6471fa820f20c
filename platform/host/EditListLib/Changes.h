#pragma once

// Brackets around a group of changes to one list, and what the host's add-ons hear of a merge.

#include "platform/host/EditListLib/Element.h"

// Each begin needs an end. The end names the record that the window should show afterwards.
void EdListBeginChanges(EdListTag* list);
void EdListEndChanges(EdListTag* list, int recNum);

// The element that the list's window edits in that row; null when it edits none.
CAbstractEdListElement* EdListUIGetEditElement(EdListTag* list, int row);

void AddOnListEdListItemMerge(const CAbstractEdListElement& merged, const CAbstractEdListElement& into);

class DelayEdlistNotifications
{
public:
    // While one lives, the list-element notices go out at once, even inside a delaying scope.
    class DoNotDelayEdlistNotifications
    {
    public:
        DoNotDelayEdlistNotifications();
        ~DoNotDelayEdlistNotifications();
        DoNotDelayEdlistNotifications(const DoNotDelayEdlistNotifications&) = delete;
        DoNotDelayEdlistNotifications& operator=(const DoNotDelayEdlistNotifications&) = delete;
    };
};
