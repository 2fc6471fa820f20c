/*
 * Checks the JSON texts that the mileage exports build: four separate lists, a trip snapshot for a
 * date range, and one document that combines them. Most tests arrange the small company of the
 * fixture header and compare replies character by character, so key order, quoting and the final
 * newline are all part of the contract. Each reply carries its own outcome and error code, and the
 * tests inject failed calls and exceptions to tell the codes apart. The last tests cover the
 * remote flag that chooses the snapshot query.
 */
#include "src/customers/mileage/MileageDocuments.h"
#include "standin/control/Configuration.h"
#include "tessara/customers.h"
#include "tests/customers/mileage/MileageFixture.h"
#include "tests/support/FaultSweep.h"

namespace {

using MileageLists = HostTest;

// One row per list export, so the same checks run over all of them. The reply stops after the
// comma behind the list, which lets Outcome() supply the rest for success and failure alike.
struct ListCase
{
    const char* name;
    char* (*read)();
    const char* hostCall;
    const char* reply; // with the company's entries
};

// Gives the user list the signature without parameters that the table needs. The 1 selects the
// customers and their jobs.
char* ReadUsers()
{
    return GetUserDataForMileage(1);
}

// A job appears as parent and name joined by a colon, and ids are quoted texts, not numbers.
const ListCase kLists[] = {
    {"classes", GetClassesDataForMileage, "MileageDataHelper::getClasses",
     R"({"ClassesData":{"Classes":[{"Name":"North","Id":"1"},{"Name":"South","Id":"2"}],)"},
    {"items", GetItemsDataForMileage, "MileageDataHelper::getItems",
     R"({"ItemsData":{"Items":[{"Name":"Travel","Id":"1"},{"Name":"Parts","Id":"2"}],)"},
    {"users", ReadUsers, "MileageDataHelper::getUsers",
     R"({"JobsData":{"Jobs":[{"Name":"Cafe Lumiere","Id":"1"},{"Name":"Cafe Lumiere:Terrace","Id":"2"}],)"},
    {"vehicles", GetVehiclesDataForMileage, "MileageDataHelper::getVehicles",
     R"({"VehiclesData":{"Vehicles":[{"Name":"Green van","Id":"1"},{"Name":"Blue car","Id":"2"}],)"},
};

// Finishes a reply by closing both objects. Outcome("Failed", "2") gives
// "Success":"Failed","ErrorCode":"2"}} and a newline.
std::string Outcome(const char* success, const char* code)
{
    return std::string(R"("Success":")") + success + R"(","ErrorCode":")" + code + "\"}}\n";
}

// The reply's head up to its list, then the list replaced by "[]".
std::string EmptyHead(const char* reply)
{
    // For classes the result is {"ClassesData":{"Classes":"[]", with the brackets inside quotes.
    // An empty list is thus a text and not a JSON array, and a reader of these replies has to
    // accept both forms.
    const std::string text = reply;
    return text.substr(0, text.find('[')) + "\"[]\",";
}

TEST_F(MileageLists, EachListGivesItsEntriesInOrderWithQuotedIdsAndFailsByTheKindOfFailure)
{
    ArrangeMileageCompany();
    for (const ListCase& list : kLists)
    {
        SCOPED_TRACE(list.name);
        EXPECT_EQ(TakeLocal(list.read()), list.reply + Outcome("Successful", "0"));

        // A host call that reports failure gives code 2, and one that throws gives code 3 and an
        // error in the log. Both keep the normal shape of the reply with an empty list.
        Fail(list.hostCall);
        EXPECT_EQ(TakeLocal(list.read()), EmptyHead(list.reply) + Outcome("Failed", "2")) << "a failed read";
        Fail(list.hostCall, Fault::Exception);
        EXPECT_EQ(TakeLocal(list.read()), EmptyHead(list.reply) + Outcome("Failed", "3")) << "an exception";
        EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("::Exception")));
        // Removes the faults before the next list is read.
        ClearFaults();
    }
}

TEST_F(MileageLists, AnEmptyListIsTheTextOfTwoBracketsAndStillASuccess)
{
    OpenCompany();
    // Without this preference the classes would be refused with code 4 instead of giving an empty
    // success.
    SetPref("UseClasses", true);
    for (const ListCase& list : kLists)
        EXPECT_EQ(TakeLocal(list.read()), EmptyHead(list.reply) + Outcome("Successful", "0")) << list.name;
}

TEST_F(MileageLists, ClassesAreRefusedWhenTheCompanyDoesNotTrackThemOrNoCompanyIsOpen)
{
    const std::string refused = R"({"ClassesData":{"Classes":"[]",)" + Outcome("Failed", "4");
    // No company is open here, so there are no preferences to read. The reply is the same refusal
    // as for a company that does not use classes, and only the failed assertion tells them apart.
    EXPECT_EQ(TakeLocal(GetClassesDataForMileage()), refused) << "no preferences";
    EXPECT_THAT(The<standin::Log>().failedAssertions, Contains(HasSubstr("hPrefs")));

    ArrangeMileageCompany();
    SetPref("UseClasses", false);
    EXPECT_EQ(TakeLocal(GetClassesDataForMileage()), refused);
    // The preference is checked first, so the host is never asked for classes.
    EXPECT_EQ(CallCount("MileageDataHelper::getClasses"), 0u);
}

TEST_F(MileageLists, TheUserListNumberPicksTheKindsOfNamesAndTheCountIsLogged)
{
    ArrangeMileageCompany();
    // The number is a set of bits: 2 and 4 together reach the host as 6 and bring the vendor and
    // the employee. Their ids continue after the customer and the job, which hold 1 and 2.
    EXPECT_EQ(TakeLocal(GetUserDataForMileage(2 | 4)),
              R"({"JobsData":{"Jobs":[{"Name":"Fuel & Co","Id":"3"},{"Name":"Rene Okafor","Id":"4"}],)" +
                  Outcome("Successful", "0"));
    EXPECT_EQ(LastCallTo("MileageDataHelper::getUsers").at(0), "6");
    EXPECT_THAT(Logged(), Contains("MileageNativeBridge:: getUsersPt:: Found 2 users"));
}

TEST_F(MileageLists, TheItemsListCarriesRatesAndReportsAFailedReadAsAFailure)
{
    ArrangeMileageCompany();
    const std::string kHead = R"("ItemsData":{"ItemsList":)";
    // Travel has a rate of 1234567 cents, shown as 12,345.67 with a thousands separator. Parts has
    // none, which gives an empty text and not a zero.
    EXPECT_THAT(TakeLocal(GetMileageMorvDTData()),
                HasSubstr(kHead +
                          R"([{"Name":"Travel","Id":"1","Rate":"12,345.67"},{"Name":"Parts","Id":"2","Rate":""}],)" +
                          R"("Success":"Successful","ErrorCode":"0"})"));

    Fail("MileageDataHelper::ReadMileageItems");
    EXPECT_THAT(TakeLocal(GetMileageMorvDTData()), HasSubstr(kHead + R"("[]","Success":"Failed","ErrorCode":"2"})"));
    // Here an exception gives code -2 and drops the list key altogether, unlike the separate
    // lists, which answer 3 and keep it.
    Fail("MileageDataHelper::ReadMileageItems", Fault::Exception);
    EXPECT_THAT(TakeLocal(GetMileageMorvDTData()), HasSubstr(R"("ItemsData":{"Success":"Failed","ErrorCode":"-2"})"));
}

TEST_F(MileageLists, TheCombinedDocumentHasFiveReplyKeysInOrderAndAnEmptySnapshot)
{
    OpenCompany();
    SetPref("FiscalBegin", 7);
    // Nothing but the fiscal month is arranged, so each part shows its empty form. Classes are
    // refused with code 4 because the preference is not set, and the item list is an empty text
    // where the others have quoted brackets.
    EXPECT_EQ(TakeLocal(GetMileageMorvDTData()),
              R"({"JobsData":{"Jobs":"[]","Success":"Successful","ErrorCode":"0"},)"
              R"("ClassesData":{"Classes":"[]","Success":"Failed","ErrorCode":"4"},)"
              R"("ItemsData":{"ItemsList":"","Success":"Successful","ErrorCode":"0"},)"
              R"("VehiclesData":{"Vehicles":"[]","Success":"Successful","ErrorCode":"0"},)"
              R"("SnapshotData":{"Snapshot":{"Miles":"0.0","ExpenseAmount":"0.0","settings":{"fiscalBegin":"7"}},)"
              R"("Success":"Successful","ErrorCode":"0"}})"
              "\n");
    // The combined document asks for 11, which is 8 + 2 + 1, so bit 4 is left out.
    EXPECT_EQ(LastCallTo("MileageDataHelper::getUsers").at(0), "11");
    // The snapshot in this document is a fixed zero block that carries the fiscal month; no query
    // is run for it.
    EXPECT_EQ(CallCount("DQEWrapper::DoQuery"), 0u);
}

void SaveMarchTrips(const MileageCompany& company)
{
    // Two trips fall in March and two lie just outside it, on the last day of February and on
    // April 2. Amounts are in hundredths, so 100'00 stands for 100.00 miles.
    SaveTrip(Trip(company.van, DateType32(2024, 3, 4), 100'00)); // 100 miles at 0.50
    SaveTrip(Trip(company.car, DateType32(2024, 3, 20), 50'00)); // 50 miles at 0.70
    SaveTrip(Trip(company.van, DateType32(2024, 4, 2), 999'00)); // outside
    SaveTrip(Trip(company.van, DateType32(2024, 2, 29), 12'34)); // outside
}

TEST_F(MileageLists, TheSnapshotSumsTheTripsOfTheRangeAtTheRateOfEachTripsDay)
{
    SaveMarchTrips(ArrangeMileageCompany());
    // The miles are 100 + 50 = 150.00. The expense is 100 x 0.50 + 50 x 0.70 = 50 + 35 = 85.00,
    // because the trip of March 20 falls after the rate change of March 15.
    EXPECT_EQ(
        TakeLocal(FetchSnapshotData("2024-03-01", "2024-03-31")),
        R"({"SnapshotData":{"Snapshot":{"Miles":"150.00","ExpenseAmount":"85.00","settings":{"fiscalBegin":"4"}},)"
        R"("Success":"Successful","ErrorCode":"0"}})"
        "\n");
    EXPECT_EQ(LastCallTo("DQEWrapper::DQEWrapper").at(0), "GetMileageSnapshotWithPartition");

    EXPECT_THAT(
        TakeLocal(FetchSnapshotData(nullptr, "2024-03-31")),
        HasSubstr(R"({"Miles":"0.0","ExpenseAmount":"0.0","settings":{"fiscalBegin":"4"}},"Success":"Successful")"));
    // The count is still the 1 of the first call: with a date missing, the reply is a successful
    // zero snapshot made without asking the database.
    EXPECT_EQ(CallCount("DQEWrapper::DoQuery"), 1u) << "no query without both dates";
}

// A figure that none of the range's trips gives comes back empty and is shown as zero; a range without trips gives
// the query's result no row, and the snapshot no data at all.
TEST_F(MileageLists, AnEmptyFigureIsShownAsZeroAndARangeWithoutTripsGivesNoSnapshot)
{
    const MileageCompany company = ArrangeMileageCompany();
    const std::string nothing = "{\"SnapshotData\":\"\"}\n";
    EXPECT_EQ(TakeLocal(FetchSnapshotData("2024-03-01", "2024-03-31")), nothing) << "no trips at all";

    AddTrip(Trip(company.van, DateType32(2023, 6, 1), 12'34));          // before the first rate
    AddTrip({.start = DateType32(2024, 5, 2), .vehicle = company.car}); // its miles never entered
    struct Case
    {
        const char* begin;
        const char* end;
        std::string reply;
    };
    // Builds the whole expected reply around the two figures. A figure that exists has two
    // decimals, such as 12.34, while a missing one is written as 0.0.
    const auto shown = [](const char* miles, const char* expense) {
        return std::string(R"({"SnapshotData":{"Snapshot":{"Miles":")") + miles + R"(","ExpenseAmount":")" + expense +
               R"(","settings":{"fiscalBegin":"4"}},"Success":"Successful","ErrorCode":"0"}})"
               "\n";
    };
    // The 2023 trip has miles but no rate, the May trip has neither figure, and March has no trip
    // at all even though the company now has some.
    for (const Case& each :
         {Case{"2023-06-01", "2023-06-30", shown("12.34", "0.0")},
          Case{"2024-05-01", "2024-05-31", shown("0.0", "0.0")}, Case{"2024-03-01", "2024-03-31", nothing}})
        EXPECT_EQ(TakeLocal(FetchSnapshotData(each.begin, each.end)), each.reply) << each.begin;
}

// A query that runs but gives no result, as it does while no company is open, is as much a failure as one that fails.
// Without the company's preferences the fiscal year starts in the first month.
TEST_F(MileageLists, ASnapshotQueryThatFailsSaysSoRatherThanGivingZeros)
{
    EXPECT_THAT(TakeLocal(FetchSnapshotData(nullptr, nullptr)),
                HasSubstr(R"("settings":{"fiscalBegin":"1"}},"Success":"Successful")"));
    const std::string failed = R"({"SnapshotData":{"Snapshot":"{}",)" + Outcome("Failed", "2");
    EXPECT_EQ(TakeLocal(FetchSnapshotData("2024-03-01", "2024-03-31")), failed) << "no company, no result";
    // Only the call with dates ran a query; the one with two nulls did not.
    EXPECT_EQ(CallCount("DQEWrapper::DoQuery"), 1u);
    EXPECT_THAT(Logged(), Contains("MileageNativeBridge:: getSnapshotPt::failed"));

    ArrangeMileageCompany();
    Fail("DQEWrapper::DoQuery");
    EXPECT_EQ(TakeLocal(FetchSnapshotData("2024-03-01", "2024-03-31")), failed);
    // A failed query gives an empty object in quotes and code 2, while an exception leaves the
    // snapshot text empty with code 3.
    Fail("DQEWrapper::DoQuery", Fault::Exception);
    EXPECT_EQ(TakeLocal(FetchSnapshotData("2024-03-01", "2024-03-31")),
              R"({"SnapshotData":{"Snapshot":"",)" + Outcome("Failed", "3"));
}

TEST_F(MileageLists, OnlyARemoteValueOfZeroSelectsTheQueryWithoutPartitionsAndTheFirstReadHolds)
{
    OpenCompany();
    // A read that throws counts as not disabled and is not remembered, so the next call reads the
    // flag again. The value found then, 0, is kept, and the later change to 1 has no effect.
    Fail("DCE::GetValue2", Fault::Exception);
    EXPECT_FALSE(isSnapshotPartitionQueryDisabled());
    EXPECT_THAT(LoggedErrors(), Contains("DCE check failed for SnapshotPartitionQuery flag."));
    ClearFaults();

    SetRemoteValue("TrackMileage", "SnapshotPartitionQuery", "0");
    TakeLocal(FetchSnapshotData("2024-03-01", "2024-03-31"));
    EXPECT_EQ(LastCallTo("DQEWrapper::DQEWrapper").at(0), "GetMileageReturnsSnapshot") << "read again after a throw";

    SetRemoteValue("TrackMileage", "SnapshotPartitionQuery", "1");
    EXPECT_TRUE(isSnapshotPartitionQueryDisabled()) << "held for the rest of the process";
}

TEST_F(MileageLists, AValueThatOnlyLooksLikeZeroKeepsThePartitions)
{
    OpenCompany();
    // The value is compared as text, so 00 does not count as 0. This test relies on no earlier
    // answer being held when it starts.
    SetRemoteValue("TrackMileage", "SnapshotPartitionQuery", "00");
    TakeLocal(FetchSnapshotData("2024-03-01", "2024-03-31"));
    EXPECT_EQ(LastCallTo("DQEWrapper::DQEWrapper").at(0), "GetMileageSnapshotWithPartition");
}

void ReadEveryList()
{
    for (const ListCase& list : kLists)
        TakeLocal(list.read());
    TakeLocal(FetchSnapshotData("2024-03-01", "2024-03-31"));
    TakeLocal(GetMileageMorvDTData());
}

// The trips are saved so that the March snapshot has rows to sum.
FAULT_SWEEP(MileageLists, {.name = "ReadEveryList",
                           .arrange = [] { SaveMarchTrips(ArrangeMileageCompany()); },
                           .act = ReadEveryList});

} // namespace
