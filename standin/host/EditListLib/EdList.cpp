#include "platform/host/EditListLib/EdList.h"

#include "standin/control/Calls.h"
#include "standin/control/ListStore.h"

using standin::ListStore;

EdListTag* EdListTypeToList(EdListTypeType type)
{
    const auto number = static_cast<short>(type);
    return number > 0 && number < ListStore::kListTypes ? &ListStore::Of(type).tag : nullptr;
}

EdListTag* GetAccntListPtr()
{
    return EdListTypeToList(EdListTypeType::Accounts);
}

EdListTag* GetNameListPtr()
{
    return EdListTypeToList(EdListTypeType::Names);
}

EdListTag* GetPayItemListPtr()
{
    return EdListTypeToList(EdListTypeType::PayItems);
}

EdListTag* GetToDoListPtr()
{
    return EdListTypeToList(EdListTypeType::ToDos);
}

EdListTag* GetCTypeListPtr()
{
    return EdListTypeToList(EdListTypeType::CustomerTypes);
}

EdListTag* GetSalesRepListPtr()
{
    return EdListTypeToList(EdListTypeType::SalesReps);
}

EdListTag* GetSalesTaxCodeListPtr()
{
    return EdListTypeToList(EdListTypeType::SalesTaxCodes);
}

EdListTag* GetItemListPtr()
{
    return EdListTypeToList(EdListTypeType::Items);
}

EdListTag* GetCurrencyListPtr()
{
    return EdListTypeToList(EdListTypeType::Currencies);
}

EdListTag* GetVTypeListPtr()
{
    return EdListTypeToList(EdListTypeType::VendorTypes);
}

EdListTag* GetTermListPtr()
{
    return EdListTypeToList(EdListTypeType::Terms);
}

EdListTag* GetSiteListPtr()
{
    return EdListTypeToList(EdListTypeType::Sites);
}

EdListTag* GetItemSiteListPtr()
{
    return EdListTypeToList(EdListTypeType::ItemSites);
}

EdListTag* GetCustomStyleListPtr()
{
    return EdListTypeToList(EdListTypeType::CustomStyles);
}

int EdListTag::GetFileCount() const
{
    return standin::ListStore::Of(type).NextRecNum() - 1;
}

int EdListGetTot(EdListTag* list, EdListView view)
{
    standin::Record("EdListGetTot", list->type, view);
    return ListStore::Of(list->type).CountIn(view, true);
}

// All users of the stand-in share one copy of each list, so a refresh finds nothing new.
void EdListRefreshAllLists(TimeStampType stamp)
{
    standin::Record("EdListRefreshAllLists", stamp);
}

void EdListRefreshChanges(EdListTag* list)
{
    standin::Record("EdListRefreshChanges", list->type);
}

void EdListRefreshList(EdListTag* list, TimeStampType stamp)
{
    standin::Record("EdListRefreshList", list->type, stamp);
}

EdListLoader* EdListLoader::GetEdListLoader()
{
    return &standin::The<EdListLoader>();
}

void EdListLoader::LoadList(EdListTag* list)
{
    standin::Record("EdListLoader::LoadList", list->type);
    list->flags |= EdListTag::kLoaded;
}
