// Payments: a company with a merchant-service account opens again and again, the payments commands are there once,
// the payments identity set-up window appears as its counting rules say, the user signs in to payments through the
// host's command, a card is tokenised against a TLS server on loopback and the charge voided, and closing the file
// drops the identity. Each step is a row of kSteps.

#include "standin/control/Payments.h"
#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "runner/Scenario.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Log.h"
#include "standin/control/Preferences.h"
#include "standin/control/TlsServer.h"
#include "tessara/payments.h"

using namespace runner;
using namespace standin;

namespace {

const char* const kPaymentsCommands[] = {
    "morvw:PaymentsIdentitySetup", "morvw:PaymentsSignOut", "morvw:PaymentsSignIn",        "morvw:LinkPaymentsAccount",
    "morvw:PaymentsIdentityReset", "morvw:OmbraSignout",    "morvw:launch_instantfunding", "morvw:paymentlinks",
};

// The window is invited from the third counted open on; the file opens once more after that.
constexpr int kThreshold = 3;
constexpr int kOpens = kThreshold + 1;

void PlayOpens()
{
    The<PaymentsSignIn>().merchantAccount = true;
    The<PaymentsSignIn>().email = "ada@example.com";
    SetRemoteValue("PIC", "EnableFeature", "1");
    SetRemoteValue("PIC", "ShowOnCompanyFileOpen", "1");
    SetRemoteValue("PIC", "Frequency", "CompanyFileOpen", std::to_string(kThreshold));

    std::vector<Texts> rows;
    for (int open = 1; open <= kOpens; ++open)
    {
        const std::size_t shownBefore = The<PaymentsSignIn>().setupWindowsShown.size();
        CloseCompany();
        OpenCompany();
        const bool shown = The<PaymentsSignIn>().setupWindowsShown.size() > shownBefore;
        const std::string count = UserPreference("PAYMENTS_IDENTITY_COMPANYFILE_COUNT").value_or("");
        Require(count == std::to_string(open), "each open to be counted");
        Require(shown == (open >= kThreshold), "the set-up window from the third open on");
        rows.push_back({std::to_string(open), count, shown ? "set-up window (COMPANY_FILE_OPEN)" : "-"});
    }
    Say("The company file opens " + std::to_string(kOpens) + " times; the trigger waits for " +
        std::to_string(kThreshold) + " opens:");
    PrintTable({"Open", "Counted", "Shown"}, rows);
}

void PlayCommands()
{
    int registered = 0;
    for (const char* name : kPaymentsCommands)
        registered += MorvCommands.Exists(name) ? 1 : 0;
    std::size_t total = 0;
    for (const auto& command : The<Commands>().added)
        for (const char* name : kPaymentsCommands)
            total += command->Name() == name ? 1 : 0;
    Require(registered == 8 && total == 8, "the eight payments commands, each once");
    Say("The host knows the eight payments commands, each once, after " + std::to_string(kOpens) + " opens.");
}

void PlaySignIn()
{
    Require(BRIDGE(GetUserLoginStatus)() == 0 && BRIDGE(CanShowUserLoginIcon)() == 1,
            "a merchant who is not signed in to be shown the login icon");
    Require(ExecuteCommand(CCommandAndArgs(Util::TString("morvw:PaymentsSignIn?AccessPoint=HomePage"))) == 0,
            "the sign-in command to answer 0");
    char email[64] = {};
    BRIDGE(GetCurrentUserEmail)(email, sizeof email);
    Require(BRIDGE(GetUserLoginStatus)() == 1 && std::string(email) == "ada@example.com",
            "the payments identity to be signed in");
    Say(std::string("Signed in to payments from the home page as ") + email + ".");
}

// The runner plays the tokenisation service on loopback, over TLS with a certificate of its own; the charge is then
// voided through the managed network layer.
void PlayCardTokenAndVoid()
{
    constexpr const char* kCard = "4242424242424242";
    SetRemoteValue("MAS", "UseToken", "1");
    SetUserPreference("PAYMENTS_USER_EMAIL_ID", "ada@example.com");
    TlsServer service("tokens.payments.morvane.com");
    service.Answer({.head = "HTTP/1.1 201 Created\r\nContent-Type: application/json\r\n",
                    .body = R"({"value":"tok_4242","type":"card"})"});

    wchar_t headers[] = L"Content-Type: application/json";
    std::wstring body = L"{\"card\":{\"number\":\"4242424242424242\",\"expMonth\":\"12\",\"expYear\":\"2030\"}}";
    const BSTR reply = BRIDGE(GetCardBasedToken2)(1, headers, body.data());
    const std::string text = reply ? AnsiFromWide(reply) : "";
    SysFreeString(reply);
    const auto requests = service.Requests();
    Require(text.starts_with(R"({"ResponseBody": {"value":"tok_4242","type":"card"}, "ResponseError": "", )"),
            "the service's token in the reply");
    Require(requests.size() == 1 && requests[0].protocol == "TLSv1.2" &&
                requests[0].body.find(kCard) != std::string::npos,
            "one request over TLS 1.2 with the card");
    Say("A card is tokenised over " + requests[0].protocol + " against the service on loopback port " +
        std::to_string(service.Port()) + ":");
    Say("  " + text.substr(0, text.find(", \"ResponseHeader\"")) + ", ...}");

    Script("NetworkCalls::sendCommand", 0, {R"({"id":"ch_4242","status":"VOIDED"})", "200"});
    std::string response;
    std::string status;
    Require(BRIDGE(voidPayment)("{}", "Content-Type: application/json", "ch_4242", response, status) == 0 &&
                status == "200" && LastCallTo("NetworkCalls::sendCommand")[0].ends_with("/v2/charges/ch_4242/void"),
            "the charge to be voided at its own address");
    for (const std::string& line : Logged())
        Require(line.find(kCard) == std::string::npos, "no card number in the log");
    Say("The charge ch_4242 is voided: " + response);
}

void PlayClose()
{
    CloseCompany();
    const PaymentsSignIn& payments = The<PaymentsSignIn>();
    Require(!payments.identityManagerLive && !payments.signedIn, "closing the file to drop the payments identity");
    Say("The company file closes, and the payments identity is dropped (" +
        std::to_string(payments.identityManagerDrops) + " drops, one a close).");
}

struct Step
{
    const char* name;
    void (*play)();
};

// In order; a later step relies on the ones before it.
const Step kSteps[] = {
    {"opens", PlayOpens},           {"commands", PlayCommands}, {"sign-in", PlaySignIn},
    {"card", PlayCardTokenAndVoid}, {"close", PlayClose},
};

void PlayPayments()
{
    for (const Step& step : kSteps)
        step.play();
}

const Scenario kPayments("payments", PlayPayments);

} // namespace
