// The forgiveness report's request, as its export reads it from a fuzzer's bytes, over a company of one employee
// paid every four weeks in 2020. Whatever the request holds, the export answers true exactly when it hands out a
// report, and a report is one JSON document with its two lists.

#include "fuzz/PayrollRequests.h"
#include "src/foundation/Json.h"
#include "src/foundation/Text.h"
#include "standin/control/Configuration.h"
#include "standin/control/Payroll.h"
#include "tessara/payroll.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::wstring request = PayrollRequest(data, size, [](int employee) {
        standin::The<standin::Payroll>().socialSecurityNumbers[employee] = "123-45-6789";
        standin::SetSwitch("Payroll", "IsForgivenessAPIAvailable");
        standin::Script("NetworkCalls::sendCommand", 0, {"No data found"});
    });
    wchar_t* report = nullptr;
    const bool made = GetPPPForgivenessFTEDetails(request.data(), report);
    const Bstr held(report);
    Require(report != nullptr);
    const std::string text = NarrowReport(report);
    Require(made == !text.empty());
    if (made)
    {
        const auto tree = ReadJson(text);
        Require(tree.size() == 2 && tree.count("fteData") == 1 && tree.count("forgivenessData") == 1);
    }
    return 0;
}
