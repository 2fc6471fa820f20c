// The loan-eligibility request, as its export reads it from a fuzzer's bytes, over a company of one employee paid
// every four weeks in 2020. Whatever the request holds, the export never throws, a true answer comes with a report,
// and every cost in a report is an amount with two decimals, never "nan" or "inf".

#include "platform/windows/Bstr.h"
#include "src/foundation/Json.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Log.h"
#include "standin/control/Transactions.h"
#include "tessara/payroll.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

// Digits, one point and two decimals, perhaps after a minus sign: never "nan" or "inf".
bool IsAmount(const std::string& text)
{
    const std::size_t point = text.find('.');
    if (point == std::string::npos || text.size() - point != 3)
        return false;
    for (std::size_t index = 0; index < text.size(); ++index)
        if (index != point && !(index == 0 && text[0] == '-') && !std::isdigit(static_cast<unsigned char>(text[index])))
            return false;
    return true;
}

void FreshCompany()
{
    static const bool opened = [] {
        standin::StopJournalling();
        const int hourly = standin::AddPayItem({.name = "Hourly", .itemType = 1});
        const int tax = standin::AddPayItem({.name = "Unemployment", .itemType = 8});
        const int ada = standin::AddEmployee({.name = "Ada Byron", .firstName = "Ada", .lastName = "Byron"});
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
    BSTR given = SysAllocStringLen(request.data(), static_cast<UINT>(request.size()));
    wchar_t* report = nullptr;
    const bool made = GetLoanEligibilityDetails(given, report);
    SysFreeString(given);
    std::string text;
    for (const wchar_t* at = report; at && *at; ++at)
        text += static_cast<char>(*at);
    SysFreeString(report);
    Require(!made || !text.empty());
    if (!text.empty())
    {
        const auto tree = ReadJson(text);
        const auto& period = tree.get_child("paycheckProtectionData.averageMonthlyCostData");
        for (const char* key : {"totalPayrollCost", "averageMonthlyPayrollCost"})
            Require(IsAmount(period.get<std::string>(key)));
        for (const auto& [unused, employee] : period.get_child("employeeData"))
            Require(IsAmount(employee.get<std::string>("payrollCost")));
    }
    return 0;
}
