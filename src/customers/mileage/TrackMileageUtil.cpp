#include "src/foundation/Log.h"
#include "src/foundation/Text.h"
#include "tessara/customers.h"

std::chrono::steady_clock::time_point TrackMileageUtil::StartTracing()
{
    return std::chrono::steady_clock::now();
}

void TrackMileageUtil::EndTracing(std::chrono::steady_clock::time_point start, const char* first, const char* second)
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    LogInfo("%s - %s execution time=%s", first, second,
            FixedDecimals(static_cast<double>(elapsed.count()) / 1e9, 6).c_str());
}
