#pragma once

// What every feature stands on. Narrow text is in the system code page; a comment says who frees a returned text.

#include "platform/windows/Types.h"
#include "tessara/export.h"

// Returned text

// Frees a text that another export returned from the free store. Null is allowed.
TESSARA_EXPORT void DeleteString(void* text);
