#pragma once

// A dispatch by name: the first entry whose name equals the text exactly, in table order.
//
//     constexpr Named<int> kMenus[] = {{"Void", 329}, {"Pending", 507}};
//     if (const int* id = FindNamed(kMenus, name)) ...

#include "src/foundation/Text.h"

#include <span>

template <class Value>
struct Named
{
    const char* name;
    Value value;
};

// Null when no name matches. A null text is the empty one.
template <class Value>
const Value* FindNamed(std::span<const Named<Value>> table, const char* name)
{
    for (const Named<Value>& entry : table)
    {
        if (EqualsExactly(name, entry.name))
            return &entry.value;
    }
    return nullptr;
}

template <class Value, std::size_t Size>
const Value* FindNamed(const Named<Value> (&table)[Size], const char* name)
{
    return FindNamed(std::span<const Named<Value>>(table), name);
}
