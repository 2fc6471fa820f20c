#include "platform/host/AppServicesLib/NudgeConfig.h"

#include "standin/control/Calls.h"
#include "standin/control/Nudges.h"

using namespace standin;

namespace {

std::string Found(const std::map<std::string, std::string>& texts, const char* key)
{
    const auto found = texts.find(key ? key : "");
    return found == texts.end() ? std::string() : found->second;
}

} // namespace

std::string NudgeConfig::GetWalkthroughName(const char* section)
{
    return Record("NudgeConfig::GetWalkthroughName", section).Or(Found(The<Nudges>().walkthroughs, section));
}

std::string NudgeConfig::GetDashboardConfig()
{
    return Record("NudgeConfig::GetDashboardConfig").Or(The<Nudges>().dashboardConfig);
}

std::string NudgeConfig::getSurveyDataFromId(const char* id)
{
    return Record("NudgeConfig::getSurveyDataFromId", id).Or(Found(The<Nudges>().surveys, id));
}

bool NudgeConfig::GetSurveyVisibility(const char* id)
{
    return Record("NudgeConfig::GetSurveyVisibility", id).Or(The<Nudges>().visibleSurveys.contains(id ? id : ""));
}

void NudgeConfig::markGuidedWalkthroughSeen(const char* name)
{
    Record("NudgeConfig::markGuidedWalkthroughSeen", name);
    The<Nudges>().walkthroughsSeen.insert(name ? name : "");
}

bool NudgeConfig::pushSurveyData(const char* id, const char* data)
{
    if (Fails("NudgeConfig::pushSurveyData", id, data) || !id || !data)
        return false;
    The<Nudges>().surveyAnswers[id] = data;
    return true;
}
