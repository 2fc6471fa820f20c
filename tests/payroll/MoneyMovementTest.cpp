/*
 * Launches the money movement plugin with different sign-in, network and token states, and reads
 * from the journal whether the sign-in form and the plugin were reached. The return value is 0 in
 * the tested cases, even when the plugin fails, so it tells nothing about the outcome. A separate
 * test ties creating paychecks to the user's permission.
 */
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/TemplateUploads.h"
#include "standin/control/Users.h"
#include "tessara/payroll.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr const char* kForm = "QuickSetupWindow::LaunchPreROAForm";
constexpr const char* kPlugin = "AppShellInterop::LaunchPlugin";

using MoneyMovement = HostTest;

TEST_F(MoneyMovement, TheSignInFormComesFirstOnlyWhenAskedForAndThePluginNeedsTokensAfterIt)
{
    // The form opens when sign-in is asked for, the user is not signed in and the host is online.
    // The plugin then needs stored tokens: row four has them and gets both, row five gets the form
    // alone. Asked for but offline, as in the last row, neither opens, though tokens are stored.
    // With no sign-in needed the plugin starts without tokens.
    const struct
    {
        bool signIn;
        bool signedIn;
        bool online;
        bool tokens;
        bool form;
        bool plugin;
    } cases[] = {
        {true, true, false, false, false, true}, {false, false, false, false, false, true},
        {false, true, true, false, false, true}, {true, false, true, true, true, true},
        {true, false, true, false, true, false}, {true, false, false, true, false, false},
    };
    for (const auto& each : cases)
    {
        ClearJournal();
        The<Installation>().online = each.online;
        The<TemplateUploads>().storedTokens = each.tokens ? "tokens" : "";
        EXPECT_EQ(launchMoneyMovementPlugin(each.signIn, each.signedIn, "ctx"), 0);
        const std::string name = std::to_string(each.signIn) + std::to_string(each.signedIn) +
                                 std::to_string(each.online) + std::to_string(each.tokens);
        EXPECT_EQ(CallCount(kForm), each.form ? 1u : 0u) << name;
        EXPECT_EQ(CallCount(kPlugin), each.plugin ? 1u : 0u) << name;
        if (each.plugin)
        {
            EXPECT_THAT(LastCallTo(kPlugin), ElementsAre("PayrollMoneyMovementV2Plugin", "ctx")) << name;
        }
        if (each.form)
        {
            EXPECT_THAT(LastCallTo(kForm), ElementsAre(testing::_, "", "PAYROLL_ACT_DD", "0", "true", "false", "true",
                                                       "false", "", "true"));
        }
    }
}

TEST_F(MoneyMovement, AFailedPluginIsNotReportedAndAnEmptyContextIsPassedOn)
{
    Fail(kPlugin);
    EXPECT_EQ(launchMoneyMovementPlugin(false, false, ""), 0);
    EXPECT_THAT(LastCallTo(kPlugin), ElementsAre("PayrollMoneyMovementV2Plugin", ""));
    ClearFaults();
    Fail(kPlugin, Fault::Exception);
    EXPECT_EQ(launchMoneyMovementPlugin(false, false, "ctx"), 0);
    // One line for two failures: the exception is logged, the failed status before it left no
    // error.
    EXPECT_THAT(LoggedErrors(), ElementsAre("ActivateDDRadezeHelper::LaunchRADEZEPlugin --> Caught an Exception"));
}

TEST_F(MoneyMovement, PaychecksNeedTheRightToCreateThem)
{
    OpenCompany();
    EXPECT_TRUE(CanUserCreatePaychecks());
    // Denied between two calls, so the answer must be looked up anew and not kept from the first.
    DenyFeature(ProgramFeature::Paychecks, UserAction::Create);
    EXPECT_FALSE(CanUserCreatePaychecks());
}

FAULT_SWEEP(MoneyMovement, {.name = "SignInFirst",
                            .arrange = [] { OpenCompany(); },
                            .act = [] { launchMoneyMovementPlugin(true, false, "ctx"); }});

} // namespace
