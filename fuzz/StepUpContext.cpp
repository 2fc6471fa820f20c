// Any text as a caller's step-up context: the step-up goes on whatever it holds, and the window is given it whole, as
// a value of its JSON plug-in context, and the flow leaves no text behind. Query parameters that the context names join
// the window's address as they are.

#include "fuzz/Require.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/Text.h"
#include "standin/control/Calls.h"
#include "standin/control/Commands.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Ledger.h"
#include "standin/control/Tracking.h"
#include "tessara/identity.h"

namespace {

constexpr const char* kPluginCommand = "morvw:launch_appshell_plugin";

struct SignedIn
{
    SignedIn()
    {
        standin::StopJournalling();
        standin::SetSwitch("StepUp", "Enabled");
        standin::OpenCompanyWithRealms("core-1", "core-1", "payments-2");
        standin::SignIn("iam-7", "auth-7");
        standin::OnCommand(kPluginCommand, [](const CArguments&) -> LONG {
            setMFAComplete(true, nullptr, "ticket-4711", true, 1, true, "tid-from-page");
            return 0;
        });
    }
};

// The context's own query parameters, when it is JSON that names them as a text.
std::optional<std::string> QueryParameters(const std::string& context)
{
    std::optional<std::string> parameters;
    Guarded(Silently, [&] {
        const auto tree = ReadJson(context);
        if (const auto query = tree.get_child_optional("URLQPARAMS"); query && query->empty())
            parameters = query->data();
    });
    return parameters;
}

void StepUpWith(const std::string& context)
{
    Bstr custom = ToBstr(context);
    BSTR ticket = nullptr;
    BSTR authId = nullptr;
    bool oneTimeTicket = false;
    int code = 0;
    const bool done = doMFAFlow(nullptr, custom.Get(), ticket, authId, oneTimeTicket, code);
    const Bstr ownedTicket(ticket), ownedAuthId(authId);
    Require(done && ToNarrow(ownedTicket.Get()) == "ticket-4711");

    const auto& ran = standin::CommandsRun();
    Require(ran.size() == 1 && ran[0].name == kPluginCommand);
    boost::property_tree::ptree plugin;
    Require(Guarded(Silently, [&] { plugin = ReadJson(ran[0].Argument("plugincontext")); }));
    Require(plugin.get<std::string>("CustomPluginContext") == context);
    if (const auto parameters = QueryParameters(context); parameters && !parameters->empty())
        Require(ran[0].Argument("url").find("&" + *parameters + "&") != std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const SignedIn signedIn;
    // The flow's usage events are kept by the tracker, and would grow without end.
    standin::The<standin::Commands>().ran.clear();
    standin::The<standin::Tracking>().events.clear();
    const std::string context = TerminatedTextOf(data, size);
    if (context.empty())
        return 0;
    StepUpWith(context);
    Require(standin::Audit().empty());
    return 0;
}
