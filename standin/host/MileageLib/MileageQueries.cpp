// The query engine's view of mileage: the company's trips and the rates per mile, and the two canned snapshot
// queries, which give in one row the miles of the trips that start within the dates and what they cost at the rate in
// effect on each trip's start, both as decimal text.

#include "standin/control/Activities.h"
#include "standin/control/Mileage.h"
#include "standin/host/ToolsLib/QueryTables.h"

namespace standin {

namespace {

constexpr unsigned int kTripRecords = 96;
constexpr unsigned int kMileageRateRecords = 97;

QueryTable TripRecords()
{
    return {
        .columns = {{1, QueryType::Date}, {2, QueryType::Money}, {3, QueryType::Integer}},
        .rows = [](const QueryRowSink& sink) {
            for (const auto& [recNum, trip] : The<Activities>().trips)
            {
                const QueryValue row[] = {DateValue(trip.start), MoneyValue(trip.miles), std::int64_t{trip.vehicle}};
                sink(row);
            }
        }};
}

QueryTable MileageRateRecords()
{
    return {.columns = {{1, QueryType::Date}, {2, QueryType::Money}}, .rows = [](const QueryRowSink& sink) {
                for (const auto& [id, rate] : The<Mileage>().rates)
                {
                    const QueryValue row[] = {DateValue(rate.effective), MoneyValue(rate.rate)};
                    sink(row);
                }
            }};
}

// Amounts are kept in units of the fifth decimal. A range without trips gives no row. A figure that no trip of the
// range gives is empty rather than zero: the miles when none of the trips has its miles entered, the expense when no
// rate per mile was in effect on any of their start days.
const char* const kSnapshot =
    "SELECT CASE WHEN miles IS NOT NULL THEN printf('%.2f', miles / 100000.0) END,"
    " CASE WHEN expense IS NOT NULL THEN printf('%.2f', expense / 100000.0) END"
    " FROM (SELECT COUNT(*) AS trips, SUM(trip.c2) AS miles,"
    " SUM(trip.c2 * (SELECT rate.c2 FROM k97 AS rate WHERE rate.c1 <= trip.c1 ORDER BY rate.c1 DESC LIMIT 1) / 100000)"
    " AS expense FROM k96 AS trip WHERE trip.c1 >= :paramBeginDate AND trip.c1 <= :paramEndDate)"
    " WHERE trips > 0";

const bool registered =
    (RegisterQueryTable(kTripRecords, TripRecords()), RegisterQueryTable(kMileageRateRecords, MileageRateRecords()),
     RegisterCannedQuery("GetMileageSnapshotWithPartition", {{kTripRecords, kMileageRateRecords}, kSnapshot}),
     RegisterCannedQuery("GetMileageReturnsSnapshot", {{kTripRecords, kMileageRateRecords}, kSnapshot}), true);

} // namespace

} // namespace standin
