#pragma once

// The code pages that the conversions use for CP_ACP (the system's) and CP_THREAD_ACP (the thread's). Both are
// Windows-1252 until a test sets another, so that it can see which of the two a conversion chose:
//
//     The<CodePages>().thread = 1251;

#include "platform/windows/Types.h"

namespace standin {

struct CodePages
{
    UINT system = 1252;
    UINT thread = 1252;
};

} // namespace standin
