/*
 * Checks how a web connector app's registration moves from one machine to another: the transfer
 * lock, the test whether a move is allowed, the move itself and the JSON status. Most tests first
 * fill the registry through ArrangeRegistrations, call the bridge functions, and then read the
 * registry, the recorded calls and the log. Registrations are found by app and host together, so
 * one app can be registered for several machines. The remaining tests cover the header check and
 * the company and machine facts used alongside.
 */
#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "standin/control/WebConnector.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

using AppTransfer = HostTest;

constexpr const char* kLock = "4E1DB662-C4B8-4d02-8F09-49924AE46535";
constexpr const char* kOffice = "HOST-OFFICE";

std::string ThisMachine()
{
    return The<WebConnectorRegistry>().machineId;
}

std::string LockOf(const char* appId, const char* hostId)
{
    const auto* registration = FindWebConnectorApp(appId, hostId);
    return registration ? registration->transferLock : "<none>";
}

// Sync is registered for both machines, the office first, and Time for the office alone. The tests
// rely on this order and on that difference.
void ArrangeRegistrations()
{
    OpenCompany();
    RegisterWebConnectorApp("Sync", "Sync for Shops", kOffice, "Office PC");
    RegisterWebConnectorApp("Sync", "Sync for Shops", ThisMachine(), "ADA-PC");
    RegisterWebConnectorApp("Time", "Time Sheets", kOffice, "Office PC");
}

TEST_F(AppTransfer, TheLockIsOneMarkerThatAnyoneMaySetOrClear)
{
    ArrangeRegistrations();
    EXPECT_EQ(IsValidTransfer("Sync", kOffice), 1);
    EXPECT_EQ(AquireTransferAppLock("Sync", kOffice), 0);
    // Taking a lock that is already held succeeds as well, so the return value does not tell who
    // holds it.
    EXPECT_EQ(AquireTransferAppLock("Sync", kOffice), 0);
    EXPECT_EQ(LockOf("Sync", kOffice), kLock);
    EXPECT_EQ(IsValidTransfer("Sync", kOffice), 0);
    EXPECT_EQ(ReleaseTransferAppLock("Sync", kOffice), 0);
    EXPECT_EQ(LockOf("Sync", kOffice), "");
    EXPECT_EQ(IsValidTransfer("Sync", kOffice), 1);

    // Two apps of the office and one of this machine are locked, to show that the release by host
    // covers every app of that host and stops there.
    AquireTransferAppLock("Sync", kOffice);
    AquireTransferAppLock("Time", kOffice);
    AquireTransferAppLock("Sync", ThisMachine().c_str());
    EXPECT_EQ(ReleaseTransferAppLockByHost(kOffice), 0);
    EXPECT_EQ(LockOf("Sync", kOffice), "");
    EXPECT_EQ(LockOf("Time", kOffice), "");
    EXPECT_EQ(LockOf("Sync", ThisMachine().c_str()), kLock) << "another host's lock stays";

    // A registration or host that does not exist also answers 0, so success here does not prove
    // that anything was locked or released.
    EXPECT_EQ(AquireTransferAppLock("Missing", kOffice), 0);
    EXPECT_EQ(ReleaseTransferAppLockByHost("HOST-NONE"), 0);
    // Two acquisitions and one release make 3, three more acquisitions make 6, and the release by
    // host writes its two registrations, which makes 8.
    EXPECT_EQ(CallCount("WebConnectorApps::UpdateApp"), 8u) << "nothing written for what is not there";
}

TEST_F(AppTransfer, OnlyAnUnlockedRegistrationOfAnotherMachineMayMove)
{
    ArrangeRegistrations();
    std::string mine = ThisMachine();
    std::transform(mine.begin(), mine.end(), mine.begin(), [](unsigned char c) { return std::tolower(c); });
    // Registered under the lower-case name as well, so that the look-up can find it and the
    // refusal comes from comparing the machines, not from a missing entry.
    RegisterWebConnectorApp("Sync", "Sync for Shops", mine, "ADA-PC");
    EXPECT_EQ(IsValidTransfer("Sync", mine.c_str()), 0) << "this machine in other letters";
    EXPECT_EQ(IsValidTransfer("Missing", kOffice), 0);
    EXPECT_EQ(IsValidTransfer(nullptr, kOffice), 0);
    EXPECT_EQ(IsValidTransfer("Sync", nullptr), 0);
    // The null app and the null host leave the same text, so the log does not tell them apart.
    EXPECT_THAT(Logged(Util::kLogWarning), ElementsAre("IsWC3AppConfiguredOnOtherMachine: AppId is null",
                                                       "IsWC3AppConfiguredOnOtherMachine: AppId is null"));

    The<WebConnectorRegistry>().byKey.at({"Sync", kOffice})->record.transferLock[0] = '#';
    // The marker no longer equals kLock, yet the transfer is refused: what counts is that there is
    // one, not its value.
    EXPECT_EQ(IsValidTransfer("Sync", kOffice), 0) << "any marker locks";
    Fail("WebConnectorApps::GetApp", Fault::Exception);
    // Time is unlocked and belongs to the office, so without the fault it would be free to move; a
    // failed look-up counts as a refusal.
    EXPECT_EQ(IsValidTransfer("Time", kOffice), 0);
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvAppstoreBridge : Error in IsWC3AppConfiguredOnOtherMachine"));
}

TEST_F(AppTransfer, AMovedRegistrationBelongsToThisMachine)
{
    ArrangeRegistrations();
    // A null app is stopped before the connector is called, whereas a null host below is handed on
    // as empty text and finds nothing to move.
    EXPECT_FALSE(UpdateToCurrentHost(nullptr, kOffice));
    EXPECT_EQ(CallCount("WebConnectorApps::UpdateAppToCurrentHost"), 0u);
    EXPECT_FALSE(UpdateToCurrentHost("Time", nullptr));
    EXPECT_THAT(LastCallTo("WebConnectorApps::UpdateAppToCurrentHost"), ElementsAre("Time", ""));

    // Establishes that Time has no entry for this machine yet, so the name found after the move
    // must come from the move.
    EXPECT_EQ(TakeLocal(GetAppName("Time", ThisMachine().c_str())), "");
    EXPECT_TRUE(UpdateToCurrentHost("Time", kOffice));
    EXPECT_EQ(TakeLocal(GetAppName("Time", ThisMachine().c_str())), "Time Sheets");
    // The entry has left the office: it was moved, not copied.
    EXPECT_EQ(TakeLocal(GetAppName("Time", kOffice)), "");
    EXPECT_EQ(IsValidTransfer("Time", ThisMachine().c_str()), 0);
}

std::string Status(const char* request)
{
    return TakeLocal(GetWC3AppsRegisteredStatusAsJson(request));
}

// Sync answers with this machine's entry although the office was registered first. Time has no
// entry here, so its first one is given with "mydevice" 0, and the unknown app is left out.
TEST_F(AppTransfer, TheStatusTakesThisMachinesRegistrationBeforeTheFirst)
{
    ArrangeRegistrations();
    const std::string mine = ThisMachine();
    EXPECT_EQ(Status("{\"appIds\":[\"Sync\",\"Time\",\"Never\"]}"),
              "{\"appsStatus\":[{\"appId\":\"Sync\",\"hostname\":\"ADA-PC\",\"machine_id\":\"" + mine +
                  "\",\"mydevice\":\"1\"},{\"appId\":\"Time\",\"hostname\":\"Office PC\",\"machine_id\":\"" + kOffice +
                  "\",\"mydevice\":\"0\"}],\"showSetup\":\"1\"}\n");

    // The first look-up still succeeds and the second fails, so Sync stays in the answer and Time
    // drops out, without an error in the log.
    Fail("WebConnectorApps::GetAppsById", Fault::Status, 1);
    EXPECT_EQ(Status("{\"appIds\":[\"Sync\",\"Time\"]}"),
              "{\"appsStatus\":[{\"appId\":\"Sync\",\"hostname\":\"ADA-PC\",\"machine_id\":\"" + mine +
                  "\",\"mydevice\":\"1\"}],\"showSetup\":\"1\"}\n")
        << "an app whose look-up fails is left out";
    // With no app to report, the "appsStatus" member is absent rather than an empty list, while
    // "showSetup" remains.
    EXPECT_EQ(Status("{\"appIds\":[\"Never\"]}"), "{\"showSetup\":\"1\"}\n");
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

// An empty registry gives the same answer as an unknown app, but without a single look-up by id.
TEST_F(AppTransfer, WithNoConfiguredAppNoAppIsLookedAt)
{
    OpenCompany();
    EXPECT_EQ(Status("{\"appIds\":[\"Sync\"]}"), "{\"showSetup\":\"1\"}\n");
    EXPECT_EQ(CallCount("WebConnectorApps::GetAppsById"), 0u);
}

TEST_F(AppTransfer, ARequestThatNamesNoAppGivesTheEmptyText)
{
    ArrangeRegistrations();
    EXPECT_EQ(Status(nullptr), "");
    EXPECT_EQ(Status("{\"appIds\":[]}"), "");
    // A null request and an empty list are warnings, while the malformed requests below are logged
    // as errors; the caller gets the empty text in both cases.
    EXPECT_THAT(Logged(Util::kLogWarning), ElementsAre("GetRegisteredAppListAsJson: AppIds is null",
                                                       "GetRegisteredAppListAsJson: AppIds are empty"));
    // Text that is not JSON, an object without "appIds" and an object cut off before its end: one
    // logged error for each.
    for (const char* request : {"appIds", "{\"apps\":[\"Sync\"]}", "{\"appIds\":[\"Sync\""})
        EXPECT_EQ(Status(request), "") << request;
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvAppstoreBridge : Error in GetRegisteredAppListAsJson",
                                            "MorvAppstoreBridge : Error in GetRegisteredAppListAsJson",
                                            "MorvAppstoreBridge : Error in GetRegisteredAppListAsJson"));
}

TEST_F(AppTransfer, TheHeaderCheckAsksOnlyForASignedInUser)
{
    EXPECT_EQ(IsOAuth2HeaderValid(), 0);
    // Without a signed-in user the answer is 0 before the header is asked for.
    EXPECT_EQ(CallCount("OAuth2HeaderInterop::GetOAuth2Header"), 0u);
    SignIn("iam-42", "auth-42");
    EXPECT_EQ(IsOAuth2HeaderValid(), 1);
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::GetOAuth2Header"), Contains("iam-42"));
    // An empty header and an exception both answer 0, but just the exception leaves an error in
    // the log.
    The<Identity>().oauthHeader.clear();
    EXPECT_EQ(IsOAuth2HeaderValid(), 0);
    Fail("OAuth2HeaderInterop::GetOAuth2Header", Fault::Exception);
    EXPECT_EQ(IsOAuth2HeaderValid(), 0);
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvAppstoreBridge : Error checking token validity "));
}

TEST_F(AppTransfer, TheCompanyAndMachineFactsAreEmptyAfterAFailure)
{
    OpenCompany();
    EXPECT_EQ(TakeLocal(GetCompanyFileNameAndPath()), "C:\\Companies\\Company.mvw");
    EXPECT_EQ(TakeLocal(GetSybaseAdminName()), "Admin");
    EXPECT_EQ(TakeLocal(GetWC3MachineIdentifierFromConfigDataFile()), ThisMachine());
    // The same three functions are asked again with their sources failing, so the empty texts
    // below cannot come from an unprepared company.
    for (const char* call :
         {"GetMorvCurDataFSSpec", "GetAdminName", "WebConnectorInterop::GetWC3MachineIdentifierFromConfigDataFile"})
        Fail(call, Fault::Exception);
    EXPECT_EQ(TakeLocal(GetCompanyFileNameAndPath()), "");
    EXPECT_EQ(TakeLocal(GetSybaseAdminName()), "");
    EXPECT_EQ(TakeLocal(GetWC3MachineIdentifierFromConfigDataFile()), "");
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MorvAppstoreBridge : Error while fetching GetCompanyFileNameAndPath",
                            "MorvAppstoreBridge : Error while fetching GetSybaseAdminName",
                            "MorvAppstoreBridge : Error while fetching GetWC3MachineIdentifierFromConfigDataFile"));
}

TEST_F(AppTransfer, TheConnectorsOwnCallsPassThrough)
{
    ArrangeRegistrations();
    std::string text;
    int number = 0;
    // Scripts a false result together with values for the two output arguments, to show that they
    // are delivered even when the call answers false. The recorded arguments hold the inputs
    // alone.
    Script("WebConnectorInterop::GetWC3AppStatus", false, {"Stopped", 3});
    EXPECT_FALSE(GetWC3AppStatus("Sync", text, number, true));
    EXPECT_EQ(text, "Stopped");
    EXPECT_EQ(number, 3);
    EXPECT_THAT(LastCallTo("WebConnectorInterop::GetWC3AppStatus"), ElementsAre("Sync", "true"));

    EXPECT_EQ(ShowMessageBox("Move Sync?", "Sync for Shops", "Yes|No"), 1);
    EXPECT_THAT(LastCallTo("WebConnectorInterop::ShowMessageBox"),
                ElementsAre("Move Sync?", "Sync for Shops", "Yes|No"));
    EXPECT_TRUE(RemoveApp("Time", kOffice));
    EXPECT_EQ(FindWebConnectorApp("Time", kOffice), nullptr);
}

// Walks through one transfer in its usual order: lock, check, release, move, then the status. The
// answers are ignored because a fault may change any of them, and the texts go through TakeLocal
// as in the tests above.
void TransferAnApp()
{
    AquireTransferAppLock("Sync", kOffice);
    IsValidTransfer("Sync", kOffice);
    ReleaseTransferAppLockByHost(kOffice);
    UpdateToCurrentHost("Sync", kOffice);
    TakeLocal(GetWC3AppsRegisteredStatusAsJson("{\"appIds\":[\"Sync\",\"Time\"]}"));
    IsOAuth2HeaderValid();
    TakeLocal(GetCompanyFileNameAndPath());
}

// Signing in matters here: without a user the header check would return before it reaches the call
// that could fail.
FAULT_SWEEP(AppTransfer, {.name = "TransferAnApp",
                          .arrange =
                              [] {
                                  ArrangeRegistrations();
                                  SignIn("iam-42", "auth-42");
                              },
                          .act = TransferAnApp,
                          .mayThrow = true});

} // namespace
