// The instant-funding command: after the eligibility check that its caller may ask for and a payments sign-in, the
// instant-funding plug-in opens. A refusal or a failed launch is the command's result; only success is tracked.

#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/payments/identity/PaymentsCommands.h"
#include "src/payments/links/PluginLaunch.h"

LONG InstantFunding::Execute(const CArguments& arguments, MorvCommandMap&)
{
    Util::TString accessPoint, eligibilityCheck;
    arguments.GetString("AccessPoint", accessPoint);
    arguments.GetString("EligibilityCheck", eligibilityCheck);
    LONG result = E_FAIL;

    // A failure anywhere here is told by the result alone.
    Guarded(Silently, [&] {
        if (EqualsExactly(eligibilityCheck, "y") && !CReceivePaymentsForm::InstantFundingEligible())
        {
            TrackPayments("Feature=InstantFundingCMD, CheckPerfromed=Eligibility, InsatntFundingEligibility=False");
            return;
        }
        if (!CreditCardPayment::AuthenticateUsingPaymentsOAuth())
        {
            TrackPayments("Feature=InstantFundingCMD, CheckPerfromed=AuthenticateUsingPaymentsOAuth, Status=Failed");
            return;
        }

        const std::string guid = CReceivePaymentsForm::GetGuid();
        std::string height = "695", width = "785", windowType = "Modal", calloutControlId;
        ReadDCEValues(height, width, windowType, calloutControlId);
        result = LaunchAppShellPlugin("InstantFundingPlugin", {{"guid", guid},
                                                               {"WindowType", windowType},
                                                               {"height", height},
                                                               {"width", width},
                                                               {"source", accessPoint.c_str()},
                                                               {"CalloutControlId", calloutControlId}});
        if (result >= 0)
            TrackPayments("Feature=InstantFundingCMD, AppShellPluginLaunch=Success, SessionId=" + guid);
    });
    return result;
}

void InstantFunding::ReadDCEValues(std::string& height, std::string& width, std::string& windowType,
                                   std::string& calloutControlId) const
{
    Guarded(Complaint("InstantFunding::ReadDCEValues - Exception in reading DCE values for Height Width and "
                      "WindowType for Instant Funding MORVCMD"),
            [&] {
                height = RemoteGroupValue("INSTANTFUNDING", "MORVCMD", "height", height);
                width = RemoteGroupValue("INSTANTFUNDING", "MORVCMD", "width", width);
                windowType = RemoteGroupValue("INSTANTFUNDING", "MORVCMD", "WindowType", windowType);
                calloutControlId = RemoteGroupValue("INSTANTFUNDING", "MORVCMD", "CalloutControlId", calloutControlId);
            });
}
