#pragma once

// How the inter-company lists write their objects: every value a text, appended in order with the foundation's
// AppendText and AppendChild.

#include "src/foundation/Json.h"

#include <string>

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

// Puts the list under its key, emptying it, unless it has no member: an empty list is left out of the document.
inline void PutListIfAny(boost::property_tree::ptree& document, const char* key, boost::property_tree::ptree& list)
{
    if (!list.empty())
        AppendChild(document, key, std::move(list));
}
