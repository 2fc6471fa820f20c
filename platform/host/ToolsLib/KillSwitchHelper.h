#pragma once

// The switches by which features are turned on and off from afar.
class KillSwitchHelper
{
public:
    // Never null.
    static KillSwitchHelper* getInstance();

    bool IsFeatureEnabled(const char* section, const char* key) const;
    bool IsFeatureEnabled(const char* section, const char* group, const char* key) const;
    // False as well for a switch that is not configured at all.
    bool IsFeatureKeyExistAndEnabled(const char* section, const char* key) const;
    // The value that the local configuration sets for the key: -1 when it sets none.
    int GetKillSwitchIniValue(const char* section, const char* key) const;
};
