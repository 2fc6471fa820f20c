#pragma once

// The company's time activities and vehicle trips. As with transactions, adding is silent, while saving and deleting
// send the notice. Adding and saving give the record number, the next free one for 0.

#include "platform/host/MileageLib/Trip.h"
#include "platform/host/TimeActivityLib/TimeActivity.h"

#include <map>

namespace standin {

struct Activities
{
    std::map<LONG, FTimeActivity> times;
    std::map<LONG, FTrip> trips;
};

LONG AddTimeActivity(const FTimeActivity& activity, LONG recNum = 0);
LONG SaveTimeActivity(const FTimeActivity& activity, LONG recNum = 0);

LONG AddTrip(FTrip trip);
LONG SaveTrip(const FTrip& trip);
void DeleteTrip(LONG recNum);

} // namespace standin
