/*
 * Checks the mileage exports that read or change a state: the feature flag, the information
 * message, the new mode, the migration of old trips, vehicle rights and the tracing of run times.
 * The flag and the message are kept as company preferences, so the tests write through one export
 * and read through another. Many exports turn an exception into a plain return value and a log
 * line, and the tests fix both.
 */
#include "platform/host/MileageLib/MileageDBHelpers.h"
#include "standin/control/Users.h"
#include "tessara/customers.h"
#include "tests/customers/mileage/MileageFixture.h"
#include "tests/support/FaultSweep.h"

#include <thread>

namespace {

using MileageSwitches = HostTest;

TEST_F(MileageSwitches, OnlyActiveCountsAsTrackingMileageAndTurningItOffWritesInactive)
{
    // Without an open company the flag reads as 0 and writing it also returns 0, so a caller can
    // see that nothing was stored.
    EXPECT_EQ(IsTrackMileageUsed(), 0) << "no company";
    EXPECT_EQ(SetTMFeatureFlagToDB(true), 0) << "nothing to write to";
    OpenCompany();
    EXPECT_EQ(IsTrackMileageUsed(), 0) << "never written";
    // Only the exact text ACTIVE counts. Lower case with a trailing blank, an empty text and
    // IN_ACTIVE all read as off.
    for (const char* value : {"IN_ACTIVE", "", "active ", "ACTIVE"})
    {
        SetCompanyPreference("TRACKMILEAGE_FLAG", value);
        EXPECT_EQ(IsTrackMileageUsed(), std::string(value) == "ACTIVE") << value;
    }
    EXPECT_EQ(SetTMFeatureFlagToDB(false), 1);
    EXPECT_EQ(CompanyPreference("TRACKMILEAGE_FLAG"), "IN_ACTIVE");
    EXPECT_EQ(SetTMFeatureFlagToDB(true), 1);
    EXPECT_EQ(IsTrackMileageUsed(), 1);

    // A throw while reading looks the same to the caller as a flag that is off. The log line is
    // what tells them apart.
    Fail("DBPreferences::GetCompanyDBPreference", Fault::Exception);
    EXPECT_EQ(IsTrackMileageUsed(), 0);
    Fail("DBPreferences::SetCompanyDBPreference", Fault::Exception);
    EXPECT_EQ(SetTMFeatureFlagToDB(true), 0);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MileageNativeBridge::IsTrackMileageUsed : Error in checking if IsTrackMileageUsed",
                            "MileageNativeBridge::SetTMFeatureFlagToDB : Error in setting TMFeature flag"));
}

TEST_F(MileageSwitches, TheInformationMessageIsSeenOnceItHasBeenMarkedInTheCompany)
{
    OpenCompany();
    EXPECT_FALSE(GetInformationMessageStatus());
    SetInformationMessageAsSeen();
    EXPECT_TRUE(GetInformationMessageStatus());
    EXPECT_EQ(CompanyPreference("HIDE_TRACKMILEAGE_INFORMATION_MESSAGE"), "SHOWN");

    Fail("DBPreferences::SetCompanyDBPreference", Fault::Exception);
    // The function returns nothing and the exception stays inside it, so the log is the only sign
    // that the mark was not stored.
    SetInformationMessageAsSeen();
    EXPECT_THAT(LoggedErrors(), ElementsAre("Error while setting HIDE_TRACKMILEAGE_INFORMATION_MESSAGE"));
}

TEST_F(MileageSwitches, TheNewModeIsOffWhileNoCompanyIsOpen)
{
    EXPECT_FALSE(IsTrackMileageNewMode());
    // The preference is set before the company is opened to show that it is not enough alone. Once
    // the company is open, 1 turns the mode on and 2 does not.
    SetPref("TrackMileagePref", 1);
    EXPECT_FALSE(IsTrackMileageNewMode());
    OpenCompany();
    EXPECT_TRUE(IsTrackMileageNewMode());
    SetPref("TrackMileagePref", 2);
    EXPECT_FALSE(IsTrackMileageNewMode());
}

TEST_F(MileageSwitches, TheOldTripsAreMovedOnceAndAThrowingHostGivesMinusOne)
{
    const MileageCompany company = ArrangeMileageCompany();
    // One old trip is waiting. The first transfer moves it to the activities and the second finds
    // nothing to do, so repeating the transfer does not duplicate trips.
    The<Mileage>().oldTrips = {Trip(company.van, DateType32(2023, 11, 2), 30'00)};
    EXPECT_TRUE(IsMileageDataMigrationNeeded());
    EXPECT_EQ(InitiateMileageDataTransfer(), static_cast<int>(MigrationStatus::Completed));
    EXPECT_FALSE(IsMileageDataMigrationNeeded());
    EXPECT_EQ(The<Activities>().trips.size(), 1u);
    EXPECT_EQ(InitiateMileageDataTransfer(), static_cast<int>(MigrationStatus::NotNeeded));

    // The helper throws as soon as it is constructed. The transfer then returns -1, but the check
    // returns false, so false can mean either that nothing is left to move or that the check
    // failed.
    Fail("TrackMileageDBHelper::TrackMileageDBHelper", Fault::Exception);
    EXPECT_EQ(InitiateMileageDataTransfer(), -1);
    EXPECT_FALSE(IsMileageDataMigrationNeeded());
    EXPECT_THAT(LoggedErrors(), ElementsAre("MileageNativeBridge::Error occurred while calling Migration function.",
                                            "MileageNativeBridge::Error occurred while checking if migration needed."));
}

TEST_F(MileageSwitches, TheWindowAndTheHostAreAskedAsTheyStand)
{
    InitiateMileageMigration(true);
    UpdateMigrationProgress(40);
    EXPECT_EQ(LastCallTo("TrackMileageInterop::InitiateMileageMigration"), Texts{"true"});
    EXPECT_EQ(LastCallTo("TrackMileageInterop::UpdateMigrationProgress"), Texts{"40"});
    EXPECT_TRUE(PromotionalMessage_TrackMileage());
    EXPECT_FALSE(IsTrackMileageMobileAppDisabled());
    The<Mileage>().mobileAppDisabled = true;
    EXPECT_TRUE(IsTrackMileageMobileAppDisabled());
}

TEST_F(MileageSwitches, VehicleRightsAreAskedForAllActionsOrForViewing)
{
    OpenCompany();
    EXPECT_TRUE(IsUserVehicleAllPermission());
    EXPECT_EQ(LastCallTo("FeaturePermissionAvailableWithoutDelayedMsg"), (Texts{"154", "0", "1", "0"}));
    // Action 0 stands for all actions and is what the first check passes as its second argument;
    // viewing passes 2. Denying 0 therefore leaves the viewing right in place.
    DenyFeature(ProgramFeature::MileageVehicles, static_cast<UserAction>(0));
    EXPECT_FALSE(IsUserVehicleAllPermission());
    EXPECT_TRUE(IsUserVehicleViewPermission());
    EXPECT_EQ(LastCallTo("FeaturePermissionAvailableWithoutDelayedMsg").at(1), "2");
}

TEST_F(MileageSwitches, EndTracingLogsTheSecondsWithSixDecimalsAfterTheTwoTexts)
{
    // The start is moved back by 1.5 seconds so that the test does not have to wait. The prefix
    // 1.50 holds as long as less than 10 milliseconds pass before the end is taken.
    const auto start = TrackMileageUtil::StartTracing() - std::chrono::milliseconds(1500);
    TrackMileageUtil::EndTracing(start, "Mileage", "Load");
    // Exactly one line must exist before at(0) is used below.
    ASSERT_THAT(Logged(Util::kLogInformation), SizeIs(1));
    EXPECT_THAT(Logged(Util::kLogInformation).at(0), StartsWith("Mileage - Load execution time=1.50"));
    EXPECT_THAT(Logged(Util::kLogInformation).at(0), testing::MatchesRegex(".*=1\\.5[0-9]{5}"));
}

// The switches run in an order where the flag and the message are written before they are read
// back.
FAULT_SWEEP(MileageSwitches, {.name = "EverySwitch",
                              .arrange = [] { ArrangeMileageCompany(); },
                              .act =
                                  [] {
                                      IsMileageDataMigrationNeeded();
                                      InitiateMileageDataTransfer();
                                      IsTrackMileageNewMode();
                                      SetTMFeatureFlagToDB(true);
                                      IsTrackMileageUsed();
                                      SetInformationMessageAsSeen();
                                      GetInformationMessageStatus();
                                      IsUserVehicleAllPermission();
                                  },
                              .mayThrow = true});

} // namespace
