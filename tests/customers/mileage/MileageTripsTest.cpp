/*
 * Drives the mileage exports through a simulated host and compares the JSON they return, character
 * for character or by a telling part. Trips can be saved and deleted directly, while rates can be
 * changed only between OnIsMileageRateEditable and OnMileageRateEditableClosed, which take and
 * give back a host lock. Most tests start from ArrangeMileageCompany and then check both the
 * returned text and the state the host is left in. The sweep at the end runs the same calls in one
 * sequence with faults injected.
 */
#include "standin/control/Locks.h"
#include "standin/control/Users.h"
#include "tessara/customers.h"
#include "tests/customers/mileage/MileageFixture.h"
#include "tests/support/FaultSweep.h"

namespace {

using MileageTrips = HostTest;

// The host normalises this input: the load gives "42.5" back as "42.50" and Billable "1" as
// "true".
const char* const kMarchTrip = R"({"VehicleId":"1","StartDate":"2024-03-04","EndDate":"2024-03-04",)"
                               R"("TotalMiles":"42.5","Billable":"1","CustomerId":"2","ItemId":"1"})";

// The trip is followed through save, load, monthly snapshot and delete, so a save that answers
// success without storing would be noticed.
TEST_F(MileageTrips, ASavedTripIsInTheNextLoadAndTheSnapshotAndADeletedOneIsGone)
{
    ArrangeMileageCompany();
    EXPECT_EQ(TakeLocal(AddOrUpdateApprovedTrip(kMarchTrip, false)), "{\"Status\":\"Success\",\"Id\":\"1\"}\n");
    // With true as second argument the answer also carries the stored trip. Fields left out of the
    // input come back as defaults: an empty EndDate, Billable "false" and "0" for customer and
    // item.
    EXPECT_EQ(
        TakeLocal(AddOrUpdateApprovedTrip(R"({"VehicleId":"2","StartDate":"2024-03-20","TotalMiles":"10"})", true)),
        R"({"Status":"Success","Id":"2","Trip":{"Id":"2","VehicleId":"2","StartDate":"2024-03-20","EndDate":"",)"
        R"("TotalMiles":"10.00","Billable":"false","CustomerId":"0","ItemId":"0"}})"
        "\n");
    EXPECT_THAT(TakeLocal(GetApprovedTripsData()),
                HasSubstr(R"({"Trips":[{"Id":"1","VehicleId":"1","StartDate":"2024-03-04","EndDate":"2024-03-04",)"
                          R"("TotalMiles":"42.50","Billable":"true","CustomerId":"2","ItemId":"1"},{"Id":"2")"));
    // Both trips fall in March, so the miles are 42.50 + 10.00 = 52.50. The expense agrees with
    // 0.70 a mile for 20 March (7.00) and 0.50 a mile for 4 March (21.25).
    EXPECT_THAT(TakeLocal(FetchSnapshotData("2024-03-01", "2024-03-31")),
                HasSubstr(R"("Miles":"52.50","ExpenseAmount":"28.25")"));

    EXPECT_EQ(TakeLocal(DeleteApprovedTrip(R"({"Ids":["1"]})")), "{\"Status\":\"Success\"}\n");
    EXPECT_THAT(TakeLocal(FetchSnapshotData("2024-03-01", "2024-03-31")), HasSubstr(R"("Miles":"10.00")"));
    // Looks into the host's own list, so the deletion is proved without relying on the exports.
    EXPECT_EQ(The<Activities>().trips.size(), 1u);
}

TEST_F(MileageTrips, TheHostsRefusalIsHandedBackAsItStandsAndChangesNothing)
{
    ArrangeMileageCompany();
    struct Case
    {
        const char* trip;
        const char* message;
    };
    // Each document breaks one rule, so the message shows which check refused it. Null and empty
    // text get the same answer, and an Id that is not stored is refused rather than taken as a new
    // trip.
    const Case cases[] = {
        {nullptr, "the document is not JSON"},
        {"", "the document is not JSON"},
        {R"({"VehicleId":"9","StartDate":"2024-03-04","TotalMiles":"1"})", "no such record for VehicleId"},
        {R"({"VehicleId":"1","StartDate":"2024-13-04","TotalMiles":"1"})", "no date for StartDate"},
        {R"({"VehicleId":"1","StartDate":"2024-03-04","TotalMiles":"many"})", "no amount for TotalMiles"},
        {R"({"VehicleId":"1","StartDate":"2024-03-04","EndDate":"2024-03-01","TotalMiles":"1"})",
         "the trip ends before it starts"},
        {R"({"Id":"7","VehicleId":"1","StartDate":"2024-03-04","TotalMiles":"1"})", "no such trip"},
    };
    for (const Case& refused : cases)
        EXPECT_EQ(TakeLocal(AddOrUpdateApprovedTrip(refused.trip, false)),
                  std::string(R"({"Status":"Failed","Message":")") + refused.message + "\"}\n")
            << (refused.trip ? refused.trip : "null");
    // Checked after all the refusals, so one that still stored its trip would show here.
    EXPECT_THAT(The<Activities>().trips, IsEmpty());
    EXPECT_EQ(TakeLocal(DeleteApprovedTrip(R"({"Ids":["5"]})")), "{\"Status\":\"Failed\",\"Message\":\"no trip 5\"}\n");
}

// The lock passes from nobody to another user, then to this user, and back to nobody. A rate edit
// is tried in the first three states and succeeds only in the third.
TEST_F(MileageTrips, RatesAreEditedOnlyUnderTheLockWhichAnotherUserCanHold)
{
    ArrangeMileageCompany();
    const char* const kRate = R"({"EffectiveDate":"2024-06-01","Rate":"0.655"})";
    EXPECT_THAT(TakeLocal(AddOrUpdateMileageRate(kRate, false)), HasSubstr("not open for editing"));

    LockAsOtherUser(kMileageRateLock, "Dana");
    EXPECT_EQ(TakeLocal(OnIsMileageRateEditable()), "{\"IsEditable\":\"0\",\"LockedBy\":\"Dana\"}\n");
    EXPECT_THAT(TakeLocal(AddOrUpdateMileageRate(kRate, false)), HasSubstr("not open for editing"));
    UnlockAsOtherUser(kMileageRateLock);

    EXPECT_EQ(TakeLocal(OnIsMileageRateEditable()), "{\"IsEditable\":\"1\"}\n");
    // Asking twice must not count the lock up, since a single close has to bring it back to 0.
    EXPECT_EQ(TakeLocal(OnIsMileageRateEditable()), "{\"IsEditable\":\"1\"}\n") << "asked again, still one grant";
    EXPECT_EQ(LockCount(kMileageRateLock), 1);
    // The new rate gets Id 3 because the arranged company already has rates 1 and 2. Rate 1 is
    // deleted next, which leaves 2 and 3 for the final list.
    EXPECT_EQ(TakeLocal(AddOrUpdateMileageRate(kRate, true)),
              R"({"Status":"Success","Id":"3","Rate":{"Id":"3","EffectiveDate":"2024-06-01","Rate":"0.655"}})"
              "\n");
    EXPECT_EQ(TakeLocal(DeleteMileageRate(R"({"Ids":["1"]})")), "{\"Status\":\"Success\"}\n");
    EXPECT_EQ(TakeLocal(OnMileageRateEditableClosed()), "");
    EXPECT_EQ(LockCount(kMileageRateLock), 0);
    EXPECT_EQ(TakeLocal(OnMileageRateEditableClosed()), "") << "nothing to give back";

    EXPECT_EQ(TakeLocal(GetMileageRatesData()), R"({"Rates":[{"Id":"2","EffectiveDate":"2024-03-15","Rate":"0.70"},)"
                                                R"({"Id":"3","EffectiveDate":"2024-06-01","Rate":"0.655"}]})"
                                                "\n");
}

// Covers two outcomes that must stay apart: a failing load throws to the caller, while a call with
// nothing to say returns a real, empty string.
TEST_F(MileageTrips, AHostThatWritesNothingGivesTheEmptyTextNotNull)
{
    OpenCompany();
    Fail("CMileageRateDBHelper::LoadMileageRate", Fault::Exception);
    EXPECT_THROW(GetMileageRatesData(), InjectedFault) << "these exports catch nothing";
    char* empty = OnMileageRateEditableClosed();
    // Checked before the pointer goes to TakeLocal, so a null ends the test here.
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(TakeLocal(empty), "");
}

// An item without a rate keeps its Rate field with an empty text, so both entries have the same
// shape.
TEST_F(MileageTrips, TheItemsListOfTheHostComesWithRates)
{
    ArrangeMileageCompany();
    EXPECT_EQ(TakeLocal(GetItemsListForMileage()),
              R"({"Items":[{"Name":"Travel","Id":"1","Rate":"12345.67"},{"Name":"Parts","Id":"2","Rate":""}]})"
              "\n");
}

TEST_F(MileageTrips, AScriptThatThrowsInTheWindowIsLoggedAndSwallowed)
{
    ExecuteJSForTrackMileage("refresh()");
    EXPECT_EQ(LastCallTo("TrackMileageInterop::ExecuteJSForTrackMileage").at(0), "refresh()");
    // The first call went through. The second one fails inside the window, and the exact list of
    // one logged error shows that only the failing call logs.
    Fail("TrackMileageInterop::ExecuteJSForTrackMileage", Fault::Foreign);
    ExecuteJSForTrackMileage("refresh()");
    EXPECT_THAT(LoggedErrors(), ElementsAre("MileageNativeBridge::Error occurred while executing JS script."));
}

// The order matters: the rate lock is taken before the rate is added or deleted, and given back
// afterwards. Without it those two calls would be refused and the sweep would not reach their
// work.
void EditTripsAndRates()
{
    TakeLocal(GetApprovedTripsData());
    TakeLocal(AddOrUpdateApprovedTrip(kMarchTrip, true));
    TakeLocal(DeleteApprovedTrip(R"({"Ids":["1"]})"));
    TakeLocal(OnIsMileageRateEditable());
    TakeLocal(AddOrUpdateMileageRate(R"({"EffectiveDate":"2024-06-01","Rate":"0.655"})", true));
    TakeLocal(DeleteMileageRate(R"({"Ids":["1"]})"));
    TakeLocal(GetMileageRatesData());
    TakeLocal(OnMileageRateEditableClosed());
    TakeLocal(GetItemsListForMileage());
}

// A fault in the middle of the run can leave the rate lock held, so tidy closes the editing again.
// This does no harm after a complete run, because a close with nothing to give back returns the
// empty text.
FAULT_SWEEP(MileageTrips, {.name = "EditTripsAndRates",
                           .arrange = [] { ArrangeMileageCompany(); },
                           .act = EditTripsAndRates,
                           .tidy = [] { TakeLocal(OnMileageRateEditableClosed()); },
                           .mayThrow = true});

} // namespace
