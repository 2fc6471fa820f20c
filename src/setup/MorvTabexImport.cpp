// The managed dialog that imports Tabex files, and today's date in the company file's form.

#include "platform/host/ToolsLib/Date.h"
#include "platform/interop/TabexImport.h"
#include "src/foundation/Log.h"
#include "tessara/setup.h"

#include <array>
#include <cstring>

HWND LaunchTabexImport(HWND parent, int x, int y, int width, int height)
{
    LogInfo("MORVTABEXIMPORT - %s::%d", __FILE_NAME__, __LINE__);
    return IMorvTabexImport::LaunchTabexImportDialog(parent, x, y, width, height);
}

void GetTodayDateforMorvCompanyFile(char* buffer)
{
    std::array<char, kDateTextSize> today{};
    const char* text = DateToString(today.data(), GetSystemDate(), kFourDigitYear);
    std::strcpy(buffer, text ? text : "");
}
