#include "platform/interop/DocCenterCommonState.h"

#include "standin/control/DocumentWindows.h"

using namespace standin;

namespace {

// Records the call as "Type::Setter" and keeps the value under the setter's name without its "Set".
void Keep(std::map<std::string, std::string>& state, std::string_view type, std::string_view setter,
          const std::string& value)
{
    Record(std::string(type) + "::" + std::string(setter), value);
    state[std::string(setter.substr(3))] = value;
}

void KeepCommon(std::string_view setter, const std::string& value)
{
    Keep(The<DocumentWindows>().common, "DocCenterCommonState", setter, value);
}

void KeepAdvice(std::string_view setter, BSTR text)
{
    Keep(The<DocumentWindows>().recommendation, "DocRecommendation", setter, Narrowed(text));
}

std::string Flag(bool value)
{
    return value ? "true" : "false";
}

} // namespace

#define ADVICE_TEXT(name)                                                                                              \
    void DocRecommendation::name(BSTR text)                                                                            \
    {                                                                                                                  \
        KeepAdvice(#name, text);                                                                                       \
    }

ADVICE_TEXT(SetHeaderTitle)
ADVICE_TEXT(SetHeaderSubTitle)
ADVICE_TEXT(SetRTitleAction)
ADVICE_TEXT(SetRTitle)
ADVICE_TEXT(SetRSuggestion)
ADVICE_TEXT(SetRBulletText1)
ADVICE_TEXT(SetRBulletText2)
ADVICE_TEXT(SetRBulletText3)
ADVICE_TEXT(SetRAction)
ADVICE_TEXT(SetRButtonText)
ADVICE_TEXT(SetRButtonLabelText)
ADVICE_TEXT(SetATitleAction)
ADVICE_TEXT(SetATitle)
ADVICE_TEXT(SetABulletText1)
ADVICE_TEXT(SetABulletText2)
ADVICE_TEXT(SetABulletText3)
ADVICE_TEXT(SetAAction)
ADVICE_TEXT(SetAButtonText)
ADVICE_TEXT(SetAButtonLabelText)
ADVICE_TEXT(SetRUsageStatistics_OD)
ADVICE_TEXT(SetRUsageStatistics_SD)
ADVICE_TEXT(SetRUsageInterpretation_Visibility)
ADVICE_TEXT(SetRUsageInterpretation_Height)

void DocCenterCommonState::SetMigrationStatusBarText(BSTR text)
{
    KeepCommon(__func__, Narrowed(text));
}

BSTR DocCenterCommonState::GetMigrationStatusBarText() const
{
    const auto& common = The<DocumentWindows>().common;
    const auto banner = common.find("MigrationStatusBarText");
    return Ask("DocCenterCommonState::GetMigrationStatusBarText")
        .Bstr(banner == common.end() ? "" : banner->second.c_str());
}

void DocCenterCommonState::SetShowWindow(BSTR windowId)
{
    KeepCommon(__func__, Narrowed(windowId));
}

void DocCenterCommonState::SetIsSignInVisible(BSTR visibility)
{
    KeepCommon(__func__, Narrowed(visibility));
}

void DocCenterCommonState::SetIsDocManActive(bool active)
{
    KeepCommon(__func__, Flag(active));
}

void DocCenterCommonState::SetShowOnlineAddAndScan(bool show)
{
    KeepCommon(__func__, Flag(show));
}

void DocCenterCommonState::SetShowSyncAttachments(bool show)
{
    KeepCommon(__func__, Flag(show));
}

void DocCenterCommonState::SetIsFilesMissingEnabled(bool enabled)
{
    KeepCommon(__func__, Flag(enabled));
}

void DocCenterCommonState::SetMigrationProgressProcessedFileCount(BSTR count)
{
    KeepCommon(__func__, Narrowed(count));
}

void DocCenterCommonState::SetMigrationProgressTotalFileCount(BSTR count)
{
    KeepCommon(__func__, Narrowed(count));
}

void DocCenterCommonState::SetMigrationProgressPercentageBytes(BSTR percentage)
{
    KeepCommon(__func__, Narrowed(percentage));
}

void DocCenterCommonState::SetMigrationFilesFailedCount(BSTR count)
{
    KeepCommon(__func__, Narrowed(count));
}

DocRecommendation DocCenterCommonState::GetDocRecommendation()
{
    return {};
}

void DocCenterCommonState::CleanUp()
{
    Note("DocCenterCommonState::CleanUp");
    The<DocumentWindows>().common.clear();
    The<DocumentWindows>().recommendation.clear();
}

namespace standin {

std::string CommonState(const std::string& name)
{
    const auto& common = The<DocumentWindows>().common;
    const auto found = common.find(name);
    return found == common.end() ? "<unset>" : found->second;
}

} // namespace standin
