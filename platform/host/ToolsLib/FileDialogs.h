#pragma once

#include "platform/host/ToolsLib/FileSpec.h"
#include "platform/windows/Types.h"

// The host's dialog that asks where to save a file. The record comes in with the proposed path and, when the user
// confirms, goes out with the chosen one; true then. The filter text names the kind of file, and the extension is
// added to a name that has none.
bool DoFileSaveDlg(HINSTANCE instance, HWND parent, const char* title, const char* filter, const char* extension,
                   GlueFSSpecTag* file, int flags, const char* helpId, void* dialogExtension);
