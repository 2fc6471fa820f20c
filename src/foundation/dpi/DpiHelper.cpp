// The skin toolkit leaves the DPI helper's initialisation to the program that links it, so that each product can keep
// its own switch. Ours is a small ini file in the skin's folder beside the host's executable.

#include "platform/windows/Files.h"
#include "platform/windows/Gdi.h"
#include "platform/windows/Modules.h"
#include "platform/windows/XTPDpi.h"
#include "src/foundation/dpi/ScreenContext.h"

#include <string>

namespace {

std::string SwitchFilePath()
{
    char program[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string folder = program;
    folder.erase(std::min(folder.size(), folder.rfind('\\')));
    return folder + "\\Components\\Skin\\morv_dpiCheck.ini";
}

} // namespace

void CXTPDpi::_Init()
{
    if (m_bInitialized)
        return;
    if (const ScreenContext screen = TakeScreenContext(); screen)
    {
        m_iDpiX = GetDeviceCaps(screen.Get(), LOGPIXELSX);
        m_iDpiY = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    }
    m_bBlocked = GetPrivateProfileIntA("DPI", "BLOCKDPI", 0, SwitchFilePath().c_str()) == 1;
    m_bInitialized = 1;
}
