#pragma once

// What the warehouse's notices and exports share.

#include "platform/host/ListsLib/CName.h"
#include "platform/host/SettingsLib/PrefsTag.h"

// A picker of the warehouse screens is a name whose vendor type has this name.
inline constexpr const char* kWarehouseUser = "Warehouse User";

// Whatever kind of name it is.
bool HasWarehouseUserType(const CName& name);

// 1 when the company's flag is set; 0 too while no company is open.
int CompanyFlag(bool (PrefsTag::*flag)() const);
