#pragma once

// What the scenarios make of the bridge's JSON replies.

#include <boost/property_tree/ptree.hpp>

namespace runner {

// Reads the reply, a LocalAlloc block, and frees it; a null reply ends the scenario as failed. The reply's texts and
// the tree's are in the system code page. Boost's reader refuses its bytes above 0x7F, so they pass it as Latin-1,
// which agrees with the system code page on the sample's names.
boost::property_tree::ptree JsonReply(char* text);

} // namespace runner
