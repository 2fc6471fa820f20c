/*
 * Answers feature switches and override values from the shared Configuration, keyed by section, an
 * optional group and key. The switch queries record their arguments, null or not, before
 * answering, and a null part makes the answer false.
 */
#include "platform/host/ToolsLib/KillSwitchHelper.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

KillSwitchHelper* KillSwitchHelper::getInstance()
{
    return &The<KillSwitchHelper>();
}

bool KillSwitchHelper::IsFeatureEnabled(const char* section, const char* key) const
{
    Record("KillSwitchHelper::IsFeatureEnabled", section, key);
    // The null tests come first because a std::string must not be built from a null pointer.
    return section && key && Configured(The<Configuration>().switches, {std::string(section), std::string(key)});
}

// Gives the same answer as the two-part IsFeatureEnabled; only the recorded name differs.
bool KillSwitchHelper::IsFeatureKeyExistAndEnabled(const char* section, const char* key) const
{
    Record("KillSwitchHelper::IsFeatureKeyExistAndEnabled", section, key);
    return section && key && Configured(The<Configuration>().switches, {std::string(section), std::string(key)});
}

bool KillSwitchHelper::IsFeatureEnabled(const char* section, const char* group, const char* key) const
{
    Record("KillSwitchHelper::IsFeatureEnabled", section, group, key);
    return section && group && key &&
           Configured(The<Configuration>().switches, {std::string(section), std::string(group), std::string(key)});
}

int KillSwitchHelper::GetKillSwitchIniValue(const char* section, const char* key) const
{
    const auto& overrides = The<Configuration>().localOverrides;
    // A null section or key gives -1, which is also the fallback passed to Configured.
    const int value = section && key ? Configured(overrides, {std::string(section), std::string(key)}, -1) : -1;
    return Ask("KillSwitchHelper::GetKillSwitchIniValue", section, key).Or(value, -1);
}
