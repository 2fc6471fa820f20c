#include "src/trackers/loaders/MoneyBarDataLoaderFactory.h"

#include "src/trackers/batchdelete/BatchDeleteTransactionDataLoader.h"
#include "src/trackers/expense/ExpenseTrackerDataLoader.h"
#include "src/trackers/loaders/IncomeTrackerDataLoader.h"
#include "src/trackers/loaders/TimeAndCostsDataLoader.h"

#include <algorithm>
#include <new>

namespace {

template <class Loader>
AbstractMoneyBarDataLoader* Make()
{
    return new (std::nothrow) Loader();
}

struct LoaderKind
{
    int kind;
    AbstractMoneyBarDataLoader* (*make)();
};

// A tracker's loader joins with a line here.
constexpr LoaderKind kLoaderKinds[] = {
    {0, Make<AllDataLoader>},
    {1, Make<InvoiceDataLoader>},
    {3, Make<EstimateDataLoader>},
    {4, Make<SalesOrderDataLoader>},
    {5, Make<PaidDataLoader>},
    {6, Make<PurchaseOrderLoader>},
    {7, Make<BillsLoader>},
    {9, Make<PaidBillsLoader>},
    {10, Make<TimeAndCostsDataLoader>},
    {11, Make<CBDTInvoiceDataloader>},
    {12, Make<CBDTCheckDataloader>},
    {13, Make<CBDTBillDataloader>},
    {14, Make<CBDTSalesOrderDataloader>},
};

} // namespace

MoneyBarDataLoaderFactory* MoneyBarDataLoaderFactory::GetInstance()
{
    // Stateless, so nothing is lost when the library goes and takes it along.
    static MoneyBarDataLoaderFactory factory;
    return &factory;
}

AbstractMoneyBarDataLoader* MoneyBarDataLoaderFactory::CreateLoader(int kind)
{
    const auto found = std::find_if(std::begin(kLoaderKinds), std::end(kLoaderKinds),
                                    [&](const LoaderKind& loader) { return loader.kind == kind; });
    return found == std::end(kLoaderKinds) ? nullptr : found->make();
}
