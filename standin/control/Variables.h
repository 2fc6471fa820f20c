#pragma once

// What the condition evaluator and the global value cache answer from. To take either away, fail the call
// "Util::SystemObjectRegistrar::Find" or "CGlobalValueCache::GetCache".

#include "platform/host/UtilitiesLib/Variant.h"

#include <map>
#include <string>

namespace standin {

// An expression is "true", "false", the name of a variable, or "name == text". As a condition, a value holds unless it
// reads "", "0" or "false".
struct Variables
{
    std::map<std::string, Util::Variant::Content> values;
};

struct CachedValue
{
    VARTYPE type = VT_EMPTY;
    // Whichever of the two the type calls for.
    double number = 0;
    std::string text{};
};

struct ValueCache
{
    std::map<std::string, CachedValue> values;
};

} // namespace standin
