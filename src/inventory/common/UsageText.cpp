/*
 * Builds the inventory windows' usage text and hands it to the tracker. TrackInventoryUsage puts
 * UsageEventTime's result into the caller's format, so that function's exception passes through it
 * too.
 */
#include "src/inventory/common/UsageText.h"

#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/ToolsLib/Date.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"

#include <ctime>
#include <stdexcept>

namespace {

constexpr ULONG kInventoryUsageEvent = 163;

} // namespace

std::string UsageEventTime()
{
    char text[128] = {};
    const std::time_t now = static_cast<std::time_t>(GetMorvRealSystemTime());
    const std::tm* local = std::localtime(&now);
    if (!local)
        throw std::invalid_argument("The time cannot be given in the local time");
    std::strftime(text, sizeof text, "%b %d,%Y  %I %M %p", local);
    return text;
}

void TrackInventoryUsage(const char* format, const char* callerText)
{
    // Checked first, so without a tracker the time is not even read.
    if (!GetTracker())
        return;
    // A null caller text becomes empty, because "%s" needs a valid pointer.
    const Util::TString event = Formatted(format, UsageEventTime().c_str(), CurrentUserIsAdminUser() ? "true" : "false",
                                          callerText ? callerText : "");
    TrackText(kInventoryUsageEvent, event.c_str());
}
