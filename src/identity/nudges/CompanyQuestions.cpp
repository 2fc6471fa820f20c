// Yes-or-no questions about the company file, and the host's message boxes, for the managed sign-in windows.

#include "platform/host/FeatureServicesLib/WebConnectorApps.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/SettingsLib/Payroll.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "tessara/foundation.h"
#include "tessara/identity.h"

#include <string>

namespace {

bool SaysYes(const char* key)
{
    return EqualsExactly(ReadCompanyPreference(key), "YES");
}

} // namespace

bool IsPayrollEnabled()
{
    return PayrollIsIntegrated();
}

bool IsWC3AppsConfigured()
{
    return WebConnectorApps::IsWC3AppConfigured();
}

bool GetKillSwitchValue(const char* feature, const char* key)
{
    return IsSwitchOn(feature, key);
}

bool IsTandryActivated()
{
    // Integrated directly, through the sign-in flow, or else through the web connector.
    return SaysYes("TandryDeepIntegrated") || SaysYes("TandryDeepIntegratedViaTovra") ||
           IsTandryWebConnectorIntegrated() != 0;
}

int IsTandryWebConnectorIntegrated()
{
    return Guarded(0, Complaint("LoginNudgeHelper::IsTandryWebConnectorIntegrated : is throwing exception in code"),
                   [] {
                       char name[] = "Tandry.WebConnectorIntegrated";
                       const TaskText value(GetACEVariableValue(name));
                       return TextView(value.Get()) == "1" ? 1 : 0;
                   });
}

int MorvConfirmMessage(char* first, char* second)
{
    return MorvConfirmMsgO(0, Util::SourceContext(), first, second, true);
}

void MorvInfoMessage(char* first, char* second)
{
    MessageContextContainer context(0, Util::SourceContext());
    context.MorvMSG_MessageO(GetMorvWinInstance(), nullptr, MessageIcon::Information, MessageButtons::Ok, kNoMessageId,
                             kMessageTitleAndText, first, second, kMessageEnd);
}
