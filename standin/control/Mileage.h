#pragma once

// The company's mileage: the rates per mile from their effective dates, the items' billing rates, and what is left
// of the old form of mileage data. The trips are the company's vehicle trips (standin/control/Activities.h), the
// vehicles and classes its lists. Rates are changed only under the lock kMileageRateLock, which another user can hold
// (standin/control/Locks.h). The snapshot queries read the trips and rates as they stand: a range without trips gives
// no row, and a figure that none of its trips gives (no miles entered, no rate in effect) is empty. While no company
// is open they run and give no result at all.

#include "platform/host/MileageLib/Trip.h"
#include "standin/control/Host.h"

#include <map>
#include <string>
#include <vector>

namespace standin {

inline constexpr const char* kMileageRateLock = "mileage rates";

struct MileageRate
{
    LONG id = 0; // 0 takes the next one
    DateType32 effective;
    BalType rate;
};

struct Mileage
{
    std::map<LONG, MileageRate> rates;
    std::map<int, BalType> itemRates; // by item; an item without one has no rate
    // Trips kept in the old form, which the migration moves into the company's trips.
    std::vector<FTrip> oldTrips;
    bool mobileAppDisabled = false;
};

LONG AddMileageRate(MileageRate rate);

} // namespace standin
