// The payment-links command: a company with a merchant-service account, a user with the rights to it and a payments
// sign-in get the payment-links plug-in; a company without the account is led to payments onboarding instead.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "platform/host/PayrollServicesLib/URLEncode.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/interop/MorvURLHelper.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Settings.h"
#include "src/payments/identity/PaymentsCommands.h"
#include "src/payments/links/PluginLaunch.h"

namespace {

// Where the payment requests are made when the configuration names no other page.
constexpr const char* kDefaultPaymentLinksPage = "https://payments.morvane.com/morvdt-payment-links/paymentRequest";

// Without one, the onboarding window is told that the payment-links command sent the user.
constexpr const char* kDefaultOnboardingSource = "paylinkcommand";

// A value of the page's query: encoded, so that a source or GUID cannot add or change parameters.
std::string QueryValue(const std::string& value)
{
    return URLEncode(value.c_str(), true).c_str();
}

std::string PaymentLinksPage(const std::string& base, const std::string& source, const std::string& guid)
{
    if (base.empty())
        return base;
    const std::string query = "source=" + QueryValue(source) + "&trackingid=" + QueryValue(guid);
    return base + (base.find('?') == std::string::npos ? "?" : "&") + query;
}

// The source is the one value of the onboarding command's argument, whatever it holds.
void StartOnboarding(std::string source)
{
    LogInfo("PaymentLinks: Payment not enabled, launch onboarding workflow");
    if (source.empty())
        source = kDefaultOnboardingSource;
    CArguments arguments;
    arguments.PutString("ipdprioritycode", source.c_str());
    ExecuteCommand(CCommandAndArgs("morvw:Launch_SPAWindow", arguments));
    TrackPayments("Feature=PaymentLinks, Message=ShowPaymentsOnboarding");
}

bool UserMayCreatePaymentLinks()
{
    const CName anyCustomer(0, FeatureType::Read);
    return FeaturePermissionAvailable(ProgramFeature::CustomersAndReceivables, UserAction::Create, true) &&
           ListPermissionAvailable(EdListTypeType::Names, kCustomersView, ListAction::Open, anyCustomer, true, 0);
}

} // namespace

LONG CmdPaymentLinks::Execute(const CArguments& arguments, MorvCommandMap&)
{
    LONG result = E_FAIL;
    std::string guid;
    Util::TString sourceText;
    arguments.GetString("source", sourceText);
    const std::string source = sourceText.c_str();

    Guarded(
        [&] {
            Guarded(Silently,
                    [&] { TrackPayments("Feature=PaymentLinks, AppShellPluginLaunch=Error, SessionId=" + guid); });
            LogWarning("PaymentLinks: AppShellPluginLaunch  failed with exception");
        },
        [&] {
            if (!IsSwitchOn("PAYMENT_LINKS", "Enabled"))
            {
                LogInfo("PaymentLinks: Feature is Disabled");
                return;
            }
            if (!CreditCardPayment::UserHasMAS())
            {
                StartOnboarding(source);
                result = 0;
                return;
            }
            if (!UserMayCreatePaymentLinks())
            {
                TrackPayments("Feature=PaymentLinks, Message=RoleAndPermissionCheckFailed, Status=Failed");
                return;
            }
            if (!CreditCardPayment::AuthenticateUsingPaymentsOAuth())
            {
                TrackPayments("Feature=PaymentLinks, Message=AuthenticationFailed, Status=Failed");
                LogWarning("PaymentLinks: AuthenticateUsingPaymentsOAuth failed");
                return;
            }

            std::string windowType = "MDI", height = "800", width = "800";
            const std::string base = ReadBaseURL();
            ReadDCEValues(windowType, height, width);
            guid = CReceivePaymentsForm::GetGuid();
            result = LaunchAppShellPlugin("PaymentLinksPlugin", {{"windowtype", windowType},
                                                                 {"height", height},
                                                                 {"width", width},
                                                                 {"url", PaymentLinksPage(base, source, guid)}});
            if (result < 0)
            {
                TrackPayments("Feature=PaymentLinks, AppShellPluginLaunch=Failed, SessionId=" + guid);
                LogError("PaymentLinks: AppShellPluginLaunch Failed HRESULT=0x%x", static_cast<unsigned int>(result));
            }
            else
            {
                TrackPayments("Feature=PaymentLinks, AppShellPluginLaunch=Success, SessionId=" + guid);
                LogInfo("PaymentLinks: AppShellPluginLaunch Successful");
            }
        });
    return result;
}

// A configuration that cannot be read gives no page at all, rather than the built-in one.
std::string CmdPaymentLinks::ReadBaseURL() const
{
    return Guarded(
        std::string(), Complaint("CmdPaymentLinks::ReadBaseURL - Exception in reading Plugin URL values"), [] {
            const std::string url = MorvURLHelper::GetWebURL("PAYMENT_LINKS_URL", "PAYMENT_LINKS", "PluginURL");
            return url.empty() ? std::string(kDefaultPaymentLinksPage) : url;
        });
}

void CmdPaymentLinks::ReadDCEValues(std::string& windowType, std::string& height, std::string& width) const
{
    Guarded(Complaint("CmdPaymentLinks::ReadDCEValues - Exception in reading DCE values"), [&] {
        width = RemoteValue("PAYMENT_LINKS", "Width", width);
        height = RemoteValue("PAYMENT_LINKS", "Height", height);
        windowType = RemoteValue("PAYMENT_LINKS", "WindowType", windowType);
    });
}
