#include "platform/host/EditListLib/Criteria.h"

#include "standin/control/Calls.h"
#include "standin/host/EditListLib/Selections.h"

void EdListCritToBitMap(EdListTag* list, EdListView view, BitMapTag* bits, const EdListCritTag* criterion)
{
    standin::Record("EdListCritToBitMap", list->type, view);
    if (!bits || !criterion || criterion->kind != EdListCritKind::Selected || !criterion->selection)
        return;
    const std::vector<bool>& selected = criterion->selection->selected;
    const std::size_t count = std::min(selected.size(), bits->bits.size());
    for (std::size_t recNum = 0; recNum < count; ++recNum)
        if (selected[recNum])
            bits->bits[recNum] = true;
}

void EdListCritFree(EdListCritTag* criterion)
{
    standin::Note("EdListCritFree");
    if (criterion)
        criterion->selection = nullptr;
}

void EdListSetCritBitsForSingle(EdListTag* list, BitMapTag* bits, const CAbstractEdListElement& element, int on,
                                int single)
{
    standin::Note("EdListSetCritBitsForSingle", list->type, element.GetRecNum(), on, single);
    const int recNum = element.GetRecNum();
    if (!bits || recNum <= 0)
        return;
    if (static_cast<std::size_t>(recNum) >= bits->bits.size())
        bits->bits.resize(static_cast<std::size_t>(recNum) + 1);
    bits->bits[recNum] = on != 0;
}

void BitStringToEdListSelHandle(EdListTag* list, EdListView view, EdListSelTag** handle, const BitMapTag* bits)
{
    standin::Record("BitStringToEdListSelHandle", list->type, view);
    // Every handle is one that the host made.
    if (!handle || !*handle)
        return;
    (*handle)->selected = bits ? bits->bits : std::vector<bool>();
}
