#pragma once

#include <cstdint>
#include <string>

// The managed cash-flow optimiser windows. The values and flags are the windows' own.
class MorvCFOptimizerInterop
{
public:
    static bool LaunchMorvCFOptimizerWindow(std::int64_t value1, std::int64_t value2, bool& flag1, bool& flag2);
    static void LaunchMorvCFOpimizerSuccessWindow(std::string text1, std::int64_t value1, std::string text2,
                                                  std::int64_t value2, std::string text3);
};
