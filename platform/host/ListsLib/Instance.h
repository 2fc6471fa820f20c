#pragma once

#include "platform/windows/Types.h"

// The module that holds the lists library's resources, its pick lists among them.
HINSTANCE GetMorvListsInstance();
