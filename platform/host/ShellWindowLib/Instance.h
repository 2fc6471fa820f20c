#pragma once

#include "platform/windows/Types.h"

// The module that holds the host's main window and its resources.
HINSTANCE GetMorvWinInstance();
