// Any text as the app shell's request for a callout: the managed browser opens once, with the request as it came and
// a rectangle of four whole numbers, exactly when the request is JSON with a whole-number "CalloutControlId"; and
// the arrow that hangs the callout under its control is gone when the export returns.

#include "fuzz/Require.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "standin/control/Calls.h"
#include "standin/control/Forms.h"
#include "standin/control/Windows.h"
#include "tessara/foundation/Browser.h"

#include <algorithm>
#include <regex>

namespace {

constexpr const char* kLaunch = "MorvBrowserInterop::LaunchBrowserAsModalCallOut";

struct Launches
{
    Launches()
    {
        standin::StopJournalling();
        standin::OpenForm(nullptr, {400, 300, 1200, 900}).controls[7] = {.rect = {100, 50, 200, 100}};
        standin::OnCall(kLaunch, [this](const standin::Values& arguments) {
            sent.push_back({arguments.at(0).Text(), arguments.at(1).Text()});
            return standin::Values{};
        });
    }

    std::vector<std::pair<std::string, std::string>> sent; // request and rectangle
};

bool NamesAControl(const std::string& request)
{
    bool named = false;
    Guarded(Silently, [&] { named = ReadJson(request).get_optional<int>("CalloutControlId").has_value(); });
    return named;
}

std::size_t Arrows()
{
    const auto& windows = standin::The<standin::Desktop>().windows;
    return std::count_if(windows.begin(), windows.end(),
                         [](const auto& entry) { return entry.second.name.starts_with("Afx:"); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Launches launches;
    launches.sent.clear();
    const std::string request = TextOf(data, size);

    LaunchBrowserAsModalCallOut(request);

    static const std::regex kRectangle("-?[0-9]+,-?[0-9]+,-?[0-9]+,-?[0-9]+");
    Require(launches.sent.size() == (NamesAControl(request) ? 1u : 0u));
    for (const auto& [sentRequest, rectangle] : launches.sent)
        Require(sentRequest == request.c_str() && std::regex_match(rectangle, kRectangle));
    Require(Arrows() == 0);
    return 0;
}
