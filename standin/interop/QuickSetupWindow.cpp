#include "platform/interop/QuickSetupWindow.h"

#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Identity.h"
#include "standin/control/SetUpTasks.h"
#include "standin/control/Value.h"
#include "standin/control/Windows.h"

#include <cstdio>
#include <optional>

using namespace standin;

namespace {

// The flag row that the company set-up writes has this many characters.
constexpr int kFlagCharacters = 46;

std::optional<DateType32> ParseUsDate(const std::string& text)
{
    int month = 0, day = 0, year = 0;
    char end = 0;
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d%c", &month, &day, &year, &end) != 3)
        return std::nullopt;
    const DateType32 date(year, month, day);
    return date.ValidDate() ? std::optional(date) : std::nullopt;
}

} // namespace

HWND QuickSetupWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("QuickSetupWindow::Launch", parent, x, y, width, height);
}

HWND QuickSetupWindow::LaunchBusinessInfo(HWND parent, int x, int y, int width, int height, BSTR flag)
{
    return LaunchWindow("QuickSetupWindow::LaunchBusinessInfo", parent, x, y, width, height, flag);
}

void QuickSetupWindow::LaunchOrbixLoginWindow(HWND frame, int x, int y, int width, int height, BSTR text,
                                              bool firstOpenAfterUpgrade)
{
    Record("QuickSetupWindow::LaunchOrbixLoginWindow", frame, x, y, width, height, text, firstOpenAfterUpgrade);
}

bool QuickSetupWindow::LaunchPreROAForm(HWND parent, wchar_t* text1, wchar_t* text2, wchar_t* text3, bool flag1,
                                        bool flag2, bool flag3, bool flag4, wchar_t* page, bool flag5)
{
    return Ask("QuickSetupWindow::LaunchPreROAForm", parent, text1, text2, text3, flag1, flag2, flag3, flag4, page,
               flag5)
        .Or(true);
}

bool QuickSetupWindow::LaunchReLoginPreROAForm(HWND parent, bool flag1, bool flag2, bool flag3, bool flag4,
                                               wchar_t* text)
{
    return Ask("QuickSetupWindow::LaunchReLoginPreROAForm", parent, flag1, flag2, flag3, flag4, text).Or(true);
}

void QuickSetupWindow::LaunchWindowToNudgeUser(wchar_t* nudgeDate)
{
    Record("QuickSetupWindow::LaunchWindowToNudgeUser", nudgeDate);
}

void QuickSetupWindow::LaunchReloginROA(HWND parent)
{
    Record("QuickSetupWindow::LaunchReloginROA", parent);
}

void QuickSetupWindow::CloseTheRealmWindow()
{
    Record("QuickSetupWindow::CloseTheRealmWindow");
}

int QuickSetupWindow::GetFlagCharacterCount()
{
    return Record("QuickSetupWindow::GetFlagCharacterCount").Or(kFlagCharacters);
}

int QuickSetupWindow::GetTokenExpiryTime()
{
    return Record("QuickSetupWindow::GetTokenExpiryTime").Or(The<Identity>().tokenExpiryTime);
}

bool QuickSetupWindow::checkForExpiry(wchar_t* date, int days)
{
    const Reply reply = Record("QuickSetupWindow::checkForExpiry", date, days);
    // A date that cannot be read has expired.
    const auto since = ParseUsDate(Narrowed(date));
    const DateType32 today = GetSystemDate();
    return reply.Or(!since || DateMinusDate(today, *since) > days);
}

void QuickSetupWindow::SendEmailRemindertoMMA(wchar_t* text)
{
    Record("QuickSetupWindow::SendEmailRemindertoMMA", text);
}

void QuickSetupWindow::UpdateActiveRealmUserFact(wchar_t* value)
{
    Record("QuickSetupWindow::UpdateActiveRealmUserFact", value);
}

void QuickSetupWindow::UpdateHydratedNonHydratedUserFlowFact(wchar_t* value)
{
    Record("QuickSetupWindow::UpdateHydratedNonHydratedUserFlowFact", value);
}

void QuickSetupWindow::InitateSelectiveTargettingRequest()
{
    Record("QuickSetupWindow::InitateSelectiveTargettingRequest");
}

void QuickSetupWindow::selectiveTargetting(std::string& text1, std::string& text2, std::string& text3,
                                           std::string& text4, std::string& text5, std::string& text6,
                                           std::string& text7, std::string& text8)
{
    const Reply reply =
        Record("QuickSetupWindow::selectiveTargetting", text1, text2, text3, text4, text5, text6, text7, text8);
    std::string* texts[] = {&text1, &text2, &text3, &text4, &text5, &text6, &text7, &text8};
    for (std::size_t index = 0; index < std::size(texts); ++index)
        if (reply.Scripted())
            *texts[index] = reply.Output<std::string>(index + 1, *texts[index]);
}

void QuickSetupTasksViewModel::SetMiscFields(BSTR companyFolder, BSTR country, bool flag)
{
    Record("QuickSetupTasksViewModel::SetMiscFields", companyFolder, country, flag);
    The<QuickSetup>().miscFields = QuickSetup::MiscFields{Value(companyFolder).Text(), Value(country).Text(), flag};
}

void QuickSetupTasksViewModel::SetADRContent(BSTR content)
{
    Record("QuickSetupTasksViewModel::SetADRContent", content);
    The<QuickSetup>().adrContent = Value(content).Text();
}

bool QuickSetupTasksViewModel::IsExpressSetup()
{
    return Record("QuickSetupTasksViewModel::IsExpressSetup").Or(The<QuickSetup>().expressSetup);
}
