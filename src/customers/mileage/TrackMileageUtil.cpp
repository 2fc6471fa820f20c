#include "src/foundation/Log.h"
#include "tessara/customers.h"

#include <cstdio>

std::chrono::steady_clock::time_point TrackMileageUtil::StartTracing()
{
    return std::chrono::steady_clock::now();
}

void TrackMileageUtil::EndTracing(std::chrono::steady_clock::time_point start, const char* first, const char* second)
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%f", static_cast<double>(elapsed.count()) / 1e9);
    LogInfo("%s - %s execution time=%s", first, second, seconds);
}
