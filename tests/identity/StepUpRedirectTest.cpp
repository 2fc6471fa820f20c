// The step-up page that ends at the caller's own address, and the plug-in tester.

#include "src/identity/stepup/StepUpFlow.h"

#include "platform/windows/Bstr.h"
#include "src/foundation/Text.h"
#include "standin/control/Commands.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Tracking.h"
#include "tessara/identity.h"
#include "tests/support/HostTest.h"

namespace {

constexpr const char* kPluginCommand = "morvw:launch_appshell_plugin";

void ArrangeRedirect(bool reports = true)
{
    SetSwitch("StepUp", "Enabled");
    OpenCompanyWithRealms("core-1", "core-1", "");
    SignIn("iam-7", "auth-7");
    OnCommand(kPluginCommand, [=](const CArguments&) -> LONG {
        if (reports)
            setMFAComplete(true, nullptr, "ticket-1", true, 1, false, nullptr);
        return 0;
    });
}

struct Redirect
{
    bool result;
    int code;
};

Redirect RunRedirect(const std::wstring* address, bool runFlow, const wchar_t* title = nullptr)
{
    Bstr redirect(address ? SysAllocStringLen(address->c_str(), static_cast<UINT>(address->size())) : nullptr);
    Bstr heading(title ? SysAllocString(title) : nullptr);
    Bstr source(SysAllocString(L"Payroll"));
    Redirect outcome{false, 99};
    outcome.result =
        doMFAFlowAndRedirect(redirect.Get(), heading.Get(), nullptr, nullptr, outcome.code, runFlow, source.Get());
    return outcome;
}

using StepUpRedirect = HostTest;

TEST_F(StepUpRedirect, TheAddressHoldsOneTo1024Characters)
{
    ArrangeRedirect();
    const std::pair<std::wstring, bool> cases[] = {
        {std::wstring(1024, L'a'), true}, {std::wstring(1025, L'a'), false}, {L"", false}, {L"x", true}};
    for (const auto& [address, passes] : cases)
    {
        const Redirect outcome = RunRedirect(&address, false);
        EXPECT_EQ(outcome.result, passes) << address.size();
        EXPECT_EQ(outcome.code, passes ? 0 : 7) << address.size();
    }
    EXPECT_EQ(RunRedirect(nullptr, false).code, 7);
    EXPECT_EQ(CommandsRun().size(), 2u);
}

TEST_F(StepUpRedirect, WithoutTheFlowTheResultIsTheWindowsAndTheCurrentFlowIsUntouched)
{
    ArrangeRedirect(false);
    const std::wstring address = L"https://caller.test/back?a=1&b=2";
    const Redirect outcome = RunRedirect(&address, false, L"Verify");

    EXPECT_TRUE(outcome.result);
    EXPECT_FALSE(currentFlow);
    const RanCommand& command = CommandsRun().back();
    EXPECT_EQ(command.Argument("pluginid"), "TovraMFAAndRedirectPlugin");
    EXPECT_EQ(command.Argument("title"), "Verify");
    EXPECT_EQ(command.Argument("isWPFModal"), "0");
    EXPECT_THAT(command.Argument("url"),
                testing::EndsWith("%26redirect_url%3dhttps://caller.test/back%3fa%3d1%26b%3d2"));
    EXPECT_THAT(UsageTexts(242), Contains(HasSubstr("RequestingSource = Payroll")));
}

TEST_F(StepUpRedirect, WithTheFlowTheResultIsTheReportedOutcome)
{
    const std::wstring address = L"https://caller.test/back";
    for (const bool reports : {true, false})
    {
        ArrangeRedirect(reports);
        const Redirect outcome = RunRedirect(&address, true);
        EXPECT_EQ(outcome.result, reports);
        EXPECT_EQ(outcome.code, -1) << "the flow left the page to the caller";
        EXPECT_THAT(UsageTexts(242), Not(Contains(HasSubstr("Aborted")))) << "the caller's page, not the flow's";
        ASSERT_TRUE(currentFlow);
        EXPECT_TRUE(currentFlow->finished);
        EXPECT_EQ(CommandsRun().back().Argument("isWPFModal"), "1");
    }
}

TEST_F(StepUpRedirect, AnIneligibleSignedInUserIsRefusedButASignedOutOneGoesOn)
{
    ArrangeRedirect();
    SetRemoteValue("StepUp", "IsPhoneMandatory", "1");
    The<Identity>().phoneCount = 0;
    const std::wstring address = L"https://caller.test/back";
    const Redirect refused = RunRedirect(&address, true);
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(CommandsRun().empty());
    EXPECT_THAT(UsageTexts(242),
                Contains(testing::AllOf(HasSubstr("SignedIn = YES"),
                                        HasSubstr("User Failed User Eligibility criteria. Error Code = 1"))))
        << "the refused user is known to be signed in";

    SignOut();
    EXPECT_TRUE(RunRedirect(&address, false).result);
    EXPECT_EQ(CommandsRun().size(), 1u);
}

TEST_F(StepUpRedirect, WithTheSwitchOffNothingIsShown)
{
    ArrangeRedirect();
    The<Configuration>().switches.clear();
    const std::wstring address = L"https://caller.test/back";
    EXPECT_EQ(RunRedirect(&address, true).code, 3);
    EXPECT_TRUE(CommandsRun().empty());
}

TEST_F(StepUpRedirect, ThePluginTesterAppendsTheUserAndTheCallersQuery)
{
    ArrangeRedirect();
    Bstr url(SysAllocString(L"https://tester.test/page?x=1"));
    Bstr context(SysAllocString(LR"({"URLQPARAMS":"q=2"})"));
    EXPECT_TRUE(performPluginStepUp(url.Get(), nullptr, context.Get(), true, nullptr));
    EXPECT_EQ(CommandsRun().back().Argument("url"), "https://tester.test/page?x=1&userId=auth-7&q=2");
    EXPECT_EQ(CommandsRun().back().Argument("title"), "Extrinsic MFA Tester");
    EXPECT_TRUE(currentFlow && currentFlow->finished);

    EXPECT_TRUE(performPluginStepUp(url.Get(), nullptr, nullptr, false, nullptr));
    EXPECT_EQ(CommandsRun().back().Argument("url"), "https://tester.test/page?x=1&userId=auth-7");
}

TEST_F(StepUpRedirect, AWindowThatThrowsFailsTheCallAndStillEndsTheFlow)
{
    ArrangeRedirect();
    OnCommand(kPluginCommand, [](const CArguments&) -> LONG {
        setMFAComplete(true, nullptr, "ticket-1", true, 1, false, nullptr);
        throw std::runtime_error("the window broke");
    });
    const std::wstring address = L"https://caller.test/back";
    EXPECT_FALSE(RunRedirect(&address, true).result) << "the reported success was not read";
    EXPECT_THAT(UsageTexts(242), Contains(testing::EndsWith("Message = Exception in doMFAFlowAndRedirect")));
    EXPECT_THAT(UsageTexts(242), Contains(testing::EndsWith("Message = User failed doMFAFlowAndRedirect")));
    ASSERT_TRUE(currentFlow);
    EXPECT_TRUE(currentFlow->finished);

    currentFlow.reset();
    Bstr url(SysAllocString(L"https://tester.test/page?x=1"));
    EXPECT_FALSE(performPluginStepUp(url.Get(), nullptr, nullptr, true, nullptr));
    EXPECT_THAT(LoggedErrors(), Contains("StepUp API call performPluginStepUp test function threw exception"));
    ASSERT_TRUE(currentFlow);
    EXPECT_TRUE(currentFlow->finished);
}

} // namespace
