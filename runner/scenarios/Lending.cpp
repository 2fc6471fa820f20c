// Lending: a signed-in owner of a company file with a core realm asks for financing from a banner and gets the loan
// status page as an app-shell plug-in; a clerk of a file without a realm gets the small learn-more page; with the
// core realm switched off the owner is sent to the market place. Then the lending banner of a receive-payments form
// closes through its host command, and a form of another kind is left alone.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "runner/Scenario.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Forms.h"
#include "standin/control/Identity.h"
#include "standin/control/Notices.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "tessara/payroll.h"

using namespace runner;
using namespace standin;

namespace {

struct Ask
{
    const char* who;
    void (*arrange)();
    const char* expectedCommand;
};

const Ask kAsks[] = {
    {"owner, core realm, signed in",
     [] {
         OpenCompanyWithRealms("realm-3", "core-3", "");
         SignIn("ada-1", "auth-1");
     },
     "morvw:launch_appshell_plugin"},
    {"clerk, no realm",
     [] {
         OpenCompanyWithRealms("", "", "");
         SetCompanyPreference("MORVCAPITALDL", "0");
         LogIn("Clerk");
     },
     "morvw:morvbrowser"},
    {"owner, core realm switched off",
     [] {
         LogIn("Admin");
         OpenCompanyWithRealms("realm-3", "core-3", "");
         SetCompanyPreference("MORVCAPITALDL", "0");
         SetRemoteValue("MorvCapital", "isMorvCapitalEnabledForCore", "0");
     },
     "morvw:browser"},
};

void PlayPages()
{
    std::vector<Texts> rows;
    for (const Ask& ask : kAsks)
    {
        ask.arrange();
        const std::size_t before = CommandsRun().size();
        const LONG result = BRIDGE(launchFundingSupport)("banner", "spring-24", "");
        Require(CommandsRun().size() == before + 1, std::string("one page to open for the ") + ask.who);
        const RanCommand& page = CommandsRun().back();
        Require(page.name == ask.expectedCommand, std::string(ask.expectedCommand) + " for the " + ask.who);
        rows.push_back({ask.who, page.name, page.Argument("url"), std::to_string(result),
                        CompanyPreference("MORVCAPITALDL").value_or("-")});
    }
    Say("The lending entry, asked from a banner with tracking code spring-24, picks a page for each user:");
    PrintTable({"User and file", "Command", "Address", "Result", "MORVCAPITALDL"}, rows);
}

// The host starts its modules, and the bridge adds its command to the host's map.
void PlayBannerClose()
{
    Send<CNotifyInitMod>();
    const auto open = [](TViewType type, FormState::Kind kind) -> FormState& {
        return OpenTransactionForm({.recNum = AddTransaction({.type = type}), .type = type, .kind = kind});
    };
    FormState& payments = open(TViewType::ReceivePayment, FormState::Kind::ReceivePayments);
    const LONG closed = ExecuteCommand(CCommandAndArgs(Util::TString("morvw:morvcapital_banner_close")));
    Require(closed == 0 && !payments.lendingBanner, "the receive-payments form in front to lose its banner");
    FormState& invoice = open(TViewType::Invoice, FormState::Kind::Plain);
    const LONG ignored = ExecuteCommand(CCommandAndArgs(Util::TString("morvw:morvcapital_banner_close")));
    Require(ignored == 0 && invoice.lendingBanner, "an invoice in front to be left alone");
    CloseTransactionForms();
    Say("The banner close command takes the lending banner off the receive-payments form in front, and leaves an "
        "invoice in front alone; both times it answers 0.");
}

void PlayLending()
{
    PlayPages();
    PlayBannerClose();
}

const Scenario kLending("lending", PlayLending);

} // namespace
