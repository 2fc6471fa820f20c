// The services centre: a service's tile from the message database, the company's facts as the query of the services'
// address (a value with an "&" stays one value), and the sign-in that the loan-forgiveness reports need first.

#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"
#include "standin/control/Calls.h"
#include "standin/control/Identity.h"
#include "standin/control/Messages.h"
#include "standin/control/Variables.h"
#include "tessara/customers.h"

using namespace runner;
using namespace standin;

namespace {

// Adds two payroll messages that differ in their condition, so the status set here decides which
// of them becomes the tile. The status is ACTIVE, and the tile checked below must have the second
// one's title and subscription.
void ShowTheTile()
{
    The<Variables>().values["Services._PAYROLL.Status"] = std::string("ACTIVE");
    AddMessage({.context = "PAYROLL",
                .type = "DUZIVADU",
                .action = "morvw:payroll_signup",
                .data = R"(<Tile subscribed="0" iconsource="payroll.png" text="Pay your team"/>)",
                .value = "Sign up for payroll",
                .condition = "Services._PAYROLL.Status == NONE"});
    AddMessage({.context = "PAYROLL",
                .type = "DUZIVADU",
                .action = "morvw:payroll_center",
                .data = R"(<Tile subscribed="1" iconsource="payroll.png" text="Run payroll &amp; file taxes"/>)",
                .value = "Payroll",
                .condition = "Services._PAYROLL.Status == ACTIVE"});
    const HWND window = BRIDGE(LaunchDuziVaduCenter)(nullptr, 0, 0, 900, 600);
    Require(window != nullptr, "the services centre");

    char tile[512];
    // Passed by address, so the call learns the size of the buffer from it.
    int size = sizeof tile;
    Require(BRIDGE(GetDuzivaduServiceInfo)("PAYROLL", tile, &size), "a tile for payroll");
    const std::string text = tile;
    Require(text.find("<Title>Payroll</Title>") != std::string::npos &&
                text.find("<Subscribed>1</Subscribed>") != std::string::npos,
            "the tile of the subscribed company, whose condition holds");
    Say("The payroll tile: " + text);
}

void ShowTheQuery()
{
    auto& values = The<Variables>().values;
    // The blank and the "&" are the point of this value: left as it is, the "&" would end the
    // parameter after "Food " and begin another. Encoded, it reads Food%20%26%20Drink.
    values["Company.Industry"] = std::string("Food & Drink");
    values["Application.SKU"] = std::string("Pro");
    values["FSG.OrderCount"] = LONG{3};
    char* query = BRIDGE(GetQueryParamsForFP)();
    Require(query != nullptr, "the query");
    // The text is copied before the buffer goes back. It belongs to the caller and comes from the
    // COM task allocator, so delete or free would not fit it.
    const std::string text = query;
    CoTaskMemFree(query);
    Require(text.find("u.ace.Company.Industry=Food%20%26%20Drink&") != std::string::npos &&
                text.find("Food & Drink") == std::string::npos,
            "the industry as one encoded value");
    Say("The services' query: " + text);
}

// Shows that the prompt comes up once and not again after the sign-in.
void SignInForTheReports()
{
    OpenCompanyWithRealms("4620", "", "");
    // Stands in for the sign-in prompt and has to be in place before AuthorizeUser is called.
    // Signing in here is what gives the identity the user id that the next check looks for.
    OnCall("MorvIdentityManagerCPPWrapper::Login", [](const Values&) -> Values {
        Say("  The user signs in at the prompt.");
        SignIn("iam-41", "auth-41");
        return {true};
    });
    Say("The reports ask for a signed-in user:");
    Require(BRIDGE(AuthorizeUser)() && !The<Identity>().iamUserId.empty(), "the user signed in");
    // Taken after the first authorization, so that an unchanged count after the second proves that
    // no prompt was opened in between.
    const std::size_t prompts = CallCount("MorvIdentityManagerCPPWrapper::Login");
    Require(BRIDGE(AuthorizeUser)() && CallCount("MorvIdentityManagerCPPWrapper::Login") == prompts,
            "no second prompt once signed in");
    Say("Asked again, the user is already signed in, and nothing is shown.");
}

void PlayServices()
{
    ShowTheTile();
    ShowTheQuery();
    SignInForTheReports();
}

const Scenario kServices("services", PlayServices);

} // namespace
