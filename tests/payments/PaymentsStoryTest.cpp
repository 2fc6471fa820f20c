/*
 * Plays one payments session from opening the company file through a sign-in and two exports to
 * closing it, then checks what remains. The settings are arranged first because the setup window
 * is expected from the opening itself. Arranging and acting are separate functions without
 * expectations, so that the fault sweep can run the same pair.
 */
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Payments.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

namespace {

// The runner's payments story, told through the host's notices, its commands and the exports.
void ArrangeStory()
{
    The<PaymentsSignIn>().merchantAccount = true;
    SetRemoteValue("PIC", "EnableFeature", "1");
    SetRemoteValue("PIC", "ShowOnCompanyFileOpen", "1");
    SetRemoteValue("PIC", "Frequency", "CompanyFileOpen", "1");
}

void ThePaymentsStory()
{
    OpenCompany();
    const CCommandAndArgs signIn{Util::TString("morvw:PaymentsSignIn?AccessPoint=HomePage")};
    // Names are compared without their arguments: the text splits into the command name and
    // AccessPoint=HomePage, and the latter arrives as SignIn:HomePage.
    for (const auto& command : The<Commands>().added)
        if (command->Name() == signIn.Command())
            command->Execute(signIn.Args(), MorvCommands);
    GetUserLoginStatus();
    char email[64];
    GetCurrentUserEmail(email, sizeof email);
    CloseCompany();
}

using PaymentsStory = HostTest;

TEST_F(PaymentsStory, EndsSignedOutWithTheIdentityDropped)
{
    ArrangeStory();
    ThePaymentsStory();
    EXPECT_THAT(The<PaymentsSignIn>().setupWindowsShown, ElementsAre("COMPANY_FILE_OPEN"));
    EXPECT_THAT(The<PaymentsSignIn>().requests, ElementsAre("SignIn:HomePage"));
    EXPECT_FALSE(The<PaymentsSignIn>().identityManagerLive);
    EXPECT_FALSE(The<PaymentsSignIn>().signedIn);
}

FAULT_SWEEP(PaymentsStory,
            {.name = "ThePaymentsStory", .arrange = ArrangeStory, .act = ThePaymentsStory, .mayThrow = true});

} // namespace
