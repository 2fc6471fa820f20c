#include "platform/host/CommandsUiLib/Monitors.h"

#include "standin/control/Calls.h"
#include "standin/control/Windows.h"

#include <algorithm>

using namespace standin;

namespace {

std::int64_t Overlap(const RECT& a, const RECT& b)
{
    const std::int64_t width = std::int64_t{std::min(a.right, b.right)} - std::max(a.left, b.left);
    const std::int64_t height = std::int64_t{std::min(a.bottom, b.bottom)} - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// How far the rectangle lies from the monitor, as the sum of the gaps across and down.
std::int64_t Distance(const RECT& rect, const RECT& monitor)
{
    const auto gap = [](std::int64_t low, std::int64_t high, std::int64_t from, std::int64_t to) {
        return std::max<std::int64_t>({0, from - high, low - to});
    };
    return gap(rect.left, rect.right, monitor.left, monitor.right) +
           gap(rect.top, rect.bottom, monitor.top, monitor.bottom);
}

RECT MonitorOf(const RECT& rect)
{
    const Desktop& desktop = The<Desktop>();
    if (desktop.monitors.empty())
        return desktop.screen;
    return *std::min_element(desktop.monitors.begin(), desktop.monitors.end(), [&](const RECT& a, const RECT& b) {
        const auto overlapA = Overlap(rect, a), overlapB = Overlap(rect, b);
        return overlapA != overlapB ? overlapA > overlapB : Distance(rect, a) < Distance(rect, b);
    });
}

} // namespace

void ClipOrCenterRectToMonitor(RECT* rect, UINT flags)
{
    Note("ClipOrCenterRectToMonitor", rect->left, rect->top, rect->right, rect->bottom, flags);
    const RECT monitor = MonitorOf(*rect);
    const LONG width = rect->Width();
    const LONG height = rect->Height();
    if (flags & MONITOR_CENTER)
    {
        rect->left = monitor.left + (monitor.Width() - width) / 2;
        rect->top = monitor.top + (monitor.Height() - height) / 2;
    }
    else
    {
        rect->left = std::max(monitor.left, std::min(monitor.right - width, rect->left));
        rect->top = std::max(monitor.top, std::min(monitor.bottom - height, rect->top));
    }
    rect->right = rect->left + width;
    rect->bottom = rect->top + height;
}
