#pragma once

// The host's questions about the maintenance-alert configuration, answered by the managed layer. Every text and list
// handed back is the managed layer's own memory, passed through as it is: the caller frees none of it.

#include "tessara/export.h"

#include <string>
#include <vector>

// These three let a failure reach the caller.
TESSARA_EXPORT int GetActiveAlertCount();
// Appends the ids of the active alerts, in their order, after what the list holds.
TESSARA_EXPORT void GetActiveAlertIdList(std::vector<std::string>* list);
TESSARA_EXPORT void RefreshAlertsListAfterMorvProactiveStart();

// The rest log a failure and give null, 0 or nothing. A list that fails is left as the managed call left it.
TESSARA_EXPORT const char* GetAlertCategory(const char* const alertId);
TESSARA_EXPORT const char* GetAlertDialogTitle(const char* const alertId);
TESSARA_EXPORT const char* GetAlertHeader(const char* const alertId);
TESSARA_EXPORT const char* GetAlertMinHeight(const char* const alertId);
TESSARA_EXPORT const char* GetAlertRemindMeLater(const char* const alertId);
TESSARA_EXPORT const char* GetAlertState(const char* const alertId);
TESSARA_EXPORT const char* GetAlertThreshold(const char* const alertId);
TESSARA_EXPORT const char* GetAlertType(const char* const alertId);
TESSARA_EXPORT int GetAlertsList(const char* const category, char*** list);
TESSARA_EXPORT const char* GetCallDriverState(const char* const callDriverId);
TESSARA_EXPORT int GetCallDriversList(char*** list);
TESSARA_EXPORT const char* GetMorvProActiveState();
TESSARA_EXPORT const char* GetMorvProActiveTriggerInterval();
TESSARA_EXPORT void RefreshMaintenanceAlertConfiguration();
TESSARA_EXPORT void SetMultiUserMode(bool multiUser);
