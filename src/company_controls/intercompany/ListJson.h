#pragma once

// How the inter-company lists write their objects: every value a text, in the order it is put.

#include <boost/property_tree/ptree.hpp>

#include <string>
#include <string_view>

inline constexpr short kMECheck = 3;
inline constexpr short kMEGeneralJournal = 8;
inline constexpr short kMEBill = 9;

// "Check", "Journal Entry" or "Bill" for the types that the list knows, else the empty text after an error line
// that names the export and the type.
const char* TxnTypeWord(const char* exportName, short type, bool journalKnown);

inline std::string Decimal(long long number)
{
    return std::to_string(number);
}

// Appends the key after those already put, even when it is there already.
void PutText(boost::property_tree::ptree& object, const char* key, std::string_view value);

// A new member at the end of a JSON array, which the tree keeps under the empty key.
boost::property_tree::ptree& AppendMember(boost::property_tree::ptree& array);

// Puts the list under its key, emptying it, unless it has no member: an empty list is left out of the document.
inline void PutListIfAny(boost::property_tree::ptree& document, const char* key, boost::property_tree::ptree& list)
{
    if (!list.empty())
        document.push_back({key, boost::property_tree::ptree()})->second.swap(list);
}
