#pragma once

// The managed nudges and surveys, and the welcome screens of the category feature and of the turnover report.

#include "platform/windows/Windows.h"

#include <map>
#include <string>

class NudgeInterop
{
public:
    static bool CanShowSurvey(const std::string& first, const std::string& second, const std::string& third);
    static bool EligibleForOnlineTargetting(const std::string& first, const std::string& second, bool flag);
    static bool EligibleForOnlineTargetting(std::map<std::string, std::string>& facts);
    // Where the named control of a WPF window is, in screen coordinates; empty when there is none.
    static RECT GetWPFControlRect(HWND window, std::string& controlName);
    static void NudgeConfigReader(std::string& config);
};

class CategoryInterop
{
public:
    static void LaunchCategoryWelcomeScreen(HWND parent);
};

class TurnOverReportInterop
{
public:
    static void LaunchTurnOverWelcomeScreen(HWND parent);
};
