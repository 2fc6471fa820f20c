#include "src/foundation/Json.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Lists.h"
#include "standin/control/Payments.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

namespace {

const char* const kGuid = "0d6c3b1e-55aa-4f0e-9c21-7e3f2a9b8c10";
constexpr LONG kAccessDenied = static_cast<LONG>(0x80070005);
constexpr LONG kAborted = static_cast<LONG>(0x80004004);
const char* const kDefaultPage = "https://payments.morvane.com/morvdt-payment-links/paymentRequest";

// The company as a payment-links user finds it: switched on, a merchant-service account, signed in.
void ArrangeMerchant()
{
    SetSwitch("PAYMENT_LINKS", "Enabled");
    SetRemoteValue("PIC", "EnableFeature", "1");
    The<PaymentsSignIn>().merchantAccount = true;
    The<PaymentsSignIn>().trackingGuid = kGuid;
    OpenCompany();
}

class PaymentLinks : public HostTest
{
protected:
    PaymentLinks() { ArrangeMerchant(); }

    static LONG Run(const char* command, std::initializer_list<std::pair<const char*, const char*>> arguments = {})
    {
        CArguments put;
        for (const auto& [key, value] : arguments)
            put.PutString(key, value);
        return ExecuteCommand(CCommandAndArgs(command, put));
    }

    static std::vector<const RanCommand*> Launches()
    {
        std::vector<const RanCommand*> launches;
        for (const RanCommand& ran : CommandsRun())
            if (ran.name == "morvw:launch_appshell_plugin")
                launches.push_back(&ran);
        return launches;
    }

    // The last launch's context as key=value pieces, in its order.
    static std::vector<std::string> Context(const char* pluginId)
    {
        const auto launches = Launches();
        EXPECT_THAT(launches, SizeIs(1));
        if (launches.empty())
            return {};
        EXPECT_EQ(launches.back()->Argument("pluginid"), pluginId);
        std::vector<std::string> pieces;
        for (const auto& [key, value] : ReadJson(launches.back()->Argument("plugincontext")))
            pieces.push_back(key + "=" + value.data());
        return pieces;
    }
};

TEST_F(PaymentLinks, ASignedInMerchantGetsThePluginWithItsContext)
{
    EXPECT_EQ(Run("morvw:paymentlinks", {{"source", "HomePage"}}), S_OK);
    EXPECT_THAT(Context("PaymentLinksPlugin"),
                ElementsAre("windowtype=MDI", "height=800", "width=800",
                            std::string("url=") + kDefaultPage + "?source=HomePage&trackingid=" + kGuid));
    EXPECT_THAT(UsageTexts(241),
                ElementsAre(std::string("Feature=PaymentLinks, AppShellPluginLaunch=Success, SessionId=") + kGuid));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("PaymentLinks: AppShellPluginLaunch Successful"));
}

TEST_F(PaymentLinks, TheConfiguredPageAndWindowAndAnEncodedQuery)
{
    SetRemoteValue("PAYMENT_LINKS", "PluginURL", "https://links.example/new?region=eu");
    SetRemoteValue("PAYMENT_LINKS", "Width", "1024");
    SetRemoteValue("PAYMENT_LINKS", "Height", "640");
    SetRemoteValue("PAYMENT_LINKS", "WindowType", "Modal");
    The<PaymentsSignIn>().trackingGuid = "g&1";
    Run("morvw:paymentlinks", {{"source", "inv&admin=1#top"}});
    EXPECT_THAT(Context("PaymentLinksPlugin"),
                ElementsAre("windowtype=Modal", "height=640", "width=1024",
                            "url=https://links.example/new?region=eu&source=inv%26admin%3D1%23top&trackingid=g%261"));
}

TEST_F(PaymentLinks, WithoutAMerchantAccountTheSourceGoesToOnboardingAsOneValue)
{
    The<PaymentsSignIn>().merchantAccount = false;
    struct Case
    {
        const char* source; // null: no argument
        const char* sent;
        const char* text; // a plain source gives the command text that formatting it in would give
    };
    const Case cases[] = {
        {nullptr, "paylinkcommand", "morvw:Launch_SPAWindow?ipdprioritycode=paylinkcommand"},
        {"Banking", "Banking", "morvw:Launch_SPAWindow?ipdprioritycode=Banking"},
        {"x&extra=1", "x&extra=1", "morvw:Launch_SPAWindow?ipdprioritycode=x%26extra%3D1"},
    };
    for (const Case& test : cases)
    {
        The<Commands>().ran.clear();
        const LONG result =
            test.source ? Run("morvw:paymentlinks", {{"source", test.source}}) : Run("morvw:paymentlinks");
        EXPECT_EQ(result, 0);
        ASSERT_THAT(CommandsRun(), SizeIs(2)) << test.sent;
        const RanCommand& onboarding = CommandsRun()[1];
        EXPECT_EQ(onboarding.name, "morvw:Launch_SPAWindow");
        EXPECT_THAT(onboarding.arguments,
                    ElementsAre(std::pair<std::string, std::string>("ipdprioritycode", test.sent)));
        EXPECT_EQ(onboarding.text, test.text);
    }
    EXPECT_THAT(UsageTexts(241), Contains("Feature=PaymentLinks, Message=ShowPaymentsOnboarding"));
    EXPECT_THAT(Launches(), IsEmpty());
}

struct Refusal
{
    const char* name;
    void (*arrange)();
    std::vector<std::string> events;
};

void PrintTo(const Refusal& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class PaymentLinksRefusal : public PaymentLinks, public testing::WithParamInterface<Refusal>
{
};

TEST_P(PaymentLinksRefusal, EndsWithItsEventAndFails)
{
    GetParam().arrange();
    EXPECT_EQ(Run("morvw:paymentlinks"), E_FAIL);
    EXPECT_THAT(UsageTexts(241), ElementsAreArray(GetParam().events));
    EXPECT_THAT(Launches(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    PaymentLinks, PaymentLinksRefusal,
    testing::Values(Refusal{"SwitchedOff", [] { SetSwitch("PAYMENT_LINKS", "Enabled", false); }, {}},
                    Refusal{"NoFeatureRight",
                            [] { DenyFeature(ProgramFeature::CustomersAndReceivables, UserAction::Create); },
                            {"Feature=PaymentLinks, Message=RoleAndPermissionCheckFailed, Status=Failed"}},
                    Refusal{"NoCustomerListRight",
                            [] { DenyList(EdListTypeType::Names, kCustomersView, ListAction::Open); },
                            {"Feature=PaymentLinks, Message=RoleAndPermissionCheckFailed, Status=Failed"}},
                    Refusal{"NoPaymentsSignIn",
                            [] { The<PaymentsSignIn>().userCompletesSignIn = false; },
                            {"Feature=PaymentLinks, Message=AuthenticationFailed, Status=Failed"}}),
    testing::PrintToStringParamName());

TEST_F(PaymentLinks, TheSwitchIsAskedBeforeAnythingElse)
{
    SetSwitch("PAYMENT_LINKS", "Enabled", false);
    ClearJournal();
    EXPECT_EQ(Run("morvw:paymentlinks"), E_FAIL);
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("PaymentLinks: Feature is Disabled"));
    EXPECT_EQ(CallCount("CreditCardPayment::UserHasMAS"), 0u);
    EXPECT_EQ(CallCount("CreditCardPayment::AuthenticateUsingPaymentsOAuth"), 0u);
}

TEST_F(PaymentLinks, AnUnreadableConfigurationLaunchesWithNoPage)
{
    Fail("MorvURLHelper::GetWebURL", Fault::Exception);
    EXPECT_EQ(Run("morvw:paymentlinks"), S_OK);
    EXPECT_THAT(Context("PaymentLinksPlugin"), Contains("url="));
    EXPECT_THAT(LoggedErrors(), ElementsAre("CmdPaymentLinks::ReadBaseURL - Exception in reading Plugin URL values"));
}

TEST_F(PaymentLinks, AFailedLaunchIsTrackedAndLoggedInHexadecimal)
{
    OnCommand("morvw:launch_appshell_plugin", [](const CArguments&) -> LONG { return kAccessDenied; });
    EXPECT_EQ(Run("morvw:paymentlinks"), kAccessDenied);
    EXPECT_THAT(UsageTexts(241),
                ElementsAre(std::string("Feature=PaymentLinks, AppShellPluginLaunch=Failed, SessionId=") + kGuid));
    EXPECT_THAT(LoggedErrors(), ElementsAre("PaymentLinks: AppShellPluginLaunch Failed HRESULT=0x80070005"));
}

TEST_F(PaymentLinks, AnExceptionIsTrackedWithTheGuidAsFarAsItWasTaken)
{
    Fail("CReceivePaymentsForm::GetGuid", Fault::Exception);
    EXPECT_EQ(Run("morvw:paymentlinks"), E_FAIL);
    EXPECT_THAT(UsageTexts(241), ElementsAre("Feature=PaymentLinks, AppShellPluginLaunch=Error, SessionId="));
    EXPECT_THAT(Logged(Util::kLogWarning), ElementsAre("PaymentLinks: AppShellPluginLaunch  failed with exception"));
}

using InstantFunding = PaymentLinks;

TEST_F(InstantFunding, TheDefaultWindowCarriesTheGuidAndAccessPoint)
{
    EXPECT_EQ(Run("morvw:launch_instantfunding", {{"AccessPoint", "ReceivePayments"}}), S_OK);
    EXPECT_THAT(Context("InstantFundingPlugin"),
                ElementsAre(std::string("guid=") + kGuid, "WindowType=Modal", "height=695", "width=785",
                            "source=ReceivePayments", "CalloutControlId="));
    EXPECT_THAT(
        UsageTexts(241),
        ElementsAre(std::string("Feature=InstantFundingCMD, AppShellPluginLaunch=Success, SessionId=") + kGuid));
}

TEST_F(InstantFunding, TheRemoteConfigurationSetsTheWindow)
{
    SetRemoteValue("INSTANTFUNDING", "MORVCMD", "height", "500");
    SetRemoteValue("INSTANTFUNDING", "MORVCMD", "width", "600");
    SetRemoteValue("INSTANTFUNDING", "MORVCMD", "WindowType", "MDI");
    SetRemoteValue("INSTANTFUNDING", "MORVCMD", "CalloutControlId", "1207");
    Run("morvw:launch_instantfunding");
    EXPECT_THAT(Context("InstantFundingPlugin"),
                ElementsAre(std::string("guid=") + kGuid, "WindowType=MDI", "height=500", "width=600",
                            "source=", "CalloutControlId=1207"));
}

TEST_F(InstantFunding, OnlyAnExactYAsksForEligibility)
{
    The<PaymentsSignIn>().instantFundingEligible = false;
    for (const char* check : {"", "Y", "yes", "n"})
    {
        The<Commands>().ran.clear();
        EXPECT_EQ(Run("morvw:launch_instantfunding", {{"EligibilityCheck", check}}), S_OK) << check;
    }
    EXPECT_EQ(CallCount("CReceivePaymentsForm::InstantFundingEligible"), 0u);

    ClearJournal();
    EXPECT_EQ(Run("morvw:launch_instantfunding", {{"EligibilityCheck", "y"}}), E_FAIL);
    EXPECT_EQ(CallCount("CreditCardPayment::AuthenticateUsingPaymentsOAuth"), 0u);
    EXPECT_THAT(UsageTexts(241),
                Contains("Feature=InstantFundingCMD, CheckPerfromed=Eligibility, InsatntFundingEligibility=False"));
}

TEST_F(InstantFunding, ARefusedSignInAndAFailedLaunchAreTheResult)
{
    The<PaymentsSignIn>().userCompletesSignIn = false;
    EXPECT_EQ(Run("morvw:launch_instantfunding"), E_FAIL);
    EXPECT_THAT(UsageTexts(241),
                ElementsAre("Feature=InstantFundingCMD, CheckPerfromed=AuthenticateUsingPaymentsOAuth, Status=Failed"));

    The<PaymentsSignIn>().userCompletesSignIn = true;
    OnCommand("morvw:launch_appshell_plugin", [](const CArguments&) -> LONG { return kAborted; });
    EXPECT_EQ(Run("morvw:launch_instantfunding"), kAborted);
    EXPECT_THAT(UsageTexts(241), SizeIs(1)) << "a failed launch sends nothing";
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

using PaymentsUsageEvents = HostTest;

TEST_F(PaymentsUsageEvents, BothNamesSendTheIdAndTextAsTheyStand)
{
    TrackDuzivadu(241, "Feature=PaymentLinks, Message=Shown");
    TrackMorvData(57, "SNS: matched");
    The<Tracking>().hasTracker = false;
    TrackDuzivadu(241, "dropped");
    TrackMorvData(57, "dropped");
    EXPECT_THAT(UsageEvents(),
                ElementsAre(UsageEvent{241, "Feature=PaymentLinks, Message=Shown"}, UsageEvent{57, "SNS: matched"}));
}

// As the host runs a registered command: straight through its Execute, which lets nothing out.
void RunRegistered(const char* name, const CArguments& arguments)
{
    for (const auto& added : The<Commands>().added)
        if (added->Name() == name)
            added->Execute(arguments, MorvCommands);
}

FAULT_SWEEP(PaymentLinks,
            {.name = "PaymentLinks",
             .arrange =
                 [] {
                     ArrangeMerchant();
                     SetRemoteValue("PAYMENT_LINKS", "Width", "1024");
                 },
             .act =
                 [] {
                     CArguments arguments;
                     arguments.PutString("source", "HomePage");
                     RunRegistered("morvw:paymentlinks", arguments);
                 }},
            {.name = "Onboarding",
             .arrange =
                 [] {
                     SetSwitch("PAYMENT_LINKS", "Enabled");
                     OpenCompany();
                 },
             .act = [] { RunRegistered("morvw:paymentlinks", {}); }},
            {.name = "InstantFunding", .arrange = ArrangeMerchant, .act = [] {
                 CArguments arguments;
                 arguments.PutString("EligibilityCheck", "y");
                 RunRegistered("morvw:launch_instantfunding", arguments);
             }});

} // namespace
