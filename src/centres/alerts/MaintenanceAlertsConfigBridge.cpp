// The maintenance-alert configuration lives in the managed layer; these only carry the host's questions across and
// keep a failure there from reaching the host, where the table of the header says so.

#include "platform/interop/MaintenanceAlertsConfiguration.h"
#include "src/foundation/Guard.h"
#include "tessara/centres.h"

using Configuration = MorvMaintenanceAlertsConfiguration;

namespace {

// The complaint is made where the export calls this, so that its line names the export.
const char* Forwarded(const char* (*accessor)(const char* const), const char* id, const Complaint& complaint)
{
    // Hands id on unchanged, so what a null or unknown id means is settled in the accessor.
    // nullptr is the answer when the accessor fails, and callers of the exports built on this must
    // be ready for it.
    return Guarded<const char*>(nullptr, complaint, [&] { return accessor(id); });
}

} // namespace

// Called without Guarded, unlike the text lookups below, so an exception that leaves the managed
// call goes on to the host.
TESSARA_EXPORT int GetActiveAlertCount()
{
    return Configuration::GetActiveAlertCount();
}

// Adds to the end of the caller's list without clearing it: with two ids already there and three
// active alerts, it ends with five. The vector grows here but belongs to the caller, so both sides
// must share the same runtime library and heap.
TESSARA_EXPORT void GetActiveAlertIdList(std::vector<std::string>* list)
{
    if (!list)
        return;
    // Read once, so the indexes asked for are fixed at 0 to count - 1; a count of 0 leaves the
    // list as it was.
    const int count = Configuration::GetActiveAlertCount();
    for (int index = 0; index < count; ++index)
    {
        // A new string for each pass, so that an index for which nothing is filled in adds an
        // empty id and not the one before it.
        std::string id;
        Configuration::GetActiveAlertId(index, id);
        list->push_back(id);
    }
}

TESSARA_EXPORT void RefreshAlertsListAfterMorvProactiveStart()
{
    Configuration::RefreshAlertsListAfterMorvProactiveStart();
}

// The pointer goes to the host as the managed layer returned it. No copy is made here, so how long
// the text lives is decided on the other side. The same holds for the other lookups that go
// through Forwarded.
TESSARA_EXPORT const char* GetAlertCategory(const char* const alertId)
{
    return Forwarded(Configuration::GetAlertCategory, alertId,
                     "MorvMaintenanceAlertsConfigBridge: Error at GetAlertCategory\n");
}

TESSARA_EXPORT const char* GetAlertDialogTitle(const char* const alertId)
{
    return Forwarded(Configuration::GetAlertDialogTitle, alertId,
                     "MorvMaintenanceAlertsConfigBridge: Error at GetAlertDialogTitle\n");
}

TESSARA_EXPORT const char* GetAlertHeader(const char* const alertId)
{
    return Forwarded(Configuration::GetAlertHeader, alertId,
                     "MorvMaintenanceAlertsConfigBridge: Error at GetAlertHeader\n");
}

TESSARA_EXPORT const char* GetAlertMinHeight(const char* const alertId)
{
    return Forwarded(Configuration::GetAlertMinHeight, alertId,
                     "MorvMaintenanceAlertsConfigBridge: Error at GetAlertMinHeight\n");
}

TESSARA_EXPORT const char* GetAlertRemindMeLater(const char* const alertId)
{
    return Forwarded(Configuration::GetAlertRemindMeLater, alertId,
                     "MorvMaintenanceAlertsConfigBridge: Error at GetAlertRemindMeLater\n");
}

TESSARA_EXPORT const char* GetAlertState(const char* const alertId)
{
    return Forwarded(Configuration::GetAlertState, alertId,
                     "MorvMaintenanceAlertsConfigBridge: Error at GetAlertState\n");
}

TESSARA_EXPORT const char* GetAlertThreshold(const char* const alertId)
{
    return Forwarded(Configuration::GetAlertThreshold, alertId,
                     "MorvMaintenanceAlertsConfigBridge: Error at GetAlertThreshold\n");
}

TESSARA_EXPORT const char* GetAlertType(const char* const alertId)
{
    return Forwarded(Configuration::GetAlertType, alertId,
                     "MorvMaintenanceAlertsConfigBridge: Error at GetAlertType\n");
}

// A failure gives 0, and nothing here sets *list then, so the caller has to look at the count
// before reading the array.
TESSARA_EXPORT int GetAlertsList(const char* const category, char*** list)
{
    return Guarded(0, "MorvMaintenanceAlertsConfigBridge: Error at GetAlertsList\n",
                   [&] { return Configuration::GetAlertsList(category, list); });
}

TESSARA_EXPORT const char* GetCallDriverState(const char* const callDriverId)
{
    return Forwarded(Configuration::GetCallDriverState, callDriverId,
                     "MorvMaintenanceAlertsConfigBridge: Error at GetCallDriverState\n");
}

TESSARA_EXPORT int GetCallDriversList(char*** list)
{
    return Guarded(0, "MorvMaintenanceAlertsConfigBridge: Error at GetCallDriversList\n",
                   [&] { return Configuration::GetCallDriversList(list); });
}

// There is no id to pass, so this cannot go through Forwarded, whose accessors take one. The
// result type is written out because nullptr alone has a type of its own and not const char*.
TESSARA_EXPORT const char* GetMorvProActiveState()
{
    return Guarded<const char*>(nullptr, "MorvMaintenanceAlertsConfigBridge: Error at GetMorvProActiveState\n",
                                [] { return Configuration::GetMorvProActiveState(); });
}

TESSARA_EXPORT const char* GetMorvProActiveTriggerInterval()
{
    return Guarded<const char*>(nullptr,
                                "MorvMaintenanceAlertsConfigBridge: Error at GetMorvProActiveTriggerInterval\n",
                                [] { return Configuration::GetMorvProActiveTriggerInterval(); });
}

TESSARA_EXPORT void RefreshMaintenanceAlertConfiguration()
{
    Guarded("MorvMaintenanceAlertsConfigBridge: Error at RefreshConfiguration\n",
            [] { Configuration::RefreshConfiguration(); });
}

TESSARA_EXPORT void SetMultiUserMode(bool multiUser)
{
    Guarded("MorvMaintenanceAlertsConfigBridge: Error at SetMultiUserMode\n",
            [&] { Configuration::SetMultiUserMode(multiUser); });
}
