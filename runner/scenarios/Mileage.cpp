// The mileage window: its lists as JSON, two trips saved and one deleted, a rate saved under the company's rate lock
// after another user has let it go, and the snapshot of March.

#include "standin/control/Mileage.h"
#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "tessara/customers.h"

using namespace runner;
using namespace standin;

namespace {

std::string Taken(char* text)
{
    Require(text != nullptr, "a reply");
    std::string copy = text;
    LocalFree(text);
    if (!copy.empty() && copy.back() == '\n')
        copy.pop_back();
    return copy;
}

void AddWhatTheWindowLists()
{
    SetPref("UseClasses", true);
    AddToList(ClassRecord{.name = "Landscaping"});
    AddToList(ClassRecord{.name = "Maintenance"});
    AddVehicle({.name = "Blue pickup"});
}

void ShowTheLists()
{
    Say("The window reads its lists:");
    const std::pair<const char*, std::string> lists[] = {
        {"classes", Taken(BRIDGE(GetClassesDataForMileage)())},
        {"items", Taken(BRIDGE(GetItemsDataForMileage)())},
        {"users", Taken(BRIDGE(GetUserDataForMileage)(1))},
        {"vehicles", Taken(BRIDGE(GetVehiclesDataForMileage)())},
    };
    for (const auto& [name, json] : lists)
    {
        Require(json.find("\"Success\":\"Successful\"") != std::string::npos, "the " + std::string(name));
        Say("  " + json);
    }
}

// The window saves two trips in March and deletes the second.
void SaveAndDeleteTrips()
{
    const std::string first = Taken(BRIDGE(AddOrUpdateApprovedTrip)(
        R"({"VehicleId":"1","StartDate":"2024-03-04","EndDate":"2024-03-04","TotalMiles":"18.4","Billable":"1",)"
        R"("CustomerId":"2","ItemId":"0"})",
        false));
    const std::string second =
        Taken(BRIDGE(AddOrUpdateApprovedTrip)(R"({"VehicleId":"2","StartDate":"2024-03-21","TotalMiles":"7"})", false));
    Say("Two trips are saved: " + first + " " + second);
    Require(second.find("\"Status\":\"Success\"") != std::string::npos, "the second trip saved");
    const std::string id =
        second.substr(second.find("\"Id\":\"") + 6, second.rfind('"') - second.find("\"Id\":\"") - 6);
    const std::string deleted = Taken(BRIDGE(DeleteApprovedTrip)(("{\"Ids\":[\"" + id + "\"]}").c_str()));
    Require(deleted.find("Success") != std::string::npos, "the second trip deleted");
    Say("The second is deleted: " + deleted);
    Say("The trips now: " + Taken(BRIDGE(GetApprovedTripsData)()));
}

void EditARate()
{
    LockAsOtherUser(kMileageRateLock, "Dana");
    const std::string refused = Taken(BRIDGE(OnIsMileageRateEditable)());
    Require(refused.find("\"IsEditable\":\"0\"") != std::string::npos, "the rates refused while Dana edits them");
    Say("While Dana edits the rates: " + refused);
    UnlockAsOtherUser(kMileageRateLock);

    const std::string granted = Taken(BRIDGE(OnIsMileageRateEditable)());
    Require(granted.find("\"IsEditable\":\"1\"") != std::string::npos && LockCount(kMileageRateLock) == 1,
            "the rate lock taken");
    Say("Once she is done: " + granted);
    const std::string saved =
        Taken(BRIDGE(AddOrUpdateMileageRate)(R"({"EffectiveDate":"2024-01-01","Rate":"0.67"})", true));
    Require(saved.find("\"Status\":\"Success\"") != std::string::npos, "the rate saved");
    Say("The rate is saved: " + saved);
    Require(Taken(BRIDGE(OnMileageRateEditableClosed)()).empty() && LockCount(kMileageRateLock) == 0,
            "the rate lock given back");
    Say("The editor closes and gives the lock back.");
}

void ShowMarch()
{
    const std::string snapshot = Taken(BRIDGE(FetchSnapshotData)("2024-03-01", "2024-03-31"));
    Require(snapshot.find(R"("Miles":"61.00","ExpenseAmount":"40.87")") != std::string::npos,
            "the March miles and expense");
    Say("The snapshot for March: " + snapshot);
}

void PlayMileage()
{
    AddWhatTheWindowLists();
    ShowTheLists();
    SaveAndDeleteTrips();
    EditARate();
    ShowMarch();
}

const Scenario kMileage("mileage", PlayMileage);

} // namespace
