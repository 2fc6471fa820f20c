// The mileage window's users-and-jobs document and its combined first load, over a company of many names, against
// the property-tree writer writing the same document from texts made ready beforehand.

#include "bench/LargeCompany.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "tessara/customers.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>

using namespace standin;
using boost::property_tree::ptree;

namespace {

// Customers with a job each, so that half the names are qualified, and a few vehicles, classes and items.
void OpenCompanyOfNames(std::int64_t count)
{
    EmptyCompany();
    // A count of 10,000 makes 5,000 customers and 5,000 jobs.
    for (int name = 0; name < count / 2; ++name)
    {
        const int customer = AddCustomer({.name = "Caf\xE9 & Sons " + std::to_string(name)});
        AddCustomer({.name = "Job " + std::to_string(name), .parent = customer});
    }
    for (int index = 0; index < 3; ++index)
    {
        AddVehicle({.name = "Van " + std::to_string(index)});
        AddToList(ClassRecord{.name = "Class " + std::to_string(index)});
        AddItem({.name = "Item " + std::to_string(index)});
    }
    OpenCompany();
}

// The company is built afresh for each run, before the loop, so only the call and the release of
// its text are timed.
void MileageUsers(benchmark::State& state)
{
    OpenCompanyOfNames(state.range());
    for (auto _ : state)
        LocalFree(GetUserDataForMileage(1));
}

void MileageCombined(benchmark::State& state)
{
    OpenCompanyOfNames(state.range());
    for (auto _ : state)
        LocalFree(GetMileageMorvDTData());
}

// One row of a reply; the id is kept as text so that no number is converted while the clock runs.
struct ReadyName
{
    std::string name;
    std::string id;
};

// Builds the array of rows: the empty key of each child is what makes the writer produce a JSON
// array rather than an object.
ptree ReadyList(const std::vector<ReadyName>& names)
{
    ptree list;
    for (const ReadyName& name : names)
    {
        ptree& element = list.push_back({"", ptree()})->second;
        element.push_back({"Name", ptree(name.name)});
        element.push_back({"Id", ptree(name.id)});
    }
    return list;
}

// Wraps the rows in a reply with its status. Both floors call this inside their loops, so building
// the tree is part of the time they measure. Members are written in the order they are added here.
ptree ReadyReply(const std::vector<ReadyName>& names)
{
    ptree data;
    data.push_back({"Jobs", ReadyList(names)});
    data.put("Success", "Successful");
    data.put("ErrorCode", "0");
    return data;
}

std::string Written(const ptree& tree)
{
    std::ostringstream out;
    boost::property_tree::write_json(out, tree, false);
    return out.str();
}

// The names and ids as the document holds them, made before the clock starts.
std::vector<ReadyName> ReadyNames(std::int64_t count)
{
    std::vector<ReadyName> names;
    for (int name = 0; name < count / 2; ++name)
    {
        // Customers and jobs are numbered in turn, in the order in which OpenCompanyOfNames adds
        // them: for name 3 the customer has id 7 and its job id 8.
        names.push_back({"Caf\xE9 & Sons " + std::to_string(name), std::to_string(2 * name + 1)});
        names.push_back(
            {"Caf\xE9 & Sons " + std::to_string(name) + ":Job " + std::to_string(name), std::to_string(2 * name + 2)});
    }
    return names;
}

// Opens no company: the rows come from ReadyNames alone, so the loop holds only tree building and
// writing.
void MileageUsersFloor(benchmark::State& state)
{
    const std::vector<ReadyName> names = ReadyNames(state.range());
    for (auto _ : state)
    {
        ptree document;
        document.push_back({"JobsData", ReadyReply(names)});
        benchmark::DoNotOptimize(Written(document));
    }
}

void MileageCombinedFloor(benchmark::State& state)
{
    const std::vector<ReadyName> names = ReadyNames(state.range());
    // The same three rows serve for classes, items and vehicles, matching the three records of
    // each kind that OpenCompanyOfNames adds.
    const std::vector<ReadyName> few = {{"Van 0", "1"}, {"Van 1", "2"}, {"Van 2", "3"}};
    for (auto _ : state)
    {
        ptree document;
        document.push_back({"JobsData", ReadyReply(names)});
        for (const char* key : {"ClassesData", "ItemsData", "VehiclesData"})
            document.push_back({key, ReadyReply(few)});
        ptree snapshot;
        // A dot in the path given to put steps into a child, made when absent, so these values
        // share one Snapshot object and fiscalBegin sits in a settings object within it.
        snapshot.put("Snapshot.Miles", "0.0");
        snapshot.put("Snapshot.ExpenseAmount", "0.0");
        snapshot.put("Snapshot.settings.fiscalBegin", "1");
        snapshot.put("Success", "Successful");
        snapshot.put("ErrorCode", "0");
        document.push_back({"SnapshotData", snapshot});
        benchmark::DoNotOptimize(Written(document));
    }
}

BENCHMARK(MileageUsers)->Apply(AtBothSizes);
BENCHMARK(MileageCombined)->Apply(AtBothSizes);
// The floors run only at 100,000, the one size that kFloor reads.
BENCHMARK(MileageUsersFloor)->Arg(100'000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(MileageCombinedFloor)->Arg(100'000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The worse of the two growths is reported, so a good result for one load cannot hide a bad one
// for the other.
const Figure kGrowth("mileage.growth", 1.3, [](const Results& results) {
    return std::max(GrowthOf("MileageUsers")(results), GrowthOf("MileageCombined")(results));
});
// Each load is divided by its own floor, and the larger ratio counts.
const Figure kFloor("mileage.vs_floor", 1.3, [](const Results& results) {
    return std::max(results.Seconds("MileageUsers/100000") / results.Seconds("MileageUsersFloor/100000"),
                    results.Seconds("MileageCombined/100000") / results.Seconds("MileageCombinedFloor/100000"));
});

} // namespace
