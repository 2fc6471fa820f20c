#pragma once

// What each user keeps in the host's persistent value store: flags, numbers and texts under exact keys. Its calls are
// "CPersistentAggregateValueManager::GetValue" and "...::SetValue".

#include "platform/windows/Variant.h"
#include "standin/control/Host.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace standin {

struct PersistentValue
{
    VARTYPE type = VT_EMPTY;
    std::int64_t number = 0; // a VT_BOOL keeps its 16 bits, so VARIANT_TRUE is -1
    std::wstring text;       // of a VT_BSTR

    bool operator==(const PersistentValue&) const = default;
};

struct ValueStores
{
    std::map<int, std::map<std::string, PersistentValue>> byUser; // by user id, then by key
    std::set<int> usersWithout;                                   // whose GetUsersAVM gives null
};

} // namespace standin
