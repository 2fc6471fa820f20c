// The 1099 wizard's loads and saves over a company of as many accounts as vendors, at 10,000 and at 100,000 of each:
// every load and save of the wizard's five lists once. The time per account and vendor should not grow with the
// company.

#include "bench/LargeCompany.h"
#include "platform/interop/Morv1099.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Forms1099.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "standin/control/Wizard1099.h"
#include "tessara/payroll.h"

using namespace standin;

namespace {

constexpr int kBoxes = 8;

// The size of the company built last, and the company as it stood when its last round ended; a round's saves leave it
// as it was, whatever its marks say.
std::int64_t g_opened = 0;
CompanyMark g_mark;

// Accounts under a parent for every hundred, a box for every other one; vendors, a third of them marked for 1099.
void Open1099Company(std::int64_t count)
{
    if (g_opened == count && g_mark == MarkCompany())
        return;
    EmptyCompany();
    SetPref("UseANumbers", true);
    std::vector<std::set<int>> boxes(kBoxes);
    int parent = 0;
    for (int index = 0; index < count; ++index)
    {
        if (index % 100 == 0)
            parent = 0;
        const int account = AddAccount({.name = "Account " + std::to_string(index),
                                        .parent = parent,
                                        .type = index % 5 == 0 ? AccntTypeType::Bank : AccntTypeType::Expense,
                                        .number = std::to_string(10000 + index)});
        if (index % 100 == 0)
            parent = account;
        if (index % 2 == 1)
            boxes[index % kBoxes].insert(account);
        AddVendor({.name = "Vendor " + std::to_string(index),
                   .address = "1 Main St\nMadison",
                   .taxId = "12-3456789",
                   .is1099 = index % 3 == 0});
    }
    for (int box = 0; box < kBoxes; ++box)
        AddCategory1099({.box = "Box " + std::to_string(box + 1),
                         .threshold = BalType::FromCents(60000),
                         .accounts = std::move(boxes[box])});
    OpenCompany();
    SubscribeToMorv1099RepositoryEvents();
    g_opened = count;
}

template <class Collection>
std::shared_ptr<Managed1099Items> Call(const char* registration, std::shared_ptr<Managed1099Items> items = nullptr)
{
    if (!items)
        items = std::make_shared<Managed1099Items>();
    Collection collection(items);
    CallBack(registration, &collection);
    return items;
}

void LoadAndSave1099(benchmark::State& state)
{
    Open1099Company(state.range());
    std::size_t items = 0;
    for (auto _ : state)
    {
        const auto vendors = Call<MorvVendorCollection>("RegisterForMorvVendorLoadCommand");
        const auto vendors1099 = Call<Morv1099VendorCollection>("RegisterForMorv1099VendorLoadCommand");
        const auto accounts = Call<Morv1099AccountCollection>("RegisterForMorv1099AccountLoadCommand");
        const auto all = Call<MorvAccountCollection>("RegisterForMorvAccountLoadCommand");
        const auto thresholds = Call<Morv1099ThresholdCollection>("RegisterForMorv1099ThresholdLoadCommand");
        Call<MorvVendorCollection>("RegisterForMorvVendorUpdateCommand", vendors);
        Call<Morv1099VendorCollection>("RegisterForMorv1099VendorUpdateCommand", vendors1099);
        Call<Morv1099AccountCollection>("RegisterForMorv1099AccountUpdateCommand", accounts);
        Call<MorvAccountCollection>("RegisterForMorvAccountUpdateCommand", all);
        Call<Morv1099ThresholdCollection>("RegisterForMorv1099ThresholdUpdateCommand", thresholds);
        items = vendors->items.size() + vendors1099->items.size() + accounts->items.size() + all->items.size();
    }
    g_mark = MarkCompany();
    if (items == 0)
        state.SkipWithError("nothing loaded");
}

BENCHMARK(LoadAndSave1099)->Apply(AtBothSizes);

const Figure kGrowth("1099.growth", 1.3, GrowthOf("LoadAndSave1099"));

} // namespace
