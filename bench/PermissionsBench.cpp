#include "bench/LargeCompany.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "tessara/company_controls.h"

#include <string>

namespace {

using namespace standin;

// A company of `count` names: half of them employees, whose cities are one in twenty distinct and written now in
// capitals and now not; the rest vendors and other names.
void OpenManyNames(std::int64_t count)
{
    EmptyCompany();
    for (int index = 0; index < count; ++index)
    {
        const std::string city = "Harbour Town " + std::to_string(index / 2 % (count / 20));
        std::string written = city;
        if (index % 4 == 0)
            for (char& letter : written)
                letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
        const std::string name = "Name " + std::to_string(index);
        if (index % 2 == 0)
            AddEmployee({.name = name, .city = written});
        else if (index % 3 == 0)
            AddOtherName({.name = name});
        else
            AddVendor({.name = name});
    }
    OpenCompany();
}

// The group window asks for the employees' cities and for the supervisors.
void PermissionValues(benchmark::State& state)
{
    OpenManyNames(state.range());
    std::size_t length = 0;
    for (auto _ : state)
    {
        char* cities = GetCityList();
        char* supervisors = GetSupervisorList();
        length = std::string_view(cities).size() + std::string_view(supervisors).size();
        LocalFree(cities);
        LocalFree(supervisors);
    }
    if (length == 0)
        state.SkipWithError("the lists are empty");
}

BENCHMARK(PermissionValues)->Apply(AtBothSizes);

const Figure kGrowth("permissions.values.growth", 1.3, GrowthOf("PermissionValues"));

} // namespace
