#include "platform/windows/Gdi.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Windows.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string_view>

using namespace standin;

namespace {

constexpr const char* kRegions = "GDI region";
constexpr const char* kContexts = "device context";

struct Gdi
{
    std::map<HRGN, Polygon> regions; // those that no window has taken
    std::map<HDC, HWND> contexts;
    std::set<HDC> created; // by CreateDCA, freed by DeleteDC alone
    std::uintptr_t lastHandle = 0x7000;
};

template <class Handle>
Handle NewHandle()
{
    return reinterpret_cast<Handle>(++The<Gdi>().lastHandle);
}

// The stock objects lie in a block of handles of their own, which no other object is given.
constexpr std::uintptr_t kStockBase = 0x100;
constexpr int kStockCount = 20;

bool IsStock(HGDIOBJ object)
{
    const auto value = reinterpret_cast<std::uintptr_t>(object);
    return value >= kStockBase && value < kStockBase + kStockCount;
}

// How often the outline crosses the ray that runs right from the point: once a direction, upwards counted +1.
int WindingNumber(const std::vector<POINT>& points, POINT point, bool alternate)
{
    int winding = 0;
    for (std::size_t index = 0; index < points.size(); ++index)
    {
        const POINT a = points[index];
        const POINT b = points[(index + 1) % points.size()];
        if ((a.y <= point.y) == (b.y <= point.y))
            continue;
        // Where the edge meets the point's row, as a fraction kept exact in 64 bits.
        const std::int64_t dy = std::int64_t{b.y} - a.y;
        const std::int64_t crossing =
            std::int64_t{a.x} * dy + (std::int64_t{point.y} - a.y) * (std::int64_t{b.x} - a.x);
        const bool right = dy > 0 ? crossing > std::int64_t{point.x} * dy : crossing < std::int64_t{point.x} * dy;
        if (right)
            winding += alternate ? 1 : (dy > 0 ? 1 : -1);
    }
    return alternate ? winding % 2 : winding;
}

} // namespace

namespace standin {

bool Polygon::Contains(POINT point) const
{
    return WindingNumber(points, point, fillMode == ALTERNATE) != 0;
}

bool ShowsPoint(HWND handle, POINT point)
{
    const Window* window = FindWindow(handle);
    if (!window || !window->visible)
        return false;
    const RECT& rect = window->rect;
    const bool inRect = point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
    return inRect && (!window->region || window->region->Contains({point.x - rect.left, point.y - rect.top}));
}

} // namespace standin

HDC GetDC(HWND window)
{
    if (Fails("GetDC", window) || (window && !FindWindow(window)))
        return nullptr;
    const HDC context = NewHandle<HDC>();
    The<Gdi>().contexts.emplace(context, window);
    AccountOf(kContexts).Lend();
    return context;
}

int ReleaseDC(HWND window, HDC context)
{
    Note("ReleaseDC", window, context);
    auto& contexts = The<Gdi>().contexts;
    const auto found = contexts.find(context);
    if (found == contexts.end() || found->second != window)
        return 0;
    contexts.erase(found);
    AccountOf(kContexts).TakeBack();
    return 1;
}

HDC CreateDCA(const char* driver, const char*, const char*, const void*)
{
    if (Fails("CreateDCA", driver) || !driver || std::string_view(driver) != "DISPLAY")
        return nullptr;
    const HDC context = NewHandle<HDC>();
    The<Gdi>().created.insert(context);
    AccountOf(kContexts).Lend();
    return context;
}

BOOL DeleteDC(HDC context)
{
    Note("DeleteDC", context);
    if (The<Gdi>().created.erase(context) == 0)
        return FALSE;
    AccountOf(kContexts).TakeBack();
    return TRUE;
}

int GetDeviceCaps(HDC context, int index)
{
    const Gdi& gdi = The<Gdi>();
    if (Fails("GetDeviceCaps", context, index) || (!gdi.contexts.contains(context) && !gdi.created.contains(context)))
        return 0;
    const Desktop& desktop = The<Desktop>();
    switch (index)
    {
    case LOGPIXELSX:
        return desktop.dpiX;
    case LOGPIXELSY:
        return desktop.dpiY;
    case HORZRES:
        return desktop.screen.Width();
    case VERTRES:
        return desktop.screen.Height();
    case BITSPIXEL:
        return desktop.bitsPerPixel;
    default:
        return 0;
    }
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = std::int64_t{number} * numerator;
    const std::int64_t half = std::abs(std::int64_t{denominator}) / 2;
    // Rounding away from zero: move the product half a denominator further from zero before truncating.
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t magnitude = (std::abs(product) + half) / std::abs(std::int64_t{denominator});
    const std::int64_t result = negative ? -magnitude : magnitude;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(result);
}

HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (Fails("CreatePolygonRgn", count, fillMode) || !points || count < 2 ||
        (fillMode != ALTERNATE && fillMode != WINDING))
        return nullptr;
    const HRGN region = NewHandle<HRGN>();
    The<Gdi>().regions.emplace(region, Polygon{{points, points + count}, fillMode});
    AccountOf(kRegions).Lend();
    return region;
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    const auto& regions = The<Gdi>().regions;
    const auto found = regions.find(region);
    return found != regions.end() && found->second.Contains({x, y});
}

BOOL DeleteObject(HGDIOBJ object)
{
    Note("DeleteObject", object);
    if (IsStock(object))
        return TRUE;
    if (!The<Gdi>().regions.erase(static_cast<HRGN>(object)))
        return FALSE;
    AccountOf(kRegions).TakeBack();
    return TRUE;
}

int SetWindowRgn(HWND handle, HRGN region, BOOL redraw)
{
    auto& regions = The<Gdi>().regions;
    const auto found = regions.find(region);
    Window* window = Fails("SetWindowRgn", handle, region, redraw) ? nullptr : FindWindow(handle);
    if (!window || (region && found == regions.end()))
        return 0;
    if (!region)
        window->region.reset();
    else
    {
        window->region = std::move(found->second);
        regions.erase(found);
        AccountOf(kRegions).TakeBack();
    }
    return 1;
}

HGDIOBJ GetStockObject(int object)
{
    return object >= 0 && object < kStockCount ? reinterpret_cast<HGDIOBJ>(kStockBase + object) : nullptr;
}

HCURSOR LoadCursorA(HINSTANCE instance, const char* name)
{
    const auto id = reinterpret_cast<std::uintptr_t>(name);
    // The system's cursors are numbered from 32512 up; a name that is a text is a resource of some program.
    return !instance && id >= 32512 && id < 32700 ? reinterpret_cast<HCURSOR>(id) : nullptr;
}
