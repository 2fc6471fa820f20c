/*
 * Runs the command that closes the lending banner and checks that it acts on the Receive Payments
 * form in front and on no other. The host's start notice has to be sent before the command can be
 * found, so the fixture opens a company and sends it first. Tests then open forms, the latest
 * being the one in front, run the command by name, and look at the form's banner flag, the
 * recorded dismiss calls and the log.
 */
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/CommandsUiLib/MorvCommand.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Transactions.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr const char* kCommand = "morvw:morvcapital_banner_close";
constexpr const char* kDismiss = "CReceivePaymentsForm::dismissMorvCapitalBanner";
constexpr const char* kClosed =
    "CmdMorvCapitalBannerClose -> morvCapital Banner in Receive Payments closed successfully";

// Goes through the host's command interpreter by name, so the registration is exercised along with
// the command itself.
LONG RunBannerClose()
{
    return ExecuteCommand(CCommandAndArgs(Util::TString(kCommand)));
}

// Adds a transaction record first and opens the form on it, because the form needs a record number
// of its own.
FormState& OpenForm(TViewType type, FormState::Kind kind)
{
    return OpenTransactionForm({.recNum = AddTransaction({.type = type}), .type = type, .kind = kind});
}

class BannerClose : public HostTest
{
protected:
    BannerClose()
    {
        OpenCompany();
        Send<CNotifyInitMod>();
    }
    // Closes whatever forms a test left open, so tests need no cleanup of their own.
    ~BannerClose() override { CloseTransactionForms(); }
};

TEST_F(BannerClose, TheCommandIsTheHostsOnceItsModulesStart)
{
    EXPECT_TRUE(MorvCommands.Exists(kCommand));
    // Takes the most recently added command, which holds as long as the start notice registers
    // this one last.
    const MorvCommand& command = *The<Commands>().added.back();
    EXPECT_EQ(command.Name(), kCommand);
    EXPECT_EQ(command.VisibleName(), "");
    EXPECT_EQ(command.Tooltip(), "");
}

TEST_F(BannerClose, TheReceivePaymentsFormInFrontLosesItsBanner)
{
    // Both forms are of the right kind, so only their order decides: the one opened second loses
    // its banner and the first keeps it.
    FormState& other = OpenForm(TViewType::ReceivePayment, FormState::Kind::ReceivePayments);
    FormState& front = OpenForm(TViewType::ReceivePayment, FormState::Kind::ReceivePayments);
    EXPECT_EQ(RunBannerClose(), 0);
    EXPECT_FALSE(front.lendingBanner);
    EXPECT_TRUE(other.lendingBanner);
    EXPECT_THAT(LastCallTo(kDismiss), ElementsAre("true")) << "with the form's own record";
    EXPECT_THAT(Logged(), Contains(kClosed));
}

TEST_F(BannerClose, AnyOtherFrontFormOrNoneIsLeftAlone)
{
    EXPECT_EQ(RunBannerClose(), 0) << "no form";
    // This form stays open behind the next two. The zero dismiss calls at the end show that the
    // command does not search past the front form.
    OpenForm(TViewType::ReceivePayment, FormState::Kind::ReceivePayments);
    OpenForm(TViewType::Invoice, FormState::Kind::Plain);
    EXPECT_EQ(RunBannerClose(), 0) << "an invoice in front";
    OpenForm(TViewType::BillPaymentCheck, FormState::Kind::BillPaymentCheck);
    EXPECT_EQ(RunBannerClose(), 0) << "a bill payment in front";
    EXPECT_EQ(CallCount(kDismiss), 0u);
    EXPECT_THAT(Logged(), Not(Contains(kClosed)));
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(BannerClose, AFailureIsLoggedAndTheCommandStillSucceeds)
{
    FormState& form = OpenForm(TViewType::ReceivePayment, FormState::Kind::ReceivePayments);
    // The dismiss call throws. The command catches it, logs one error and still returns 0, and the
    // banner stays up.
    Fail(kDismiss, Fault::Exception);
    EXPECT_EQ(RunBannerClose(), 0);
    EXPECT_TRUE(form.lendingBanner);
    EXPECT_THAT(LoggedErrors(), ElementsAre("CmdMorvCapitalBannerClose::Execute - Failed to execute."));
}

// Repeats the fixture's preparation as a plain function, the form in which the sweep takes its
// arrange step.
void StartModules()
{
    OpenCompany();
    Send<CNotifyInitMod>();
}

// The command as the host's map runs it, on a form that the scenario opens and closes itself.
void CloseBanner()
{
    OpenForm(TViewType::ReceivePayment, FormState::Kind::ReceivePayments);
    The<Commands>().added.back()->Execute(CArguments(), MorvCommands);
    CloseTransactionForms();
}

FAULT_SWEEP(BannerClose, {.name = "CloseBanner", .arrange = StartModules, .act = CloseBanner});

} // namespace
