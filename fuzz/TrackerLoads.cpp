// Any type name and page size from the income tracker's window: loading page after page always comes to an end,
// within a load for each of the company's transactions and one more, and leaves nothing behind.
//
// The input is the type name, then a byte whose low bit asks for limited pages, then the page size's four bytes.

#include "fuzz/Require.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Ledger.h"
#include "standin/control/Lists.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/Transactions.h"
#include "tessara/trackers.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr const char* kLoad = "RegisterForMorvAllIncomeTransactionLoadCommand";

// Two customers' invoices, estimates, sales orders and payments.
std::size_t OpenTheTracker()
{
    standin::StopJournalling();
    const int ada = standin::AddCustomer({.name = "Ada"});
    const int bo = standin::AddCustomer({.name = "Bo"});
    std::size_t transactions = 0;
    for (const TViewType type :
         {TViewType::Invoice, TViewType::Estimate, TViewType::SalesOrder, TViewType::ReceivePayment})
        for (const int name : {ada, bo, ada})
        {
            standin::AddTransaction({.type = type,
                                     .date = {2024, 3, static_cast<short>(1 + transactions)},
                                     .name = name,
                                     .amount = BalType::FromCents(1000)});
            ++transactions;
        }
    standin::OpenCompany();
    SubscribeToMorvMoneyBarRepositoryEvents();
    Require(LaunchMoneyBarForm(nullptr, 0, 0, 900, 600) != nullptr);
    return transactions;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::size_t transactions = OpenTheTracker();
    FuzzedDataProvider input(data, size);
    const int pageSize = input.ConsumeIntegral<int>();
    const bool limited = input.ConsumeIntegral<std::uint8_t>() & 1;
    const std::string typeName = input.ConsumeRemainingBytesAsString().c_str();

    std::size_t loads = 0;
    while (standin::CallBack<bool>(kLoad, typeName, limited, pageSize, "", ""))
        Require(++loads <= transactions);
    standin::The<standin::MoneyBar>().moneyBarData.clear();
    Require(standin::Audit().empty());
    return 0;
}
