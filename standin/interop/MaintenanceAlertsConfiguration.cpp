/*
 * Serves alert settings from one shared AlertConfiguration, which AddConfiguredAlert fills. The
 * alerts are looked up by id in a map, while a separate list of ids keeps the order in which they
 * were first added; the two must always hold the same ids. The getters hand out pointers into this
 * stored state rather than copies, so callers must not free them and must not keep them across
 * changes to the configuration.
 */
#include "platform/interop/MaintenanceAlertsConfiguration.h"

#include "standin/control/AlertConfiguration.h"
#include "standin/control/Calls.h"

#include <stdexcept>
#include <vector>

using namespace standin;

namespace standin {

void AddConfiguredAlert(ConfiguredAlert alert)
{
    auto& configuration = The<AlertConfiguration>();
    // The id is copied first because the alert is moved into the map on the next line.
    const std::string id = alert.id;
    // second is true only for a new id. Adding "A", "B" and then "A" again replaces the contents
    // of "A" but leaves the order as A, B, with no duplicate.
    if (configuration.alerts.insert_or_assign(id, std::move(alert)).second)
        configuration.order.push_back(id);
}

} // namespace standin

namespace {

const ConfiguredAlert& AlertOf(const char* id)
{
    const auto& alerts = The<AlertConfiguration>().alerts;
    // A null id is looked up as an empty one, since a std::string cannot be built from null.
    const auto found = alerts.find(id ? id : "");
    if (found == alerts.end())
        throw std::out_of_range(std::string("no alert ") + (id ? id : "<null>"));
    return found->second;
}

// A field of a configured alert, or null when the call is made to fail.
const char* FieldOf(std::string_view call, const char* id, std::string ConfiguredAlert::*field)
{
    // Tested before the lookup, so a call made to fail gives null even for an unknown id, which
    // would otherwise throw.
    if (Fails(call, id))
        return nullptr;
    // The pointer leads into the stored alert and holds only until that field is changed or the
    // alert replaced.
    return (AlertOf(id).*field).c_str();
}

std::vector<const ConfiguredAlert*> ActiveAlerts()
{
    const auto& configuration = The<AlertConfiguration>();
    std::vector<const ConfiguredAlert*> active;
    for (const std::string& id : configuration.order)
    {
        // at() relies on each id in the order list having a map entry, and would throw if the two
        // ever disagreed.
        if (const auto& alert = configuration.alerts.at(id); alert.active)
            active.push_back(&alert);
    }
    return active;
}

int HandOut(std::vector<char*> texts, char*** list)
{
    // The array of pointers has to outlive this call, so it is parked in the shared configuration.
    // Both list getters use this one slot, and the next list call invalidates the array handed out
    // before.
    auto& lastList = The<AlertConfiguration>().lastList;
    lastList = std::move(texts);
    // For an empty result the caller's pointer is left untouched, so callers must go by the
    // returned count before reading it.
    if (!lastList.empty())
        *list = lastList.data();
    return static_cast<int>(lastList.size());
}

} // namespace

int MorvMaintenanceAlertsConfiguration::GetActiveAlertCount()
{
    return Record("MorvMaintenanceAlertsConfiguration::GetActiveAlertCount")
        .Or(static_cast<int>(ActiveAlerts().size()));
}

void MorvMaintenanceAlertsConfiguration::GetActiveAlertId(int index, std::string& id)
{
    Record("MorvMaintenanceAlertsConfiguration::GetActiveAlertId", index);
    // The index counts active alerts only: with A active, B inactive and C active, index 1 gives
    // C. An index past the end throws, as does a negative one, which the cast turns into a huge
    // value.
    id = ActiveAlerts().at(static_cast<std::size_t>(index))->id;
}

const char* MorvMaintenanceAlertsConfiguration::GetAlertCategory(const char* const id)
{
    return FieldOf("MorvMaintenanceAlertsConfiguration::GetAlertCategory", id, &ConfiguredAlert::category);
}

const char* MorvMaintenanceAlertsConfiguration::GetAlertDialogTitle(const char* const id)
{
    return FieldOf("MorvMaintenanceAlertsConfiguration::GetAlertDialogTitle", id, &ConfiguredAlert::dialogTitle);
}

const char* MorvMaintenanceAlertsConfiguration::GetAlertHeader(const char* const id)
{
    return FieldOf("MorvMaintenanceAlertsConfiguration::GetAlertHeader", id, &ConfiguredAlert::header);
}

const char* MorvMaintenanceAlertsConfiguration::GetAlertMinHeight(const char* const id)
{
    return FieldOf("MorvMaintenanceAlertsConfiguration::GetAlertMinHeight", id, &ConfiguredAlert::minHeight);
}

const char* MorvMaintenanceAlertsConfiguration::GetAlertRemindMeLater(const char* const id)
{
    return FieldOf("MorvMaintenanceAlertsConfiguration::GetAlertRemindMeLater", id, &ConfiguredAlert::remindMeLater);
}

const char* MorvMaintenanceAlertsConfiguration::GetAlertState(const char* const id)
{
    return FieldOf("MorvMaintenanceAlertsConfiguration::GetAlertState", id, &ConfiguredAlert::state);
}

const char* MorvMaintenanceAlertsConfiguration::GetAlertThreshold(const char* const id)
{
    return FieldOf("MorvMaintenanceAlertsConfiguration::GetAlertThreshold", id, &ConfiguredAlert::threshold);
}

const char* MorvMaintenanceAlertsConfiguration::GetAlertType(const char* const id)
{
    return FieldOf("MorvMaintenanceAlertsConfiguration::GetAlertType", id, &ConfiguredAlert::type);
}

const char* MorvMaintenanceAlertsConfiguration::GetCallDriverState(const char* const id)
{
    if (Fails("MorvMaintenanceAlertsConfiguration::GetCallDriverState", id))
        return nullptr;
    // Throws for a driver that is not configured, rather than giving null, which is kept for a
    // failed call.
    return The<AlertConfiguration>().callDrivers.at(id ? id : "").c_str();
}

int MorvMaintenanceAlertsConfiguration::GetAlertsList(const char* const category, char*** list)
{
    if (Fails("MorvMaintenanceAlertsConfiguration::GetAlertsList", category))
        return 0;
    const std::string_view wanted = category ? category : "";
    auto& configuration = The<AlertConfiguration>();
    std::vector<char*> ids;
    for (const std::string& id : configuration.order)
    {
        // A null or empty category selects every alert. Inactive alerts are listed too, unlike in
        // GetActiveAlertId.
        if (auto& alert = configuration.alerts.at(id); wanted.empty() || alert.category == wanted)
            ids.push_back(alert.id.data());
    }
    return HandOut(std::move(ids), list);
}

int MorvMaintenanceAlertsConfiguration::GetCallDriversList(char*** list)
{
    if (Fails("MorvMaintenanceAlertsConfiguration::GetCallDriversList"))
        return 0;
    std::vector<char*> ids;
    // The keys of the container are const and the cast only fits them to the char*** interface;
    // writing through these pointers is not allowed.
    for (const auto& entry : The<AlertConfiguration>().callDrivers)
        ids.push_back(const_cast<char*>(entry.first.c_str()));
    return HandOut(std::move(ids), list);
}

const char* MorvMaintenanceAlertsConfiguration::GetMorvProActiveState()
{
    // Only the failure of the reply matters here; otherwise the text comes from the configuration.
    return Ask("MorvMaintenanceAlertsConfiguration::GetMorvProActiveState").Failed()
               ? nullptr
               : The<AlertConfiguration>().proActiveState.c_str();
}

const char* MorvMaintenanceAlertsConfiguration::GetMorvProActiveTriggerInterval()
{
    return Ask("MorvMaintenanceAlertsConfiguration::GetMorvProActiveTriggerInterval").Failed()
               ? nullptr
               : The<AlertConfiguration>().triggerInterval.c_str();
}

void MorvMaintenanceAlertsConfiguration::RefreshAlertsListAfterMorvProactiveStart()
{
    Record("MorvMaintenanceAlertsConfiguration::RefreshAlertsListAfterMorvProactiveStart");
    ++The<AlertConfiguration>().listRefreshes;
}

void MorvMaintenanceAlertsConfiguration::RefreshConfiguration()
{
    Record("MorvMaintenanceAlertsConfiguration::RefreshConfiguration");
    ++The<AlertConfiguration>().refreshes;
}

void MorvMaintenanceAlertsConfiguration::SetMultiUserMode(bool multiUser)
{
    Record("MorvMaintenanceAlertsConfiguration::SetMultiUserMode", multiUser);
    The<AlertConfiguration>().multiUser = multiUser;
}
