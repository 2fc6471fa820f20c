#pragma once

// The host's rules and stored state for its first-time-use dashboard, guided walkthroughs and surveys.

#include <string>

class NudgeConfig
{
public:
    // The walkthrough that goes with that dashboard section; empty for none.
    static std::string GetWalkthroughName(const char* section);
    static std::string GetDashboardConfig();
    static std::string getSurveyDataFromId(const char* id);
    static bool GetSurveyVisibility(const char* id);
    static void markGuidedWalkthroughSeen(const char* name);
    // True when the answers were stored.
    static bool pushSurveyData(const char* id, const char* data);
};
