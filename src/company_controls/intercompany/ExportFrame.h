#pragma once

// How the inter-company exports meet an exception: they catch it at their boundary, write one line naming the export
// in the words of the kinds that it tells apart, and answer a neutral value.
//
//     return Guarded(0, MultiEntityComplaint("HasMEPermission", MECatch::Standard), [&] { ... });

#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"

#include <boost/property_tree/ptree_fwd.hpp>

#include <string>

// The statuses of the inter-company exports that are the bridge's own; the others are the library's.
inline constexpr int kMESucceeded = 1;
inline constexpr int kMECaughtException = 14;

// The kinds of exception that an export names apart; every other one gets the generic words.
enum class MECatch
{
    Any,
    Standard,        // a std::exception, with its text
    TreeAndStandard, // the property tree's errors apart from the other std::exceptions
};

class MultiEntityComplaint
{
public:
    MultiEntityComplaint(const char* exportName, MECatch catches) : m_exportName(exportName), m_catches(catches) {}

    void operator()(const Failure& failure) const;

private:
    const char* m_exportName;
    MECatch m_catches;
};

// The frame of a getter whose body gives a LocalAlloc text, or null: after an exception the status, when there is
// one, is kMECaughtException and the text empty.
template <class Body>
char* MultiEntityText(const char* exportName, int* status, Body&& body)
{
    char* text = nullptr;
    if (Guarded(MultiEntityComplaint(exportName, MECatch::TreeAndStandard), [&] { text = body(); }))
        return text;
    if (status)
        *status = kMECaughtException;
    return LocalCopy("");
}

// The compact text of an inter-company document, a line feed after it; {} for one with nothing in it.
std::string MultiEntityJson(const boost::property_tree::ptree& document);
