#pragma once

#include "platform/host/UtilitiesLib/Ops.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace standin {

struct LogLine
{
    int level;
    int eventType;
    std::string text;
    std::string file;
    int line;
    std::string function;
};

struct Log
{
    std::vector<LogLine> lines;
    std::vector<std::string> failedAssertions;
    std::set<int> activeEvents; // of Util::Ops::IsEventActive
};

// The texts logged so far: all, those of one kind, the errors.
std::vector<std::string> Logged();
std::vector<std::string> Logged(Util::LogKind kind);
std::vector<std::string> LoggedErrors();
// Where the reports of the failed soft assertions so far say they come from: the file and the function, in order.
std::vector<std::pair<std::string, std::string>> AssertionSources();
// Forgets the lines so far, such as those that opening the company file writes.
void ClearLog();

} // namespace standin
