/*
 * Files rates by id, replacing one already there.
 */
#include "standin/control/Mileage.h"

namespace standin {

LONG AddMileageRate(MileageRate rate)
{
    auto& rates = The<Mileage>().rates;
    // With 7 the highest id, it becomes 8.
    if (!rate.id)
        rate.id = rates.empty() ? 1 : rates.rbegin()->first + 1;
    return rates.insert_or_assign(rate.id, rate).first->first;
}

} // namespace standin
