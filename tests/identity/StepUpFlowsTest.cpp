// Whole step-ups, as the host starts them and the window reports back while it is open.

#include "src/identity/stepup/StepUpFlow.h"

#include "platform/windows/Bstr.h"
#include "src/foundation/Text.h"
#include "standin/control/Commands.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Tracking.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>

namespace {

constexpr const char* kPluginCommand = "morvw:launch_appshell_plugin";
constexpr const char* kTicket = "ticket-4711";

// What the window does while it is open.
enum class Window
{
    Succeeds,
    ReportsFailure,
    ClosesSilently,
};

void ArrangeStepUp(Window window = Window::Succeeds, bool oneTimeTicket = true)
{
    SetSwitch("StepUp", "Enabled");
    OpenCompanyWithRealms("core-1", "core-1", "payments-2");
    SignIn("iam-7", "auth-7");
    OnCommand(kPluginCommand, [=](const CArguments&) -> LONG {
        if (window != Window::ClosesSilently)
            setMFAComplete(window == Window::Succeeds, nullptr, kTicket, true, 1, oneTimeTicket, "tid-from-page");
        return 0;
    });
}

struct Outcome
{
    bool result = false;
    std::string ticket;
    std::string authId;
    bool oneTimeTicket = true;
    int code = 99;
};

Outcome StepUp(const wchar_t* pluginId = nullptr, const wchar_t* context = nullptr)
{
    Outcome outcome;
    Bstr plugin(pluginId ? SysAllocString(pluginId) : nullptr);
    Bstr custom(context ? SysAllocString(context) : nullptr);
    BSTR ticket = nullptr;
    BSTR authId = nullptr;
    outcome.result = doMFAFlow(plugin.Get(), custom.Get(), ticket, authId, outcome.oneTimeTicket, outcome.code);
    outcome.ticket = TakeBstr(ticket);
    outcome.authId = TakeBstr(authId);
    return outcome;
}

boost::property_tree::ptree PluginContext()
{
    std::istringstream text(CommandsRun().back().Argument("plugincontext"));
    boost::property_tree::ptree context;
    boost::property_tree::read_json(text, context);
    return context;
}

// Neither the log nor the usage events may carry a ticket or a header.
void ExpectNoSecrets()
{
    for (const auto& text : Logged())
    {
        EXPECT_THAT(text, Not(HasSubstr(kTicket)));
        EXPECT_THAT(text, Not(HasSubstr("Bearer")));
    }
    for (const auto& event : UsageEvents())
    {
        EXPECT_THAT(event.text, Not(HasSubstr(kTicket)));
        EXPECT_THAT(event.text, Not(HasSubstr("Bearer")));
    }
}

std::vector<std::string> StepUpMessages()
{
    std::vector<std::string> messages;
    for (const auto& text : UsageTexts(242))
        messages.push_back(text.substr(text.rfind("Message = ") + 10));
    return messages;
}

using StepUpFlows = HostTest;

TEST_F(StepUpFlows, ASuccessfulStepUpHandsBackTheTicketAndEndsTheFlow)
{
    ArrangeStepUp();
    const Outcome outcome = StepUp();

    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.ticket, kTicket);
    EXPECT_EQ(outcome.authId, "auth-7");
    EXPECT_TRUE(outcome.oneTimeTicket);
    EXPECT_EQ(outcome.code, 0);

    const RanCommand& command = CommandsRun().back();
    EXPECT_EQ(command.name, kPluginCommand);
    std::vector<std::string> names;
    for (const auto& [name, value] : command.arguments)
        names.push_back(name);
    EXPECT_THAT(names, ElementsAre("url", "pluginid", "title", "plugincontext", "UseCEF", "isWPFModal", "authType"));
    EXPECT_EQ(command.Argument("pluginid"), "TovraMFAPlugin");
    EXPECT_EQ(command.Argument("title"), "Phone Verification");
    EXPECT_EQ(command.Argument("UseCEF") + command.Argument("isWPFModal") + command.Argument("authType"), "111");
    EXPECT_THAT(command.Argument("url"), StartsWith("https://accounts.pellion.com/index.html?ravu_sso_mfa=true"));
    EXPECT_EQ(PluginContext().get<std::string>("MFAURL"), command.Argument("url"));
    EXPECT_FALSE(PluginContext().get_child_optional("PreMFAURL")) << "the user is signed in";

    EXPECT_THAT(StepUpMessages(),
                testing::IsSupersetOf({"Attempting Step Up With Core Realm", "TovraMFAPlugin", "Step Up Succeeded",
                                       "OT Provided", "StepUp complete", "User completed Step Up"}));
    EXPECT_THAT(StepUpMessages(), Not(Contains(HasSubstr("Aborted"))));
    ASSERT_TRUE(currentFlow);
    EXPECT_TRUE(currentFlow->finished);
    EXPECT_TRUE(currentFlow->elevatedTicket.IsEmpty());
    ExpectNoSecrets();
}

TEST_F(StepUpFlows, AReportedFailureCountsAsAnAbandonment)
{
    struct Case
    {
        Window window;
        bool signedIn;
        const char* abandonment;
    };
    const Case cases[] = {{Window::ReportsFailure, true, "Tovra StepUp Logged In User Aborted Step Up."},
                          {Window::ClosesSilently, true, "Tovra StepUp Logged In User Aborted Step Up."},
                          {Window::ClosesSilently, false, "Tovra StepUp UnSigned User Aborted Step Up."}};
    for (const Case& abandoned : cases)
    {
        ArrangeStepUp(abandoned.window);
        if (!abandoned.signedIn)
            SignOut();
        ClearJournal();
        The<Tracking>().events.clear();
        Outcome outcome;
        outcome.ticket = "<null>";
        outcome = StepUp();

        EXPECT_FALSE(outcome.result);
        EXPECT_EQ(outcome.ticket, "<null>") << "left as the caller gave it";
        EXPECT_FALSE(outcome.oneTimeTicket);
        EXPECT_EQ(outcome.code, -1);
        EXPECT_THAT(StepUpMessages(), testing::IsSupersetOf({"StepUp Did not complete", abandoned.abandonment,
                                                             "User failed to complete Step Up"}))
            << abandoned.abandonment;
        EXPECT_THAT(StepUpMessages(), Not(Contains("Step Up Failed")));
    }
}

TEST_F(StepUpFlows, NoPageAddressOrAFailureOnTheWayEndsTheFlowWithCodeFive)
{
    struct Case
    {
        const char* call; // fails by exception
        const wchar_t* context;
        const char* reported;
        std::size_t windows;
    };
    // The one-window mode makes the return address go through the host's encoder.
    const Case cases[] = {{"URLEncode", LR"({"ICO":"1"})", "Failed to get Modal StepUp URL.", 0},
                          {"ExecuteCommand", nullptr, "User failed to complete Step Up", 1}};
    for (const Case& failing : cases)
    {
        ArrangeStepUp();
        ClearJournal();
        The<Tracking>().events.clear();
        Fail(failing.call, Fault::Exception);
        const Outcome outcome = StepUp(nullptr, failing.context);
        ClearFaults();

        EXPECT_FALSE(outcome.result) << failing.call;
        EXPECT_EQ(outcome.code, 5) << failing.call;
        EXPECT_EQ(CallCount("ExecuteCommand"), failing.windows) << failing.call;
        EXPECT_THAT(StepUpMessages(), Contains(failing.reported)) << failing.call;
    }
    EXPECT_THAT(LoggedErrors(), Contains("Step Up Exception occured in IntrinsicMFAFlow::performFlow"));
}

TEST_F(StepUpFlows, TheCurrentFlowIsKeptOnlyWhileItIsAnUnfinishedIntrinsicOne)
{
    FlowHolder holder = std::make_shared<ExtrinsicMFAFlow>(false);
    const FlowHolder extrinsic = holder;
    FlowHolder flow;
    getFlow(holder, flow, true);
    EXPECT_NE(flow, extrinsic);
    EXPECT_EQ(holder, flow);
    EXPECT_EQ(flow->getFlowType(), 1);
    EXPECT_TRUE(flow->ticketExpected);

    FlowHolder again;
    getFlow(holder, again, true);
    EXPECT_EQ(again, flow) << "not finished yet";

    // A flow that never started has nothing to end, and stays reusable.
    EXPECT_FALSE(flow->resetFlow());
    EXPECT_FALSE(flow->finished);
    EXPECT_EQ(flow->errorCode, -1);
    getFlow(holder, again, true);
    EXPECT_EQ(again, flow);
}

TEST_F(StepUpFlows, WithoutAMatchingRealmTheStepUpStillRunsForEveryUser)
{
    ArrangeStepUp();
    OpenCompanyWithRealms("other-9", "core-1", "payments-2");
    EXPECT_TRUE(StepUp().result);
    EXPECT_THAT(StepUpMessages(), Contains("Attempting Step Up Without Realm"));
    EXPECT_THAT(LoggedErrors(),
                Contains("Tovra StepUp Unable to match Realm with Core or Payment Realm. Cannot proceed"));
}

TEST_F(StepUpFlows, ThePaymentsRealmIsAskedAboutAsSuch)
{
    ArrangeStepUp();
    OpenCompanyWithRealms("payments-2", "core-1", "payments-2");
    EXPECT_TRUE(StepUp().result);
    EXPECT_THAT(StepUpMessages(), Contains("Attempting Step Up With Payment Realm"));
    for (const auto& call : CallsTo("CStepUpInteropHelper::getRegisteredPhoneCount"))
        EXPECT_EQ(call.at(2), "true");
}

TEST_F(StepUpFlows, ARefusedUserGetsNoWindowAndTheEligibilityCode)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        int code;
    };
    const Case cases[] = {
        {"members only, no realm",
         [] {
             SetRemoteValue("StepUp", "StepUpEligibleUserType", "3");
             OpenCompanyWithRealms("", "core-1", "");
         },
         2},
        {"admins only, a member",
         [] {
             SetRemoteValue("StepUp", "StepUpEligibleUserType", "2");
             The<Identity>().roles["core-1"] = RealmRole::Member;
         },
         2},
        {"an unknown type", [] { SetRemoteValue("StepUp", "StepUpEligibleUserType", "7"); }, 2},
        {"a phone is mandatory",
         [] {
             SetRemoteValue("StepUp", "IsPhoneMandatory", "1");
             The<Identity>().phoneCount = 0;
         },
         1},
    };
    for (const Case& refusal : cases)
    {
        ArrangeStepUp();
        refusal.arrange();
        ClearJournal();
        const Outcome outcome = StepUp();
        EXPECT_FALSE(outcome.result) << refusal.name;
        EXPECT_EQ(outcome.code, refusal.code) << refusal.name;
        EXPECT_EQ(CallCount("ExecuteCommand"), 0u) << refusal.name;
        The<Configuration>().remoteValues.clear();
        The<Identity>() = Identity();
    }
}

TEST_F(StepUpFlows, AnAdminOfTheRealmMayStepUpWhenOnlyAdminsMay)
{
    ArrangeStepUp();
    SetRemoteValue("StepUp", "StepUpEligibleUserType", "2");
    The<Identity>().roles["core-1"] = RealmRole::MasterAdmin;
    EXPECT_TRUE(StepUp().result);
    EXPECT_EQ(LastCallTo("KivraHelper::IsUserAdminOfRealm").at(0), "core-1");
}

TEST_F(StepUpFlows, WithTheSwitchOffNothingRuns)
{
    ArrangeStepUp();
    The<Configuration>().switches.clear();
    const Outcome outcome = StepUp();
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.code, 3);
    EXPECT_EQ(CallCount("ExecuteCommand"), 0u);
    EXPECT_FALSE(currentFlow);
}

TEST_F(StepUpFlows, AUserWhoIsNotSignedInPassesThePreSignInCheckFirst)
{
    ArrangeStepUp();
    SignOut();
    The<Identity>().iamUserId = "iam-7"; // an identity without a header is not signed in
    const Outcome outcome = StepUp();

    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(outcome.authId, "") << "the page signs the user in";
    const std::string check = PluginContext().get<std::string>("PreMFAURL");
    EXPECT_THAT(check, StartsWith("https://download.pellion.com/http.pellion/TovraMFA/premfacheck.html?CheckU=1&userId="
                                  "&PID=TovraMFAPlugin&tid="));
    EXPECT_THAT(CommandsRun().back().Argument("url"), HasSubstr("ravu_policies")) << "a count of -1 is a phone";
    EXPECT_EQ(CallCount("CStepUpInteropHelper::getRegisteredPhoneCount"), 0u);
}

TEST_F(StepUpFlows, TheCallersContextChoosesTheCheckAndTheOneWindowMode)
{
    ArrangeStepUp();
    SignOut();
    StepUp(L"  ", LR"({"URLQPARAMS":"q=1","AUTHREQD":"0","ICO":"1","deep":{"AUTHREQD":"1"}})");
    EXPECT_FALSE(PluginContext().get_child_optional("PreMFAURL"));
    EXPECT_EQ(CommandsRun().back().Argument("pluginid"), "TovraMFAPlugin") << "blank counts as none";
    EXPECT_THAT(CommandsRun().back().Argument("url"), HasSubstr("&q=1&redirect_url="));
    EXPECT_THAT(CommandsRun().back().Argument("url"), Not(HasSubstr("ICO"))) << "not for a signed-out user";

    SignIn("iam-7", "auth-7");
    StepUp(L"Mine", LR"({"ICO":"1"})");
    EXPECT_EQ(CommandsRun().back().Argument("pluginid"), "Mine");
    EXPECT_THAT(CommandsRun().back().Argument("url"), HasSubstr("%26ICO%3D1%26userId"));
    EXPECT_THAT(CommandsRun().back().Argument("url"), Not(HasSubstr("ravu_policies")));
}

TEST_F(StepUpFlows, AMalformedContextIsReportedAndTheStepUpGoesOn)
{
    ArrangeStepUp();
    EXPECT_TRUE(StepUp(nullptr, L"{not json").result);
    EXPECT_THAT(StepUpMessages(),
                Contains("Parsing of Client Configuration Data failed in getCustomQueryStringParams."));
}

TEST_F(StepUpFlows, TwoStepUpsInARowGetAFlowEach)
{
    ArrangeStepUp(Window::Succeeds, false);
    EXPECT_TRUE(StepUp().result);
    const auto first = currentFlow;
    const Outcome second = StepUp();
    EXPECT_TRUE(second.result);
    EXPECT_FALSE(second.oneTimeTicket);
    EXPECT_NE(currentFlow, first);
    EXPECT_THAT(StepUpMessages(), Contains("CBT Provided"));
}

TEST_F(StepUpFlows, AFlowThatWasNeverEndedStartsAfreshAndForgetsItsTicket)
{
    // The page reports before the host says the window failed: the outcome stands, but the flow stays open.
    ArrangeStepUp();
    OnCommand(kPluginCommand, [](const CArguments&) -> LONG {
        setMFAComplete(true, nullptr, kTicket, true, 1, true, nullptr);
        return E_FAIL;
    });
    EXPECT_EQ(StepUp().ticket, kTicket);
    const auto first = currentFlow;
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->finished);

    OnCommand(kPluginCommand, [](const CArguments&) -> LONG { return 0; });
    Outcome second;
    second.ticket = "<null>";
    second = StepUp();
    EXPECT_EQ(currentFlow, first) << "an unfinished flow is reused";
    EXPECT_FALSE(second.result);
    EXPECT_EQ(second.ticket, "<null>");
    EXPECT_TRUE(first->elevatedTicket.IsEmpty());
    EXPECT_THAT(StepUpMessages(), Contains("Tovra StepUp Logged In User Aborted Step Up."));
}

TEST_F(StepUpFlows, APluginsOwnStepUpLeavesTheCurrentFlowAndKeepsNoTicket)
{
    ArrangeStepUp();
    OnCommand(kPluginCommand, [](const CArguments&) -> LONG {
        EXPECT_TRUE(setMFAComplete(true, nullptr, "plugin-ticket", true, 2, false, nullptr));
        return 0;
    });
    EXPECT_FALSE(StepUp().result) << "the window's own flow heard nothing";
    EXPECT_THAT(StepUpMessages(), Contains("Tovra StepUp Logged In User Aborted Step Up."));
    EXPECT_THAT(StepUpMessages(), Not(Contains("CBT Provided")));

    // Without a current flow the report is a plug-in's too.
    currentFlow.reset();
    EXPECT_TRUE(setMFAComplete(true, nullptr, "plugin-ticket", true, 1, false, nullptr));
    EXPECT_FALSE(currentFlow);
    EXPECT_FALSE(setMFAComplete(false, nullptr, nullptr, true, 1, false, nullptr));
}

TEST_F(StepUpFlows, AFailedWindowIsNoAbandonment)
{
    ArrangeStepUp();
    OnCommand(kPluginCommand, [](const CArguments&) -> LONG { return E_FAIL; });
    EXPECT_FALSE(StepUp().result);
    EXPECT_THAT(StepUpMessages(), Contains("StepUp Did not complete"));
    EXPECT_THAT(StepUpMessages(), Not(Contains(HasSubstr("Aborted"))));

    // Only the host's generic failure says that no window was shown.
    The<Tracking>().events.clear();
    OnCommand(kPluginCommand, [](const CArguments&) -> LONG { return E_INVALIDARG; });
    EXPECT_FALSE(StepUp().result);
    EXPECT_THAT(StepUpMessages(), Contains("Tovra StepUp Logged In User Aborted Step Up."));
}

TEST_F(StepUpFlows, ATicketThatCannotBeHandedBackIsNoSuccess)
{
    ArrangeStepUp();
    OnCommand(kPluginCommand, [](const CArguments&) -> LONG {
        setMFAComplete(true, nullptr, kTicket, true, 1, true, "tid-from-page");
        Fail("SysAllocStringLen"); // from here on no BSTR can be made
        return 0;
    });
    BSTR ticket = nullptr;
    BSTR authId = nullptr;
    bool oneTimeTicket = true;
    int code = 99;
    const bool result = doMFAFlow(nullptr, nullptr, ticket, authId, oneTimeTicket, code);
    ClearFaults();

    EXPECT_FALSE(result);
    EXPECT_EQ(ticket, nullptr);
    EXPECT_EQ(authId, nullptr);
    EXPECT_FALSE(oneTimeTicket);
    EXPECT_THAT(StepUpMessages(), testing::IsSupersetOf({"Step Up Succeeded", "Exception in doMFAFlow",
                                                         "User failed to complete Step Up"}));
    ASSERT_TRUE(currentFlow);
    EXPECT_TRUE(currentFlow->finished) << "the flow is ended after the failure too";
}

TEST_F(StepUpFlows, TheEligibilityQueryReportsThroughItsPointers)
{
    ArrangeStepUp();
    The<Identity>().phoneCount = 2;
    int code = 99;
    int phones = 99;
    bool unverified = true;
    EXPECT_TRUE(isStepUpAllowedForLoggedInTovraUser(1, &code, true, &phones, &unverified, "tid-1"));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(phones, 2);
    EXPECT_FALSE(unverified);
    EXPECT_THAT(UsageTexts(242), Contains(HasSubstr("TID = tid-1")));

    SignOut();
    EXPECT_FALSE(isStepUpAllowedForLoggedInTovraUser(1, &code, true, &phones, nullptr, "tid-1"));
    EXPECT_EQ(code, 6);
    EXPECT_EQ(phones, 0);

    ClearJournal();
    EXPECT_FALSE(isStepUpAllowedForLoggedInTovraUser(1, nullptr, true, &phones, nullptr, nullptr));
    EXPECT_FALSE(isStepUpAllowedForLoggedInTovraUser(1, &code, true, nullptr, nullptr, nullptr));
    EXPECT_EQ(CallCount("MorvIdentityManagerCPPWrapper::GetIAMUser"), 0u);
}

TEST_F(StepUpFlows, TheEligibilityQueryMarksTheCurrentFlowOnly)
{
    ArrangeStepUp();
    SignOut();
    FlowHolder flow;
    getFlow(currentFlow, flow, true);
    int code = 0;
    int phones = 0;
    isStepUpAllowedForLoggedInTovraUser(2, &code, false, &phones, nullptr, nullptr);
    EXPECT_EQ(flow->errorCode, -1);
    isStepUpAllowedForLoggedInTovraUser(1, &code, false, &phones, nullptr, nullptr);
    EXPECT_EQ(flow->errorCode, 6);
}

// Whatever fails on the way, the caller gets the ticket and the auth id together with success, or neither.
void StepUpHandsBackBothOrNeither()
{
    BSTR ticket = nullptr;
    BSTR authId = nullptr;
    bool oneTimeTicket = false;
    int code = 0;
    const bool result = doMFAFlow(nullptr, nullptr, ticket, authId, oneTimeTicket, code);
    EXPECT_EQ(ticket != nullptr, result);
    EXPECT_EQ(authId != nullptr, result);
    SysFreeString(ticket);
    SysFreeString(authId);
}

void PluginTester()
{
    Bstr url(SysAllocString(L"https://tester.test/page?x=1"));
    Bstr context(SysAllocString(LR"({"URLQPARAMS":"q=2"})"));
    performPluginStepUp(url.Get(), nullptr, context.Get(), true, nullptr);
}

void ThePluginReportsItself()
{
    ArrangeStepUp();
    OnCommand(kPluginCommand, [](const CArguments&) -> LONG {
        setMFAComplete(true, nullptr, "plugin-ticket", true, 2, false, "tid-plugin");
        return 0;
    });
}

void RedirectWithFlow()
{
    Bstr redirect(SysAllocString(L"https://caller.test/back?a=1"));
    int code = 0;
    doMFAFlowAndRedirect(redirect.Get(), nullptr, nullptr, nullptr, code, true, nullptr);
}

void AskEligibility()
{
    int code = 0;
    int phones = 0;
    bool unverified = false;
    isStepUpAllowedForLoggedInTovraUser(1, &code, true, &phones, &unverified, "tid-1");
}

void AdminsOnly()
{
    ArrangeStepUp();
    SetRemoteValue("StepUp", "StepUpEligibleUserType", "1");
    The<Identity>().roles["core-1"] = RealmRole::MasterAdmin;
}

void SignedOutStepUp()
{
    ArrangeStepUp();
    SignOut();
}

FAULT_SWEEP(StepUp, {.name = "Succeeds", .arrange = [] { ArrangeStepUp(); }, .act = StepUpHandsBackBothOrNeither},
            {.name = "SignedOut",
             .arrange = SignedOutStepUp,
             .act = [] { StepUp(nullptr, LR"({"URLQPARAMS":"q=1","AUTHREQD":"1"})"); }},
            {.name = "Abandoned", .arrange = [] { ArrangeStepUp(Window::ClosesSilently); }, .act = [] { StepUp(); }},
            {.name = "AdminsOnly", .arrange = AdminsOnly, .act = [] { StepUp(nullptr, LR"({"ICO":"1"})"); }},
            {.name = "RedirectWithFlow", .arrange = [] { ArrangeStepUp(); }, .act = RedirectWithFlow},
            {.name = "AskEligibility", .arrange = AdminsOnly, .act = AskEligibility},
            {.name = "PluginTester", .arrange = [] { ArrangeStepUp(); }, .act = PluginTester},
            {.name = "PluginReportsItself", .arrange = ThePluginReportsItself, .act = [] { StepUp(); }});

} // namespace
