#include "src/inventory/warehouse/Warehouse.h"

#include "platform/host/UtilitiesLib/StringFunctions.h"

bool HasWarehouseUserType(const CName& name)
{
    return Util::CompareStrings(name.GetVendType().GetName(nullptr, NameModType::Plain), kWarehouseUser,
                                Util::CaseSensitive) == 0;
}

int CompanyFlag(bool (PrefsTag::*flag)() const)
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && (preferences->*flag)() ? 1 : 0;
}
