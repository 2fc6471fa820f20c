#pragma once

#include "standin/control/Activities.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Mileage.h"
#include "standin/control/Preferences.h"
#include "tests/support/HostTest.h"

// A small company that tracks mileage: a van and a car, a customer with a job, a vendor and an employee, two items
// (one with a billing rate), two classes, a rate per mile from January and another from March 15.
struct MileageCompany
{
    int van = 0;
    int car = 0;
    int customer = 0;
    int job = 0;
    int travel = 0;
    int parts = 0;
};

inline MileageCompany ArrangeMileageCompany()
{
    MileageCompany company;
    company.van = AddVehicle({.name = "Green van"});
    company.car = AddVehicle({.name = "Blue car"});
    company.customer = AddCustomer({.name = "Cafe Lumiere"});
    company.job = AddCustomer({.name = "Terrace", .parent = company.customer});
    AddVendor({.name = "Fuel & Co"});
    AddEmployee({.name = "Rene Okafor"});
    company.travel = AddItem({.name = "Travel", .type = ItemType::OtherCharge});
    company.parts = AddItem({.name = "Parts", .type = ItemType::NonInventory});
    The<Mileage>().itemRates[company.travel] = BalType::FromCents(1234567);
    AddToList(ClassRecord{.name = "North"});
    AddToList(ClassRecord{.name = "South"});
    AddMileageRate({.effective = DateType32(2024, 1, 1), .rate = BalType::FromCents(50)});
    AddMileageRate({.effective = DateType32(2024, 3, 15), .rate = BalType::FromCents(70)});
    SetPref("UseClasses", true);
    SetPref("FiscalBegin", 4);
    OpenCompany();
    return company;
}

inline FTrip Trip(int vehicle, DateType32 start, std::int64_t cents)
{
    return {.start = start, .end = start, .vehicle = vehicle, .miles = BalType::FromCents(cents)};
}
