#pragma once

#include "platform/windows/Types.h"

// The user's folder for application data that stays on this machine.
inline constexpr int CSIDL_LOCAL_APPDATA = 0x1C;

// Writes the folder's path, without a trailing backslash, into a buffer of MAX_PATH; S_OK, or a failed HRESULT with
// the buffer untouched.
HRESULT SHGetFolderPathA(HWND owner, int folder, HANDLE token, DWORD flags, char* path);
