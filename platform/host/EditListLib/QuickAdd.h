#pragma once

// Adding a list record by its name alone, and the record's header in the list.

#include "platform/host/EditListLib/Element.h"
#include "platform/host/EditListLib/SetupItem.h"

#include <cstdint>

inline constexpr int kQuickAddAdded = 1;

// Adds a record of that name to the view and points the element at it; `misc` is handed over cleared. The two flags are
// the host's; callers set both for a list with more than one view. kQuickAddAdded when the record was added.
int EdListQuickAddItem(CAbstractEdListElement* element, EdListTag* list, EdListView view, const char* name, int options,
                       bool firstFlag, bool secondFlag, EdListAddNewMiscData* misc);

// What the list keeps about one record, beside the record itself.
struct EdListElementHeader
{
    static constexpr std::uint32_t kChangedForDisplay = 0x20; // the host shows the record again

    std::uint32_t sortKey = 0;
    std::uint32_t flags = 0;
};

// Null when the list has no such record.
EdListElementHeader* EdListGetElementHeader(EdListTag* list, int recNum);
