#include "bench/LargeCompany.h"
#include "standin/control/LeftNavPane.h"
#include "tessara/navigation.h"

using namespace standin;

namespace {

// Every transaction is open and falls due on the stand-in's today, so each makes one row.
void LeftPaneDueLoad(benchmark::State& state)
{
    OpenLargeCompany(state.range(), {TViewType::Bill, TViewType::Invoice});
    The<LeftNavPane>() = {};
    for (auto _ : state)
        LoadDueTxnData(0);
    OnCompanyFileClose();
    if (static_cast<std::int64_t>(The<LeftNavPane>().added.count) != state.iterations() * state.range())
        state.SkipWithError("rows are missing");
}

BENCHMARK(LeftPaneDueLoad)->Name("navigation.DueLoad")->Apply(AtBothSizes);

const Figure kGrowth("navigation.growth", 1.2, GrowthOf("navigation.DueLoad"));

} // namespace
