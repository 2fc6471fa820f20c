#include "platform/host/EditListLib/QuickAdd.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"

namespace {

constexpr std::size_t kQuickAddNameRoom = 209;

} // namespace

int EdListQuickAddItem(CAbstractEdListElement* element, EdListTag* list, EdListView view, const char* name, int options,
                       bool firstFlag, bool secondFlag, EdListAddNewMiscData*)
{
    const int refused = 0;
    if (standin::Fails("EdListQuickAddItem", list->type, view, name, options, firstFlag, secondFlag))
        return refused;
    // The stand-in adds names alone, into the view of their type; a name already taken is refused.
    if (list->type != EdListTypeType::Names || view < kCustomersView || view > kOtherNamesView || !name || !*name ||
        std::strlen(name) > kQuickAddNameRoom || standin::FindInList(list->type, name))
        return refused;
    const int recNum =
        standin::SaveNewInList(standin::NameRecord{.name = name, .type = static_cast<NameType>(view - kCustomersView)});
    element->SetRecNum(recNum);
    return kQuickAddAdded;
}

EdListElementHeader* EdListGetElementHeader(EdListTag* list, int recNum)
{
    standin::Note("EdListGetElementHeader", list->type, recNum);
    EdListEntry* entry = standin::ListStore::Of(list->type).Find(recNum);
    return entry ? &entry->header : nullptr;
}
