/*
 * Drives the payments commands by their text and checks the request each one leaves with the
 * managed layer. The tests go through ExecuteCommand and read its return value, while the sweep
 * calls the registered command objects directly. Both ways need an open company file, so opening
 * it precedes any command. The recorded requests, shown windows and log entries persist between
 * commands, which is why the loops clear them.
 */
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Payments.h"
#include "tests/support/FaultSweep.h"

namespace {

// The merchant account is switched on before the file opens, so the opening already sees it. The
// sweep at the end repeats these two steps in its own arrangement.
class SignInCommands : public HostTest
{
protected:
    SignInCommands()
    {
        The<PaymentsSignIn>().merchantAccount = true;
        OpenCompany();
    }

    static LONG Run(const char* text) { return ExecuteCommand(CCommandAndArgs(Util::TString(text))); }
};

TEST_F(SignInCommands, EachHandsItsRequestToTheManagedLayer)
{
    struct Case
    {
        const char* command;
        const char* request;
    };
    // The access point is percent-decoded on the way: %20 becomes a space and %E9 the single byte
    // E9, not a UTF-8 pair. A missing access point leaves nothing after the colon, and the
    // identity reset drops the one it is given.
    const Case cases[] = {
        {"morvw:PaymentsSignIn", "SignIn:"},
        {"morvw:PaymentsSignIn?AccessPoint=HomePage", "SignIn:HomePage"},
        {"morvw:LinkPaymentsAccount?AccessPoint=Invoice%20Form", "Link:Invoice Form"},
        {"morvw:PaymentsSignOut?AccessPoint=Caf%E9", "SignOut:Caf\xe9"},
        {"morvw:PaymentsIdentityReset?AccessPoint=ignored", "Reset:"},
        {"morvw:OmbraSignout", "OmbraSignOut:"},
    };
    for (const Case& test : cases)
    {
        // ElementsAre matches the whole list, so a request left from the previous row would fail
        // this one.
        The<PaymentsSignIn>().requests.clear();
        EXPECT_EQ(Run(test.command), 0) << test.command;
        EXPECT_THAT(The<PaymentsSignIn>().requests, ElementsAre(test.request)) << test.command;
    }
}

TEST_F(SignInCommands, SigningInAndOutChangesWhatTheIdentityExportsAnswer)
{
    Run("morvw:PaymentsSignIn?AccessPoint=HomePage");
    EXPECT_TRUE(The<PaymentsSignIn>().signedIn);
    Run("morvw:LinkPaymentsAccount");
    EXPECT_TRUE(The<PaymentsSignIn>().accountLinked);
    Run("morvw:PaymentsSignOut");
    EXPECT_FALSE(The<PaymentsSignIn>().signedIn);
}

TEST_F(SignInCommands, AFailedRequestIsLoggedOnceByNameAndStillAnswersZero)
{
    struct Case
    {
        const char* command;
        const char* call;
        const char* line;
    };
    const Case cases[] = {
        {"morvw:PaymentsSignIn", "PaymentsIdentityViewModel::PaymentsSignIn",
         "CmdPaymentsSignIn::Execute - Failed to execute."},
        {"morvw:PaymentsSignOut", "PaymentsIdentityViewModel::PaymentsSignOut",
         "CmdPaymentsSignOut::Execute - Failed to execute."},
        {"morvw:LinkPaymentsAccount", "PaymentsIdentityViewModel::LinkPaymentsAccount",
         "CmdLinkPaymentsAccount::Execute - Failed to execute."},
        {"morvw:PaymentsIdentityReset", "PaymentsIdentityViewModel::PaymentsIdentityReset",
         "PaymentsIdentityReset::Execute - Failed to execute."},
        {"morvw:OmbraSignout", "PaymentsIdentityViewModel::OmbraSignOut",
         "CmdOmbraSignOut::Execute - Failed to execute."},
        {"morvw:PaymentsIdentitySetup", "PaymentsIdentityViewModel::ShowPaymentsIdentitySetupWindow",
         "ORCHID: CmdPaymentsIdentitySetup::Execute - Failed to execute."},
    };
    for (const Case& test : cases)
    {
        ClearLog();
        // Without this the previous row's fault would stay armed beside the new one.
        ClearFaults();
        Fail(test.call, Fault::Foreign);
        // The caller cannot tell failure from success by the answer, so the log line checked next
        // is the only sign of it.
        EXPECT_EQ(Run(test.command), 0) << test.command;
        EXPECT_THAT(LoggedErrors(), ElementsAre(test.line)) << test.command;
    }
}

TEST_F(SignInCommands, TheSetUpCommandShowsTheWindowOnlyWhereTheConditionsAllow)
{
    EXPECT_EQ(Run("morvw:PaymentsIdentitySetup?AccessPoint=HomePage"), 0);
    EXPECT_THAT(The<PaymentsSignIn>().setupWindowsShown, ElementsAre("HomePage"));

    // Server mode is switched on with the file already open, so the refusal shows that the
    // condition is read when the command runs. The list still holds just the first window,
    // HomePage.
    The<CompanyState>().serverMode = true;
    EXPECT_EQ(Run("morvw:PaymentsIdentitySetup?AccessPoint=Banking"), 0);
    EXPECT_THAT(The<PaymentsSignIn>().setupWindowsShown, ElementsAre("HomePage"));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("ORCHID: Don't show: SDK Mode"));
}

// As the host runs a registered command: straight through its Execute, which lets nothing out.
void RunRegistered(const char* text)
{
    const CCommandAndArgs command{Util::TString(text)};
    for (const auto& added : The<Commands>().added)
        if (added->Name() == command.Command())
            added->Execute(command.Args(), MorvCommands);
}

// No mayThrow is given here, unlike in the payments story: a fault that escapes a command's
// Execute counts against the sweep.
FAULT_SWEEP(SignInCommands,
            {.name = "SignInLinkAndSignOut",
             .arrange =
                 [] {
                     The<PaymentsSignIn>().merchantAccount = true;
                     OpenCompany();
                 },
             .act =
                 [] {
                     for (const char* text : {"morvw:PaymentsSignIn?AccessPoint=HomePage", "morvw:LinkPaymentsAccount",
                                              "morvw:PaymentsIdentitySetup?AccessPoint=Banking",
                                              "morvw:PaymentsIdentityReset", "morvw:OmbraSignout"})
                         RunRegistered(text);
                 }});

} // namespace
