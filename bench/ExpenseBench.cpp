#include "bench/LargeCompany.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "standin/control/Approvals.h"
#include "standin/control/Callbacks.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/Transactions.h"
#include "tessara/trackers.h"

#include <string>

namespace {

constexpr const char* kLoad = "RegisterForMorvAllExpenseTransactionLoadCommand";

// Purchase orders, bills and checks, with one order in ten waiting for an approval: a list that grows with the
// company, asked about every order.
// Gives the number of orders held back.
std::size_t OpenExpenses(benchmark::State& state)
{
    OpenLargeCompany(state.range(), {TViewType::PurchaseOrder, TViewType::Bill, TViewType::Check});
    auto& approvals = standin::The<standin::TransactionApprovals>();
    approvals = {.applicable = true};
    int orders = 0;
    for (const auto& [key, record] : standin::AllTransactions())
        if (key.second == TViewType::PurchaseOrder && ++orders % 10 == 0)
            approvals.pending[TViewType::PurchaseOrder].push_back(key.first);
    SubscribeToMorvExpenseTrackerRepositoryEvents();
    return approvals.pending[TViewType::PurchaseOrder].size();
}

std::size_t TakeRows()
{
    auto& pages = standin::The<standin::MoneyBar>().expenseTrackerData;
    std::size_t rows = 0;
    for (const std::string& page : pages)
        for (std::size_t at = page.find("<MorvAllTxnData>"); at != std::string::npos;
             at = page.find("<MorvAllTxnData>", at + 1))
            ++rows;
    pages.clear();
    return rows;
}

// The window asks for every row at once: each of the three lists is read to its end.
void ExpenseLoad(benchmark::State& state)
{
    const std::size_t held = OpenExpenses(state);
    std::size_t rows = 0;
    for (auto _ : state)
    {
        standin::CallBack<bool>(kLoad, "All", false, 0, "", "");
        state.PauseTiming();
        rows = TakeRows();
        state.ResumeTiming();
    }
    ReleaseTrackerLoaders(kExpenseTracker);
    if (rows != static_cast<std::size_t>(state.range()) - held)
        state.SkipWithError("rows are missing");
}

BENCHMARK(ExpenseLoad)->Apply(AtBothSizes);

const Figure kGrowth("expenses.growth", 1.3, GrowthOf("ExpenseLoad"));

} // namespace
