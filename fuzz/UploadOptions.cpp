// The migration window's upload options, read as a host argument list: whatever they hold, a successful upload gives
// its status and company, the silent opt-in runs exactly while its switch is on, and the company file keeps "true"
// unless an option could have turned modernization on.

#include "fuzz/CommandFuzzing.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Log.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "tessara/setup.h"

#include <strings.h>

#include <string>

namespace {

constexpr const char* kMigrated = "ISDATAMIGRATEDTONIMBRA";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool arranged = [] {
        standin::OpenCompany();
        standin::Script("ExportMorvDT2NimbraV2", 1, {"success", "4711"});
        return true;
    }();
    static_cast<void>(arranged);
    const CommandInput input(data, size);
    standin::The<standin::CompanyTexts>().byKey.erase(kMigrated);
    standin::The<standin::Tracking>().events.clear();
    standin::The<standin::Log>().lines.clear();
    const bool optIn = input.Flag(0);
    standin::SetSwitch("AnalyticsOptin", "DTMDoSilentOptIn", optIn);

    char* const reply = UploadMorvDataToNimbra("realm", input.Text(), "token", "ticket");
    Require(reply != nullptr && std::string(reply) == "success&companyID=4711");
    LocalFree(reply);

    Require(standin::CommandTextsRun() == std::vector<std::string>(optIn ? 1 : 0, "morvw:doSilentOptIn"));
    const auto kept = standin::CompanyPreference(kMigrated);
    Require(!kept || *kept == "true");
    // Modernization needs a value of "true", which a text can also spell with percent escapes.
    const bool mayModernize = std::strchr(input.Text(), '%') != nullptr || strcasestr(input.Text(), "true") != nullptr;
    Require(kept || mayModernize);
    Require(*input.Text() != '\0' || kept);
    return 0;
}
