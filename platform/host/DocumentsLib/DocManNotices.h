#pragma once

#include "platform/host/ToolsLib/Notify.h"
#include "platform/windows/Types.h"

#include <cstdint>

// The state of the move to local storage, or of the sign-in to the online service, as a code.
struct DocManStateData
{
    LONG code = 0;
};

struct CNotifyDocManStateChange
{
    DocManStateData data;
};

struct DocManProgressData
{
    LONG totalFiles = 0;
    LONG filesDownloaded = 0;
    LONG filesFailed = 0;
    std::int64_t totalBytes = 0;
    std::int64_t bytesDownloaded = 0;
};

struct CNotifyDocManMigrationProgressChange
{
    DocManProgressData data;
};
