#pragma once

// Closing the open company file and making a new one.

#include "platform/host/ToolsLib/FileSpec.h"
#include "platform/windows/Types.h"

// Below 0 when the company could not be closed. The flags are the host's: 1, 1, 1, 0 closes it as the user does.
LONG CloseSystem(int saveWindows, int notify, int askToBackUp, int quitting);

// Creates the company file at `path` (with its extension) and opens it, named `name`; `source` names who asks, and
// `owner`, which may be null, parents any dialog. Below 0 when nothing was created.
LONG NewSystemWithPath(const char* source, const char* path, const char* name, HWND owner, int flags);

// Where a new company file of that name would go by default.
GlueFSSpecTag NewSystemFSSpec(const char* name);
