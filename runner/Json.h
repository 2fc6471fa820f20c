#pragma once

// Reading the bridge's JSON texts as a window does: in the system code page, whatever Boost's reader wants.

#include "platform/windows/Types.h"

#include <boost/property_tree/ptree.hpp>

namespace runner {

// Reads a text that the library handed back and frees it: a LocalAlloc text, or a BSTR. The tree's keys and
// values are in the system code page. A null text ends the scenario as failed; one that is not JSON throws.
boost::property_tree::ptree TakeJson(char* text);
boost::property_tree::ptree TakeJson(BSTR text);

} // namespace runner
