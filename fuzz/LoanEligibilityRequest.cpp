// The loan-eligibility request, as its export reads it from a fuzzer's bytes, over a company of one employee paid
// every four weeks in 2020. Whatever the request holds, the export never throws, a true answer comes with a report,
// and every cost in a report is an amount with two decimals, never "nan" or "inf".

#include "fuzz/PayrollRequests.h"
#include "src/foundation/Json.h"
#include "src/foundation/Text.h"
#include "tessara/payroll.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::wstring request = PayrollRequest(data, size, [](int) {});
    const Bstr given(SysAllocStringLen(request.data(), static_cast<UINT>(request.size())));
    wchar_t* report = nullptr;
    const bool made = GetLoanEligibilityDetails(given.Get(), report);
    const Bstr held(report);
    const std::string text = NarrowReport(report);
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
