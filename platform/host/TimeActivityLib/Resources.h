#pragma once

#include "platform/windows/Types.h"

// The module that holds the time-activity library's resources: its messages about jobs, estimates and time.
HINSTANCE GetTEJInstance();
