#pragma once

// A criterion that picks records of a list, as reports and the 1099 categories keep their choice of accounts: a kind
// and a selection handle, which the host can turn into a bit map by record number and back.

#include "platform/host/EditListLib/Element.h"
#include "platform/host/UtilitiesLib/BitMap.h"

#include <cstdint>

// The host's selection of records; only the host looks inside.
struct EdListSelTag;

enum class EdListCritKind : std::int32_t
{
    None = 0,     // no record is picked
    Selected = 1, // the records of the selection handle
};

struct EdListCritTag
{
    EdListCritKind kind;
    EdListSelTag* selection;
};

// Sets the bit of every record of the list that the criterion picks, in a bit map at least as large as the list's
// file count plus one; leaves the other bits as they were.
void EdListCritToBitMap(EdListTag* list, EdListView view, BitMapTag* bits, const EdListCritTag* criterion);
// Ends the work that EdListCritToBitMap did on the criterion; the selection handle stays the host's.
void EdListCritFree(EdListCritTag* criterion);
// Sets (`on` 1) or clears (0) the element's bit; `single` 1 leaves its sub-records alone.
void EdListSetCritBitsForSingle(EdListTag* list, BitMapTag* bits, const CAbstractEdListElement& element, int on,
                                int single);
// Makes the selection behind the handle that of the bits set in the bit map.
void BitStringToEdListSelHandle(EdListTag* list, EdListView view, EdListSelTag** handle, const BitMapTag* bits);
