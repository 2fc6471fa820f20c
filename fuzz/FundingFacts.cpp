// The names of the facts for funding, as the remote configuration lists them and the funding facts export reads them
// from a fuzzer's bytes: the first byte's share of the rest lists the miscellaneous facts, the rest the sales facts.
// Whatever the lists hold, a true answer comes with one JSON document of the facts, and a false one with none.

#include "fuzz/Log.h"
#include "fuzz/Require.h"
#include "src/foundation/Json.h"
#include "src/foundation/Text.h"
#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"
#include "standin/control/Facts.h"
#include "tessara/payroll.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool started = (standin::StopJournalling(), true);
    Require(started);
    ForgetTheLog();
    standin::The<standin::FactsEngine>().facts = {{"A", "1"}, {"X.Y", "deep"}};
    const auto [misc, sales] = TwoTextsOf(data, size);
    standin::SetRemoteValue("MorvCapital", "MiscFactsForFunding", std::string(misc));
    standin::SetRemoteValue("MorvCapital", "SalesFactsForFunding", std::string(sales));

    wchar_t* facts = reinterpret_cast<wchar_t*>(1);
    const bool made = GetFactsForFundingSupport(facts);
    Require(made == (facts != nullptr));
    if (facts)
    {
        const Bstr held(facts);
        const auto tree = ReadJson(ToNarrow(facts));
        Require(tree.get<std::string>("result.status") == "1" && tree.count("companyFacts") == 1);
    }
    return 0;
}
