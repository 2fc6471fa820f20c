#pragma once

// How the landed-cost window reads its lists: compact JSON in which every value is a string (a double as DoubleText
// writes it, Json.h), and an empty list is the empty string.

#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace LandedCost {

using boost::property_tree::ptree;

// The body's text, or the empty text when it fails: the windows read that as no list.
template <class Body>
char* TextOrEmpty(const char* failure, Body&& body)
{
    char* const text = Guarded<char*>(nullptr, failure, body);
    return text ? text : LocalCopy("");
}

// {key: content}, as a LocalAlloc text that the caller frees with LocalFree.
char* LocalJson(const char* key, ptree content);

} // namespace LandedCost
