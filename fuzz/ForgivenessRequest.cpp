// The forgiveness report's request, as its export reads it from a fuzzer's bytes, over a company of one employee
// paid weekly in 2020. Whatever the request holds, the export answers true exactly when it hands out a report, and a
// report is one JSON document with its two lists.

#include "src/foundation/Json.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Lists.h"
#include "standin/control/Log.h"
#include "standin/control/Payroll.h"
#include "standin/control/Transactions.h"
#include "tessara/payroll.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void FreshCompany()
{
    static const bool opened = [] {
        standin::StopJournalling();
        const int hourly = standin::AddPayItem({.name = "Hourly", .itemType = 1});
        const int tax = standin::AddPayItem({.name = "Unemployment", .itemType = 8});
        const int ada = standin::AddEmployee({.name = "Ada Byron", .firstName = "Ada", .lastName = "Byron"});
        standin::The<standin::Payroll>().socialSecurityNumbers[ada] = "123-45-6789";
        for (DateType32 friday(2020, 1, 3); friday.GetFullYear() == 2020; friday = DateAdd(friday, 28))
        {
            TransactionRecord check{.type = TViewType::Paycheck, .date = friday, .name = ada};
            check.payPeriodStart = DateSub(friday, 6);
            check.payPeriodEnd = friday;
            check.lines.push_back({.payItem = hourly, .amount = BalType::FromCents(80000)});
            check.lines.back().seconds = BalType::FromCents(40 * 3600 * 100);
            check.lines.push_back({.payItem = tax, .amount = BalType::FromCents(480)});
            standin::AddTransaction(std::move(check));
        }
        standin::SetSwitch("Payroll", "IsForgivenessAPIAvailable");
        standin::Script("NetworkCalls::sendCommand", 0, {"No data found"});
        standin::OpenCompany();
        return true;
    }();
    Require(opened);
    standin::The<standin::Log>().lines.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FreshCompany();
    std::wstring request;
    for (std::size_t index = 0; index < size; ++index)
        request += static_cast<wchar_t>(data[index]);
    wchar_t* report = nullptr;
    const bool made = GetPPPForgivenessFTEDetails(request.data(), report);
    Require(report != nullptr);
    std::string text;
    for (const wchar_t* at = report; *at; ++at)
        text += static_cast<char>(*at);
    SysFreeString(report);
    Require(made == !text.empty());
    if (made)
    {
        const auto tree = ReadJson(text);
        Require(tree.size() == 2 && tree.count("fteData") == 1 && tree.count("forgivenessData") == 1);
    }
    return 0;
}
