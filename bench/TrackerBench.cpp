#include "bench/LargeCompany.h"
#include "src/trackers/loaders/MoneyBarDataLoaderFactory.h"
#include "src/trackers/loaders/TimeAndCostsDataLoader.h"

#include <memory>
#include <string>

namespace {

// The income tracker's own views of open invoices, paid transactions and unbilled time, each read to its end.
constexpr int kIncomeKinds[] = {1, 5, 10};

std::size_t CountRows(std::string_view xml)
{
    std::size_t rows = 0;
    for (std::size_t at = xml.find("<MorvAllTxnData>"); at != std::string::npos;
         at = xml.find("<MorvAllTxnData>", at + 1))
        ++rows;
    return rows;
}

void TrackerLoad(benchmark::State& state)
{
    OpenLargeCompany(state.range(), {TViewType::Invoice, TViewType::SalesReceipt});
    std::size_t rows = 0;
    for (auto _ : state)
    {
        rows = 0;
        for (const int kind : kIncomeKinds)
        {
            std::unique_ptr<AbstractMoneyBarDataLoader> loader(
                MoneyBarDataLoaderFactory::GetInstance()->CreateLoader(kind));
            loader->SetLimitRows(false);
            loader->FetchTransaction(0);
            const Util::TString xml = loader->GetRowsXml();
            state.PauseTiming();
            rows += CountRows(xml);
            state.ResumeTiming();
        }
    }
    ReleaseTimeAndCostsView();
    if (rows != static_cast<std::size_t>(state.range()))
        state.SkipWithError("rows are missing");
}

BENCHMARK(TrackerLoad)->Apply(AtBothSizes);

const Figure kGrowth("tracker.growth", 1.3, GrowthOf("TrackerLoad"));

} // namespace
