#include "platform/host/EditListLib/ListResources.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Lists.h"

using namespace standin;

namespace {

constexpr const char* kListResources = "list resource";

} // namespace

EdListResCritTag* ElCritLoadAddNewResource(int listType, int criterion)
{
    EdListTag* list = EdListTypeToList(static_cast<EdListTypeType>(listType));
    if (Fails("ElCritLoadAddNewResource", listType, criterion) || !list)
        return nullptr;
    AccountOf(kListResources).Lend();
    return new EdListResCritTag{list, criterion};
}

int EdListCritResStringToItem(EdListResCritTag* resource, const char* name, int view)
{
    Record("EdListCritResStringToItem", name, view);
    const int recNum = name ? FindInList(resource->list->type, name, static_cast<EdListView>(view)) : 0;
    return recNum > 0 ? recNum : -1;
}

void EdListCritFreeResource(EdListResCritTag* resource)
{
    Note("EdListCritFreeResource");
    if (!resource)
        return;
    AccountOf(kListResources).TakeBack();
    delete resource;
}
