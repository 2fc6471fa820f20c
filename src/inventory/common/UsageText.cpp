#include "src/inventory/common/UsageText.h"

#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/ToolsLib/Date.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"

#include <ctime>

namespace {

constexpr ULONG kInventoryUsageEvent = 163;

} // namespace

std::string UsageEventTime()
{
    char text[128] = {};
    const std::time_t now = static_cast<std::time_t>(GetMorvRealSystemTime());
    std::strftime(text, sizeof text, "%b %d,%Y  %I %M %p", std::localtime(&now));
    return text;
}

void TrackInventoryUsage(const char* format, const char* callerText)
{
    if (!GetTracker())
        return;
    const Util::TString event = Formatted(format, UsageEventTime().c_str(), CurrentUserIsAdminUser() ? "true" : "false",
                                          callerText ? callerText : "");
    TrackText(kInventoryUsageEvent, event.c_str());
}
