// The capture window's requests, as each JSON export reads them from a fuzzer's bytes: the first byte picks the export,
// the rest is the request. Whatever it holds, the reply is one JSON document with a status pair, at its top or in its
// one member.

#include "fuzz/Require.h"
#include "platform/windows/Heaps.h"
#include "src/foundation/Json.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Documents.h"
#include "standin/control/Lists.h"
#include "standin/control/Log.h"
#include "standin/control/Transactions.h"
#include "tessara/capture.h"

#include <cstdint>
#include <string>

namespace {

constexpr char* (*kExports[])(char*) = {
    SNSAddDoc,
    SNSAttachDocToTxn,
    SNSCreateNewTxn,
    SNSOpenTxn,
    SNSLaunchPrefilledEnterBillsWindow,
    SNSGetMatchingTxns,
    SNSGetMatchingTxnsForBatch,
    SNSGetBatchDataForDocuments,
};

bool HasStatus(const boost::property_tree::ptree& tree)
{
    return tree.count("Success") == 1;
}

// A vendor, the accounts a receipt names, and one bill of it, as every run starts.
void FreshCompany()
{
    static const bool opened = [] {
        standin::StopJournalling();
        standin::AddAccount({.name = "Checking", .type = AccntTypeType::Bank});
        standin::AddAccount({.name = "Supplies", .type = AccntTypeType::Expense});
        standin::AddVendor({.name = "Caf\xE9"});
        standin::OpenCompany();
        return true;
    }();
    Require(opened);
    standin::ClearTransactions();
    standin::The<standin::DocumentStore>() = {};
    standin::The<standin::Log>().lines.clear();
    standin::AddTransaction(
        {.type = TViewType::Bill, .date = {2024, 3, 12}, .name = 1, .account = 1, .amount = BalType::FromCents(4250)});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    FreshCompany();
    std::string request = TextOf(data + 1, size - 1);
    char* reply = kExports[data[0] % std::size(kExports)](request.data());
    Require(reply != nullptr);
    const std::string text = reply;
    LocalFree(reply);
    Require(!text.empty() && text.find('\n') == text.size() - 1);
    const auto tree = ReadJson(text);
    Require(HasStatus(tree) || (tree.size() == 1 && HasStatus(tree.front().second)));
    return 0;
}
