#pragma once

#include "platform/host/UtilitiesLib/StringFunctions.h"

#include <map>
#include <string>

namespace standin {

struct LessNoCase
{
    bool operator()(const std::string& left, const std::string& right) const
    {
        return Util::CompareStrings(left.c_str(), right.c_str(), Util::CaseInsensitive) < 0;
    }
};

template <class T>
using NoCaseMap = std::map<std::string, T, LessNoCase>;

// The value under a key, or null. A null key is the empty one.
template <class T>
const T* FindNoCase(const NoCaseMap<T>& map, const char* key)
{
    const auto found = map.find(key ? key : "");
    return found == map.end() ? nullptr : &found->second;
}

} // namespace standin
