#include "bench/LargeCompany.h"

#include "platform/host/FeatureServicesLib/SOFulfillWksDM.h"
#include "standin/control/Calls.h"
#include "standin/control/Capture.h"
#include "standin/control/Company.h"
#include "standin/control/Database.h"
#include "standin/control/Forms1099.h"
#include "standin/control/Fulfilment.h"
#include "standin/control/InterCompany.h"
#include "standin/control/Inventory.h"
#include "standin/control/ListStore.h"
#include "standin/control/Lists.h"
#include "standin/control/PaymentCentre.h"
#include "standin/control/Payroll.h"
#include "standin/control/SetUpTasks.h"
#include "standin/control/ToDoCenter.h"
#include "standin/control/Transactions.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

#include <algorithm>

using namespace standin;

void EmptyCompany()
{
    StopJournalling();
    CloseCompany();
    ClearTransactions();
    ClearLists();
    ClearInventory();
    ClearFulfilment();
    ClearInterCompany();
    The<Forms1099>() = Forms1099();
    The<Payroll>() = Payroll();
    The<PaymentCentre>().rows.clear();
    The<PaymentCentre>().byCustomer.clear();
    The<Ageing>() = Ageing();
    The<SetUpTasks>() = SetUpTasks();
    The<ToDoCenter>() = ToDoCenter();
    ForgetCaptureIndexes();
    SOFW::Worksheet::DeleteInstance();
    SOFW::DataSource::Destroy();
    // The rows that the host's engines deleted from the database stay with it as free pages until it is compacted.
    TheDatabase().Run("VACUUM");
}

void OpenLargeCompany(std::int64_t count, std::initializer_list<TViewType> types)
{
    EmptyCompany();
    const int receivable = AddAccount({.name = "Accounts Receivable"});
    const int payable = AddAccount({.name = "Accounts Payable"});
    std::vector<int> customers, vendors;
    for (int name = 0; name < count / 40; ++name)
    {
        customers.push_back(AddCustomer({.name = "Caf\xE9 & Sons " + std::to_string(name), .phone = "555-0100"}));
        vendors.push_back(AddVendor({.name = "Timber Supply " + std::to_string(name), .phone = "555-0199"}));
    }
    for (int index = 0; index < count; ++index)
    {
        const TViewType type = types.begin()[index % types.size()];
        const bool isPurchase = type == TViewType::Bill || type == TViewType::PurchaseOrder || type == TViewType::Check;
        AddTransaction({.type = type,
                        .date = {2024, 3, 1 + index % 14},
                        .dueDate = {2024, 3, 15},
                        .number = std::to_string(1000 + index),
                        .name = (isPurchase ? vendors : customers)[index % customers.size()],
                        .account = isPurchase ? payable : receivable,
                        .amount = BalType::FromCents(1000 + index % 9973 * 37)});
    }
    OpenCompany();
}

// Each list's generation is drawn from one counter, and emptying the lists makes new ones: the greatest moves whenever
// any list changes.
CompanyMark MarkCompany()
{
    std::uint64_t lists = 0;
    for (short type = 0; type < ListStore::kListTypes; ++type)
        lists = std::max(lists, ListStore::Of(static_cast<EdListTypeType>(type)).Generation());
    return {TransactionsGeneration(), lists};
}

void AtBothSizes(benchmark::internal::Benchmark* benchmark)
{
    // A repetition at the larger size is a load or two, so one that other work on the machine slowed is not made up
    // within it: more repetitions than the default give the fastest of them a fairer chance of a quiet moment.
    benchmark->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Repetitions(5);
}

Figure::Formula GrowthOf(std::string benchmark)
{
    return [benchmark](const Results& results) {
        return results.Seconds(benchmark + "/100000") / (10 * results.Seconds(benchmark + "/10000"));
    };
}
