#include "platform/interop/TabexImport.h"

#include "standin/control/Calls.h"

HWND IMorvTabexImport::LaunchTabexImportDialog(HWND parent, int x, int y, int width, int height)
{
    return standin::Record("IMorvTabexImport::LaunchTabexImportDialog", parent, x, y, width, height)
        .Or(reinterpret_cast<HWND>(0x7AB));
}
