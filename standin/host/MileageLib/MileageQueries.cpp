// The query engine's view of mileage: the company's trips and the rates per mile, and the two canned snapshot
// queries, which give the miles of the trips that start within the dates and what they cost at the rate in effect on
// each trip's start, both as decimal text.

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

// Amounts are kept in units of the fifth decimal.
const char* const kSnapshot =
    "SELECT printf('%.2f', COALESCE(SUM(trip.c2), 0) / 100000.0),"
    " printf('%.2f', COALESCE(SUM(trip.c2 * (SELECT rate.c2 FROM k97 AS rate WHERE rate.c1 <= trip.c1"
    " ORDER BY rate.c1 DESC LIMIT 1) / 100000), 0) / 100000.0)"
    " FROM k96 AS trip WHERE trip.c1 >= :paramBeginDate AND trip.c1 <= :paramEndDate";

const bool registered =
    (RegisterQueryTable(kTripRecords, TripRecords()), RegisterQueryTable(kMileageRateRecords, MileageRateRecords()),
     RegisterCannedQuery("GetMileageSnapshotWithPartition", {{kTripRecords, kMileageRateRecords}, kSnapshot}),
     RegisterCannedQuery("GetMileageReturnsSnapshot", {{kTripRecords, kMileageRateRecords}, kSnapshot}), true);

} // namespace

} // namespace standin
