#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/ToolsLib/Notify.h"

enum class EdListMessage : std::uint32_t
{
    Changed = 0,
    Deleted = 1,
    Merged = 2,
    Refreshed = 6,
};

// Tells the windows of a change to a list. The elements are good only during the notification.
//
// A deletion comes twice: as Changed, with the element marked for deletion and both views 0, and then as Deleted.
struct CNotifyDataEdListElementForUI
{
    EdListMessage message = EdListMessage::Changed;
    EdListTag* list = nullptr;
    std::uint8_t isNew = 0;
    std::uint8_t isRestored = 0;
    // The element's view before and after the change.
    std::uint8_t oldView = 0;
    std::uint8_t newView = 0;
    // Null when the list has changed as a whole.
    const CAbstractEdListElement* element = nullptr;
    // They differ when the element has a new place in the list.
    std::uint64_t oldSortKey = 0;
    std::uint64_t newSortKey = 0;
};

// The same for the host's other libraries, which hear of a change before the windows do.
struct CNotifyDataEdListElement
{
    EdListMessage message = EdListMessage::Changed;
    EdListTag* list = nullptr;
    const CAbstractEdListElement* element = nullptr;
    std::uint8_t isNew = 0;
    std::uint8_t oldView = 0;
    std::uint8_t newView = 0;
    const CAbstractEdListElement* oldParent = nullptr;
    const CAbstractEdListElement* newParent = nullptr;
    const CAbstractEdListElement* mergedInto = nullptr;
};
