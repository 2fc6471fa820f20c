/*
 * Checks the exported alert functions against the shared AlertConfiguration object that they read
 * from and act on. ConfigureAlerts fills that object, the tests call the exports, and the results
 * are compared with the object's own strings, lists and counters. Fail makes a named managed
 * method go wrong, after which a test expects either a neutral result with one logged error line
 * or, for two of the exports, the exception itself. The sweep at the end reuses the same
 * arrangement and calls the exports without looking at their results.
 */
#include "standin/control/AlertConfiguration.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

namespace {

using AlertAccessors = HostTest;

using TextAccessor = const char* (*)(const char* const);

// One row of the table below: an exported getter together with the field whose text it has to
// return. The name serves as failure message and also as the function name expected in the log.
struct Accessor
{
    const char* name;
    TextAccessor call;
    // A pointer to member, so one loop can pick a different field of the same alert for each
    // getter.
    std::string ConfiguredAlert::*field;
};

// The spelling of each name matters: the failure test builds the expected error line from it and
// compares it with the function recorded in the log.
const Accessor kAccessors[] = {
    {"GetAlertCategory", GetAlertCategory, &ConfiguredAlert::category},
    {"GetAlertDialogTitle", GetAlertDialogTitle, &ConfiguredAlert::dialogTitle},
    {"GetAlertHeader", GetAlertHeader, &ConfiguredAlert::header},
    {"GetAlertMinHeight", GetAlertMinHeight, &ConfiguredAlert::minHeight},
    {"GetAlertRemindMeLater", GetAlertRemindMeLater, &ConfiguredAlert::remindMeLater},
    {"GetAlertState", GetAlertState, &ConfiguredAlert::state},
    {"GetAlertThreshold", GetAlertThreshold, &ConfiguredAlert::threshold},
    {"GetAlertType", GetAlertType, &ConfiguredAlert::type},
};

// The counts in the tests rest on this set: four alerts in total, two in the category "Data"
// (backup and verify) and three active (backup, verify and tls).
void ConfigureAlerts()
{
    AddConfiguredAlert({.id = "backup",
                        .category = "Data",
                        .dialogTitle = "Back up now",
                        .header = "No backup for 30 days",
                        .minHeight = "240",
                        .remindMeLater = "7",
                        .state = "1",
                        .threshold = "30",
                        .type = "Warning",
                        .active = true});
    // Not marked active and placed between two active alerts, so a list of active ids has to skip
    // it.
    AddConfiguredAlert({.id = "rebuild", .category = "File"});
    AddConfiguredAlert({.id = "verify", .category = "Data", .active = true});
    AddConfiguredAlert({.id = "tls", .category = "Security", .active = true});
    // Written with printer first, while the list test expects network first, so the order of
    // writing is not what decides.
    The<AlertConfiguration>().callDrivers = {{"printer", "Off"}, {"network", "On"}};
}

TEST_F(AlertAccessors, TextsAreTheManagedLayersOwn)
{
    ConfigureAlerts();
    // Must stay a reference: a copy would hold its strings in other buffers, and the pointer
    // comparison below would fail.
    const ConfiguredAlert& backup = The<AlertConfiguration>().alerts.at("backup");
    // Both sides are char pointers, so EXPECT_EQ compares addresses. An equal text in another
    // buffer would not pass.
    for (const Accessor& accessor : kAccessors)
        EXPECT_EQ(accessor.call("backup"), (backup.*accessor.field).c_str()) << accessor.name;

    const auto& configuration = The<AlertConfiguration>();
    EXPECT_EQ(GetCallDriverState("network"), configuration.callDrivers.at("network").c_str());
    EXPECT_EQ(GetMorvProActiveState(), configuration.proActiveState.c_str());
    EXPECT_EQ(GetMorvProActiveTriggerInterval(), configuration.triggerInterval.c_str());
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(AlertAccessors, AFailedTextIsNullAndOneErrorLine)
{
    ConfigureAlerts();
    std::vector<std::string> expected;
    for (const Accessor& accessor : kAccessors)
    {
        // An id that was not configured counts as a failure, giving null instead of an empty text.
        EXPECT_EQ(accessor.call("missing"), nullptr) << accessor.name;
        expected.push_back(std::string("MorvMaintenanceAlertsConfigBridge: Error at ") + accessor.name + "\n");
        // Checked inside the loop because the next getter adds its own line behind this one.
        EXPECT_EQ(The<Log>().lines.back().function, accessor.name);
    }
    // A null driver name ends the same way as an unknown alert id: null and one line.
    EXPECT_EQ(GetCallDriverState(nullptr), nullptr);
    // Two different kinds of fault are used here, and both must end as null with the same form of
    // error line.
    Fail("MorvMaintenanceAlertsConfiguration::GetMorvProActiveState", Fault::Foreign);
    Fail("MorvMaintenanceAlertsConfiguration::GetMorvProActiveTriggerInterval", Fault::Exception);
    EXPECT_EQ(GetMorvProActiveState(), nullptr);
    EXPECT_EQ(GetMorvProActiveTriggerInterval(), nullptr);

    expected.insert(expected.end(), {"MorvMaintenanceAlertsConfigBridge: Error at GetCallDriverState\n",
                                     "MorvMaintenanceAlertsConfigBridge: Error at GetMorvProActiveState\n",
                                     "MorvMaintenanceAlertsConfigBridge: Error at GetMorvProActiveTriggerInterval\n"});
    EXPECT_EQ(LoggedErrors(), expected);
}

TEST_F(AlertAccessors, ListsComeFromTheManagedLayerAndAFailureCountsNone)
{
    ConfigureAlerts();
    char** list = nullptr;
    // An assertion that stops the test, since the next line reads two entries from the list.
    ASSERT_EQ(GetAlertsList("Data", &list), 2);
    EXPECT_THAT(std::vector<std::string>(list, list + 2), ElementsAre("backup", "verify"));
    // A null category means no filter, so all four alerts are counted.
    EXPECT_EQ(GetAlertsList(nullptr, &list), 4);
    // The list handed out is the configuration's own array, so it is not the caller's to free.
    EXPECT_EQ(list, The<AlertConfiguration>().lastList.data());
    ASSERT_EQ(GetCallDriversList(&list), 2);
    EXPECT_THAT(std::vector<std::string>(list, list + 2), ElementsAre("network", "printer"));

    // Starts as null to show that a failing call returns 0 and leaves the caller's pointer
    // unwritten.
    char** untouched = nullptr;
    Fail("MorvMaintenanceAlertsConfiguration::GetAlertsList", Fault::Exception);
    Fail("MorvMaintenanceAlertsConfiguration::GetCallDriversList", Fault::Exception);
    EXPECT_EQ(GetAlertsList("Data", &untouched), 0);
    EXPECT_EQ(GetCallDriversList(&untouched), 0);
    EXPECT_EQ(untouched, nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvMaintenanceAlertsConfigBridge: Error at GetAlertsList\n",
                                            "MorvMaintenanceAlertsConfigBridge: Error at GetCallDriversList\n"));
}

TEST_F(AlertAccessors, ActiveIdsAreAppendedInTheirOrder)
{
    // The entry already present shows that ids are added behind what the vector holds; with no
    // alerts configured nothing is added.
    std::vector<std::string> ids{"earlier"};
    GetActiveAlertIdList(&ids);
    EXPECT_THAT(ids, ElementsAre("earlier"));

    ConfigureAlerts();
    EXPECT_EQ(GetActiveAlertCount(), 3);
    GetActiveAlertIdList(&ids);
    // The order is that of configuration. Sorted ids would put tls before verify.
    EXPECT_THAT(ids, ElementsAre("earlier", "backup", "verify", "tls"));
    // A null vector has to be accepted without an exception.
    GetActiveAlertIdList(nullptr);
}

TEST_F(AlertAccessors, RefreshesAndTheModeReachTheManagedLayer)
{
    RefreshAlertsListAfterMorvProactiveStart();
    RefreshMaintenanceAlertConfiguration();
    SetMultiUserMode(true);
    // Taken by reference, so the check after the failed calls sees the current state.
    const auto& configuration = The<AlertConfiguration>();
    EXPECT_EQ(configuration.listRefreshes, 1);
    EXPECT_EQ(configuration.refreshes, 1);
    EXPECT_TRUE(configuration.multiUser);

    Fail("MorvMaintenanceAlertsConfiguration::RefreshConfiguration", Fault::Exception);
    Fail("MorvMaintenanceAlertsConfiguration::SetMultiUserMode", Fault::Exception);
    RefreshMaintenanceAlertConfiguration();
    SetMultiUserMode(false);
    // The failed call asked for false, so the mode still being true shows that the earlier setting
    // survived.
    EXPECT_TRUE(configuration.multiUser);
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvMaintenanceAlertsConfigBridge: Error at RefreshConfiguration\n",
                                            "MorvMaintenanceAlertsConfigBridge: Error at SetMultiUserMode\n"));
}

TEST_F(AlertAccessors, TheUnguardedOnesLetAFailureThrough)
{
    ConfigureAlerts();
    // The last argument lets one call through before the fault, so "backup" is already in the
    // vector when the second id throws.
    Fail("MorvMaintenanceAlertsConfiguration::GetActiveAlertId", Fault::Exception, 1);
    std::vector<std::string> ids;
    EXPECT_THROW(GetActiveAlertIdList(&ids), InjectedFault);
    EXPECT_THAT(ids, ElementsAre("backup"));

    Fail("MorvMaintenanceAlertsConfiguration::RefreshAlertsListAfterMorvProactiveStart");
    EXPECT_THROW(RefreshAlertsListAfterMorvProactiveStart(), InjectedFault);
}

// Only exercises the calls and expects nothing of their results, which may be null, 0 or missing
// while a fault is active.
void AskEverything()
{
    std::vector<std::string> ids;
    GetActiveAlertIdList(&ids);
    char** list = nullptr;
    GetAlertsList("Data", &list);
    GetCallDriversList(&list);
    for (const Accessor& accessor : kAccessors)
        accessor.call("backup");
    GetMorvProActiveState();
    RefreshMaintenanceAlertConfiguration();
    SetMultiUserMode(true);
}

// An exception is permitted because GetActiveAlertIdList, called first in AskEverything, does not
// catch one.
FAULT_SWEEP(AlertConfiguration, {.name = "Ask", .arrange = ConfigureAlerts, .act = AskEverything, .mayThrow = true});

} // namespace
