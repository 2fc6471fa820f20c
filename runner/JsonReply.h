#pragma once

// What the scenarios make of the bridge's JSON replies.

#include <boost/property_tree/ptree.hpp>

namespace runner {

// Reads the reply, a LocalAlloc block, and frees it; a null reply ends the scenario as failed. The reply's texts and
// the tree's are in the system code page; they are converted on the way through Boost's reader, which takes UTF-8 only.
boost::property_tree::ptree JsonReply(char* text);

} // namespace runner
