#pragma once

// The managed layer's reading of the maintenance-alert configuration. Every text and list that it gives is its own
// memory, good until the configuration is read again; an id that names no alert makes the text getters throw.

#include <string>

class MorvMaintenanceAlertsConfiguration
{
public:
    static int GetActiveAlertCount();
    // Index from 0 to the count less one.
    static void GetActiveAlertId(int index, std::string& id);

    static const char* GetAlertCategory(const char* const id);
    static const char* GetAlertDialogTitle(const char* const id);
    static const char* GetAlertHeader(const char* const id);
    static const char* GetAlertMinHeight(const char* const id);
    static const char* GetAlertRemindMeLater(const char* const id);
    static const char* GetAlertState(const char* const id);
    static const char* GetAlertThreshold(const char* const id);
    static const char* GetAlertType(const char* const id);
    static const char* GetCallDriverState(const char* const id);

    // The ids of the alerts of a category, or of all of them for a null or empty one; `list` is left alone when
    // there is none. Gives their number.
    static int GetAlertsList(const char* const category, char*** list);
    static int GetCallDriversList(char*** list);

    static const char* GetMorvProActiveState();
    static const char* GetMorvProActiveTriggerInterval();

    static void RefreshAlertsListAfterMorvProactiveStart();
    static void RefreshConfiguration();
    static void SetMultiUserMode(bool multiUser);
};
