#include "platform/interop/Nudges.h"

#include "standin/control/Calls.h"
#include "standin/control/Windows.h"

using namespace standin;

bool NudgeInterop::CanShowSurvey(const std::string& first, const std::string& second, const std::string& third)
{
    return Ask("NudgeInterop::CanShowSurvey", first, second, third).Or(true);
}

bool NudgeInterop::EligibleForOnlineTargetting(const std::string& first, const std::string& second, bool flag)
{
    return Ask("NudgeInterop::EligibleForOnlineTargetting", first, second, flag).Or(false);
}

bool NudgeInterop::EligibleForOnlineTargetting(std::map<std::string, std::string>& facts)
{
    return Ask("NudgeInterop::EligibleForOnlineTargettingV7", facts.size()).Or(false);
}

RECT NudgeInterop::GetWPFControlRect(HWND window, std::string& controlName)
{
    const Reply reply = Ask("NudgeInterop::GetWPFControlRect", window, controlName);
    return RECT{reply.Output<LONG>(1), reply.Output<LONG>(2), reply.Output<LONG>(3), reply.Output<LONG>(4)};
}

void NudgeInterop::NudgeConfigReader(std::string& config)
{
    config = Ask("NudgeInterop::NudgeConfigReader").Or(std::string("{}"));
}

void CategoryInterop::LaunchCategoryWelcomeScreen(HWND parent)
{
    Record("CategoryInterop::LaunchCategoryWelcomeScreen", parent);
}

void TurnOverReportInterop::LaunchTurnOverWelcomeScreen(HWND parent)
{
    Record("TurnOverReportInterop::LaunchTurnOverWelcomeScreen", parent);
}
