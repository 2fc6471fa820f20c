#include "platform/windows/DeviceContext.h"

#include "standin/control/Ledger.h"
#include "standin/control/Windows.h"

using namespace standin;

namespace {

constexpr std::string_view kContexts = "device context";

} // namespace

HDC GetDC(HWND window)
{
    if (Fails("GetDC", window) || (window && !FindWindow(window)))
        return nullptr;
    AccountOf(kContexts).Lend();
    return reinterpret_cast<HDC>(window ? window : MainWindow());
}

int ReleaseDC(HWND window, HDC context)
{
    Note("ReleaseDC", window);
    if (!context)
        return 0;
    AccountOf(kContexts).TakeBack();
    return 1;
}

int GetDeviceCaps(HDC context, int index)
{
    Note("GetDeviceCaps", index);
    const Desktop& desktop = The<Desktop>();
    if (!context)
        return 0;
    switch (index)
    {
    case LOGPIXELSX:
        return desktop.pixelsPerInchX;
    case LOGPIXELSY:
        return desktop.pixelsPerInchY;
    default:
        return 0;
    }
}
