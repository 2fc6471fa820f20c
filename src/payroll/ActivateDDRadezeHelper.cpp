// Payroll money movement, the activation of direct deposit for the payroll service, is a plug-in of the app shell;
// a user who must sign in first goes through the sign-in form, and the plug-in opens only once there are tokens.

#include "platform/host/AppServicesLib/OnlineServicesStartup.h"
#include "platform/host/CommandsUiLib/WindowManager.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/interop/AppShell.h"
#include "platform/interop/QuickSetupWindow.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "tessara/identity.h"
#include "tessara/payroll.h"

#include <string>

namespace {

class ActivateDDRadezeHelper
{
public:
    // Always 0: whether the plug-in opened is the plug-in's to tell the user.
    static LONG performMoneyMovementOnboarding(bool signIn, bool signedIn, const Util::TString& context)
    {
        Guarded([] { LogError("ActivateDDRadezeHelper::performMoneyMovementOnboarding --> Caught an Exception"); },
                [&] {
                    if (!signIn || signedIn)
                    {
                        LaunchRADEZEPlugin(context);
                        return;
                    }
                    if (!OnlineServicesStartup::IsInternetConnected())
                        return;
                    const Bstr empty = ToBstr("");
                    const Bstr kind = ToBstr("PAYROLL_ACT_DD");
                    const Bstr zero = ToBstr("0");
                    const Bstr page = ToBstr("");
                    QuickSetupWindow::LaunchPreROAForm(GetCurrentWindow(), empty.Get(), kind.Get(), zero.Get(), true,
                                                       false, true, false, page.Get(), true);
                    if (CheckIdentityManagerOAuthTokensExist())
                        LaunchRADEZEPlugin(context);
                });
        return 0;
    }

    static bool LaunchRADEZEPlugin(const Util::TString& context)
    {
        return Guarded(
            false, [] { LogError("ActivateDDRadezeHelper::LaunchRADEZEPlugin --> Caught an Exception"); },
            [&] {
                std::string copy(context.c_str());
                return AppShellInterop::LaunchPlugin(const_cast<char*>("PayrollMoneyMovementV2Plugin"), copy.data());
            });
    }
};

} // namespace

TESSARA_EXPORT LONG launchMoneyMovementPlugin(bool signIn, bool signedIn, Util::TString context)
{
    return ActivateDDRadezeHelper::performMoneyMovementOnboarding(signIn, signedIn, context);
}

TESSARA_EXPORT bool CanUserCreatePaychecks()
{
    return FeaturePermissionAvailable(ProgramFeature::Paychecks, UserAction::Create, true);
}
