#pragma once

// The inter-company list texts: {"<list>":[entry,...]}, each entry an object of quoted values, or {} for no entries.

#include <boost/property_tree/ptree.hpp>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// An object of the fields in order.
boost::property_tree::ptree ListEntry(std::initializer_list<std::pair<const char*, std::string>> fields);

// A LocalAlloc copy of the list's text, null when memory runs out. `entries` is an array (children without keys).
char* ListText(const char* listKey, const boost::property_tree::ptree& entries);
