// The payroll service's answer on the state taxes that the company paid, as the forgiveness report reads it from a
// fuzzer's bytes, over a company of one employee paid every four weeks in 2020. Whatever the service answers, the
// report is made, with its two lists, and the taxes paid in each period are an amount with two decimals.

#include "fuzz/PayrollRequests.h"
#include "src/foundation/Json.h"
#include "src/foundation/Text.h"
#include "standin/control/Configuration.h"
#include "standin/control/Payroll.h"
#include "tessara/payroll.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OpenedWithEmptyLog([](int employee) {
        standin::The<standin::Payroll>().socialSecurityNumbers[employee] = "123-45-6789";
        standin::SetSwitch("Payroll", "IsForgivenessAPIAvailable");
    });
    standin::Script("NetworkCalls::sendCommand", 0, {TextOf(data, size)});
    std::wstring request = LR"({"fteData":[{"periodStartDate":"01/01/2020","periodEndDate":"12/31/2020"}],)"
                           LR"("forgivenessData":[{"periodStartDate":"04/01/2020","periodEndDate":"06/30/2020"}]})";
    wchar_t* report = nullptr;
    const bool made = GetPPPForgivenessFTEDetails(request.data(), report);
    const Bstr held(report);
    const std::string text = NarrowReport(report);
    Require(made && !text.empty());
    const auto tree = ReadJson(text);
    Require(tree.size() == 2 && tree.count("fteData") == 1);
    for (const auto& [unused, period] : tree.get_child("forgivenessData"))
        Require(IsAmount(period.get<std::string>("companyData.totalPaidTaxes")));
    return 0;
}
