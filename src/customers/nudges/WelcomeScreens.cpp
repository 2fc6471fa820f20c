// The welcome screens of the category feature and of the turnover report, each remembered once its don't-show box is
// ticked.

#include "platform/host/CommandsUiLib/OneTimeMessages.h"
#include "platform/interop/Nudges.h"
#include "src/foundation/Guard.h"
#include "tessara/customers.h"

namespace {

constexpr int kCategoryWelcomeMessage = 2670;
constexpr int kTurnOverWelcomeMessage = 2675;

} // namespace

TESSARA_EXPORT void LaunchCategoryWelcomeWindow(HWND parent)
{
    Guarded(Complaint("CategoryUIMgr: Error during Launch of Category Welcome Screen UI."),
            [&] { CategoryInterop::LaunchCategoryWelcomeScreen(parent); });
}

TESSARA_EXPORT void SetWelcomeScreenDontShowCheckBox()
{
    SetOneTimeMessageAsked(kCategoryWelcomeMessage);
}

TESSARA_EXPORT void LaunchTurnOverWelcomeWindow(HWND parent)
{
    Guarded(Complaint("TurnOverReportUIMgr: Error during Launch of TurnOver Welcome Screen UI."),
            [&] { TurnOverReportInterop::LaunchTurnOverWelcomeScreen(parent); });
}

TESSARA_EXPORT void SetTurnOverWelcomeScreenDontShowCheckBox()
{
    SetOneTimeMessageAsked(kTurnOverWelcomeMessage);
}
