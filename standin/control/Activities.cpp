#include "standin/control/Activities.h"

#include "standin/control/Host.h"
#include "standin/control/Notices.h"

#include <optional>

namespace standin {

namespace {

template <class Records>
LONG OrNextFree(LONG recNum, const Records& records)
{
    return recNum ? recNum : records.empty() ? 1 : records.rbegin()->first + 1;
}

} // namespace

LONG AddTimeActivity(const FTimeActivity& activity, LONG recNum)
{
    auto& times = The<Activities>().times;
    return times.insert_or_assign(OrNextFree(recNum, times), activity).first->first;
}

LONG SaveTimeActivity(const FTimeActivity& activity, LONG recNum)
{
    const auto message = The<Activities>().times.contains(recNum) ? TActNotifyMsg::Modified : TActNotifyMsg::Added;
    recNum = AddTimeActivity(activity, recNum);
    Send(CNotifyDataTAct{message, &activity, recNum});
    return recNum;
}

LONG AddTrip(FTrip trip)
{
    auto& trips = The<Activities>().trips;
    trip.recNum = OrNextFree(trip.recNum, trips);
    trips[trip.recNum] = trip;
    return trip.recNum;
}

LONG SaveTrip(const FTrip& trip)
{
    const auto& trips = The<Activities>().trips;
    std::optional<CTripRecord> original;
    if (const auto old = trips.find(trip.recNum); old != trips.end())
        original.emplace(old->second);
    const CTripRecord saved(trips.at(AddTrip(trip)));
    Send(original ? CNotifyDataTrip{TripNotifyMsg::Modified, &saved, &*original}
                  : CNotifyDataTrip{TripNotifyMsg::Added, &saved});
    return saved.GetRecNum();
}

void DeleteTrip(LONG recNum)
{
    const CTripRecord original(The<Activities>().trips.at(recNum));
    Send(CNotifyDataTrip{TripNotifyMsg::AboutToDelete, nullptr, &original});
    The<Activities>().trips.erase(recNum);
    Send(CNotifyDataTrip{TripNotifyMsg::Deleted, nullptr, &original});
}

} // namespace standin
