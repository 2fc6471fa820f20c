/*
 * Times two calls of the capture bridge: the one that lists a company's names for the window, and
 * the one that matches a batch of receipts to bills. The companies are made through Prepared and
 * kept under a key, so that repetitions at one size share a company, while another key empties it
 * and builds anew. The first call is also measured against a floor that builds a like reply with
 * Boost alone. The figures at the end of each part compare the times.
 */
#include "bench/LargeCompany.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tessara/capture.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace {

using boost::property_tree::ptree;

// Whether the company is the one that a benchmark made last, so that its repetitions make it only once.
KeptCompany& Kept()
{
    static KeptCompany kept;
    return kept;
}

// True means that the company can be used as it stands. On false it has just been emptied, and the
// caller must fill it, open it and then call Keep with the same key, for the next repetition to
// find it.
bool Prepared(const std::string& company)
{
    if (Kept().Holds(company))
        return true;
    EmptyCompany();
    return false;
}

// Half the names are vendors, a quarter jobs (a hundred under each customer) and a quarter accounts of the four kinds
// that the window lists apart.
void OpenNamedCompany(std::int64_t names)
{
    if (Prepared("names " + std::to_string(names)))
        return;
    // The byte E9 is not ASCII, so the names exercise the conversion of text too. The space after
    // it matters: a hex digit there would be read as part of the escape.
    for (std::int64_t index = 0; index < names / 2; ++index)
        standin::AddVendor({.name = "Caf\xE9 Supply " + std::to_string(index)});
    int customer = 0;
    for (std::int64_t index = 0; index < names / 4; ++index)
    {
        // A customer is made just before its first job, because the jobs need its id as their
        // parent. Of 100,000 names, 25,000 are jobs, under 250 customers.
        if (index % 100 == 0)
            customer = standin::AddCustomer({.name = "Client " + std::to_string(index / 100)});
        standin::AddCustomer({.name = "Job " + std::to_string(index), .parent = customer});
    }
    // The order matters to the floor below, which picks its accounts of one kind by their place in
    // this cycle of four.
    constexpr AccntTypeType kTypes[] = {AccntTypeType::Bank, AccntTypeType::CreditCard, AccntTypeType::Expense,
                                        AccntTypeType::AccountsPayable};
    for (std::int64_t index = 0; index < names / 4; ++index)
        standin::AddAccount({.name = "Account " + std::to_string(index), .type = kTypes[index % 4]});
    standin::OpenCompany();
    Kept().Keep("names " + std::to_string(names));
}

void CaptureInitData(benchmark::State& state)
{
    OpenNamedCompany(state.range());
    std::size_t length = 0;
    for (auto _ : state)
    {
        char* reply = SNSGetInitData();
        // The reply is the caller's to free, so its length is taken first.
        length = std::strlen(reply);
        LocalFree(reply);
    }
    state.counters["bytes"] = static_cast<double>(length);
}

// What no bridge can do without: the same reply built from texts in hand and written by Boost's writer.
void CaptureInitDataFloor(benchmark::State& state)
{
    struct Entry
    {
        std::string name, id;
    };
    // The texts are made ahead of the timed loop, so that the floor pays for the tree and the
    // writing but not for putting names together. The ids are plain row numbers, not those of a
    // company.
    const std::int64_t names = state.range();
    std::vector<Entry> vendors, jobs, accounts;
    for (std::int64_t index = 0; index < names / 2; ++index)
        vendors.push_back({"Caf\xE9 Supply " + std::to_string(index), std::to_string(index + 1)});
    for (std::int64_t index = 0; index < names / 4; ++index)
        jobs.push_back(
            {"Client " + std::to_string(index / 100) + ":Job " + std::to_string(index), std::to_string(index + 1)});
    for (std::int64_t index = 0; index < names / 4; ++index)
        accounts.push_back({"Account " + std::to_string(index), std::to_string(index + 1)});
    // Takes every so many entries from an offset on: 4 and 3 give entries 3, 7, 11 and so on, the
    // places of the accounts payable in the cycle above, while 1 and 0 give the whole list.
    const auto putList = [](ptree& reply, const char* wrapper, const char* key, const std::vector<Entry>& entries,
                            std::size_t every, std::size_t offset) {
        // push_back adds the key as it is, without splitting it at dots or looking for one already
        // there, and gives the place of the new child, which is then filled where it stands.
        ptree& inner = reply.push_back({wrapper, ptree()})->second;
        ptree& list = inner.push_back({key, ptree()})->second;
        for (std::size_t index = offset; index < entries.size(); index += every)
        {
            // Children with empty keys are what makes write_json write an array. A list with no
            // entries would come out as an empty string instead.
            ptree& entry = list.push_back({"", ptree()})->second;
            entry.push_back({"Name", ptree(entries[index].name)});
            entry.push_back({"Id", ptree(entries[index].id)});
        }
        inner.push_back({"Success", ptree("Successful")});
        inner.push_back({"ErrorCode", ptree("0")});
    };
    std::size_t length = 0;
    for (auto _ : state)
    {
        ptree reply;
        putList(reply, "VendorsData", "Vendors", vendors, 1, 0);
        putList(reply, "JobsData", "Jobs", jobs, 1, 0);
        putList(reply, "BankAccountsData", "BanksAccounts", accounts, 4, 0);
        putList(reply, "CreditCardsAccountsData", "CreditCardAccounts", accounts, 4, 1);
        putList(reply, "ChartOfAccountsData", "ChartOfAccounts", accounts, 1, 0);
        putList(reply, "AccountsPayableData", "AccountsPayable", accounts, 4, 3);
        std::ostringstream out;
        // The false leaves out the indentation and line breaks.
        boost::property_tree::write_json(out, reply, false);
        length = out.str().size();
    }
    state.counters["bytes"] = static_cast<double>(length);
}

BENCHMARK(CaptureInitData)->Apply(AtBothSizes);
BENCHMARK(CaptureInitDataFloor)->Apply(AtBothSizes);

const Figure kInitGrowth("capture.initdata.growth", 1.3, GrowthOf("CaptureInitData"));
const Figure kInitFloor("capture.initdata.vs_floor", 1.3, [](const Results& results) {
    return results.Seconds("CaptureInitData/100000") / results.Seconds("CaptureInitDataFloor/100000");
});

// A batch of receipts against a company of a thousand vendors' ten thousand bills; each receipt matches one bill.
void CaptureBatch(benchmark::State& state)
{
    constexpr int kVendors = 1000, kBills = 10'000;
    if (!Prepared("bills"))
    {
        const int payable = standin::AddAccount({.name = "Accounts Payable", .type = AccntTypeType::AccountsPayable});
        standin::AddAccount({.name = "Checking", .type = AccntTypeType::Bank});
        standin::AddAccount({.name = "Supplies", .type = AccntTypeType::Expense});
        std::vector<int> vendors;
        for (int index = 0; index < kVendors; ++index)
            vendors.push_back(standin::AddVendor({.name = "Timber Supply " + std::to_string(index)}));
        // The amounts run from 1,000 to 10,999 cents without a repeat, which is what lets a
        // receipt match a single bill.
        for (int index = 0; index < kBills; ++index)
            standin::AddTransaction({.type = TViewType::Bill,
                                     .date = {2024, 3, 1 + index % 28},
                                     .number = std::to_string(index),
                                     .name = vendors[index % kVendors],
                                     .account = payable,
                                     .amount = BalType::FromCents(1000 + index)});
        standin::OpenCompany();
        Kept().Keep("bills");
    }
    // Looked up by name, since the ids that AddAccount gave are at hand only in the run that built
    // the company.
    const int bank = standin::FindInList(EdListTypeType::Accounts, "Checking");
    const int supplies = standin::FindInList(EdListTypeType::Accounts, "Supplies");

    std::string request = "{\"RecieptsList\":[";
    for (std::int64_t index = 0; index < state.range(); ++index)
    {
        // Repeats the sums that made the bill. Bill 2345 belongs to Timber Supply 345, is dated
        // March 22 and comes to 3,345 cents, so its receipt asks for 33 dollars and 45 cents. The
        // two places must change together, or the receipts stop matching.
        const int bill = static_cast<int>(index % kBills);
        request += (index ? "," : "") + std::string("{\"Vendors\":{\"Name\":\"Timber Supply ") +
                   std::to_string(bill % kVendors) +
                   "\"},\"Date\":{\"Year\":2024,\"Month\":3,\"Day\":" + std::to_string(1 + bill % 28) +
                   "},\"Amount\":{\"AmntCents\":" + std::to_string((1000 + bill) % 100) +
                   ",\"AmntDollar\":" + std::to_string((1000 + bill) / 100) +
                   "},\"BanksAccounts\":{\"Id\":" + std::to_string(bank) +
                   "},\"ChartOfAccounts\":{\"Id\":" + std::to_string(supplies) +
                   "},\"Jobs\":{\"Id\":-1},\"Classes\":{\"Id\":-1},\"RefNum\":\"R\",\"TxnType\":0,\"DocId\":\"D" +
                   std::to_string(index) + "\"}";
    }
    request += "]}";
    std::size_t length = 0;
    for (auto _ : state)
    {
        char* reply = SNSGetMatchingTxnsForBatch(request.data());
        length = std::strlen(reply);
        LocalFree(reply);
    }
    // A rough check that the reply is whole: 1,000 receipts must give at least 100,000 bytes.
    if (length < static_cast<std::size_t>(state.range()) * 100)
        state.SkipWithError("receipts are missing from the reply");
}

BENCHMARK(CaptureBatch)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The bills stay the same at both sizes and only the batch grows, so the smaller time is
// multiplied by ten. If 1,000 receipts take 20 ms and 10,000 take 220, the figure is 1.1.
const Figure kBatchGrowth("capture.batch.growth", 1.3, [](const Results& results) {
    return results.Seconds("CaptureBatch/10000") / (10 * results.Seconds("CaptureBatch/1000"));
});

} // namespace
