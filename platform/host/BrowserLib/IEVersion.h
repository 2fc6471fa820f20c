#pragma once

#include "platform/windows/Types.h"

// The version of the machine's system browser, as major times 100 plus minor; 0 when none is installed. The flag
// asks for the version that pages are shown in rather than the one installed.
WORD GetIEVersion(BOOL effective);
int GetIEMinorVersion();
