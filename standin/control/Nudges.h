#pragma once

// The host's first-time-use dashboard, walkthroughs and surveys, as NudgeConfig keeps them.

#include <map>
#include <set>
#include <string>

namespace standin {

struct Nudges
{
    std::string dashboardConfig = "{\"sections\":[\"Invoicing\",\"Banking\"]}";
    std::map<std::string, std::string> walkthroughs; // by dashboard section
    std::set<std::string> walkthroughsSeen;
    std::map<std::string, std::string> surveys; // their data, by id
    std::set<std::string> visibleSurveys;
    std::map<std::string, std::string> surveyAnswers; // by id
};

} // namespace standin
