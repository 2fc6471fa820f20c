#pragma once

// How the landed-cost window reads its lists: compact JSON in which every value is a string (a double as DoubleText
// writes it, Json.h), and an empty list is the empty string.

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace LandedCost {

using boost::property_tree::ptree;

// {key: content}, compact. An export hands it back with LocalCopyOrEmpty (GuardedText.h): the windows read the empty
// text, which a failure gives, as no list.
std::string JsonText(const char* key, ptree content);

} // namespace LandedCost
