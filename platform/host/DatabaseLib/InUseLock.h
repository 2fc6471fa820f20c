#pragma once

#include "platform/windows/Types.h"

// DatabaseLib's probe of a company file's in-use lock file, found at run time by its decorated name. It writes its
// answer into `status`.
using InUseLockProbe = void(const char* companyPath, LONG* status);

inline constexpr const char* kDatabaseLibrary = "DatabaseLib.dll";
inline constexpr const char* kInUseLockProbeName = "?SMIsMorvInUseLockFilePresentAndLocked@DBMgr@@YAXPEBDPEAJ@Z";
