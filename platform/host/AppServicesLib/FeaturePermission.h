#pragma once

#include <cstdint>

// Whether the current user may take the action (the host's number; 0 stands for all actions) on the program feature,
// without the host's delayed message about a refusal. Non-zero when permitted. The two flags are the host's.
int FeaturePermissionAvailableWithoutDelayedMsg(int feature, int action, std::uint8_t flag1, std::uint8_t flag2);
