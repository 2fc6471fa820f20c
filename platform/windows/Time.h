#pragma once

#include "platform/windows/Types.h"

// Milliseconds since the system started; it wraps after some 49 days.
DWORD GetTickCount();
