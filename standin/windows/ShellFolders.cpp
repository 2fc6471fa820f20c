#include "platform/windows/ShellFolders.h"

#include "standin/control/Calls.h"
#include "standin/control/Machine.h"

#include <cstring>

using namespace standin;

// Only the local application data is known; its folder may be missing from the disk, as on a new machine.
HRESULT SHGetFolderPathA(HWND owner, int folder, HANDLE token, DWORD flags, char* path)
{
    const std::string& local = The<Machine>().localAppData;
    if (Fails("SHGetFolderPathA", owner, folder, token, flags) || folder != CSIDL_LOCAL_APPDATA || local.empty() ||
        local.size() >= MAX_PATH)
        return E_FAIL;
    std::memcpy(path, local.c_str(), local.size() + 1);
    return S_OK;
}
