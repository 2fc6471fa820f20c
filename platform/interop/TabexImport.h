#pragma once

#include "platform/windows/Types.h"

// The managed dialog that imports Tabex files into the company.
class IMorvTabexImport
{
public:
    // The dialog's window, or null.
    static HWND LaunchTabexImportDialog(HWND parent, int x, int y, int width, int height);
};
