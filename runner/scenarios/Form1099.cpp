// The 1099 wizard: it loads the company's vendors, accounts and box thresholds, the user maps two accounts to boxes
// and raises a threshold, the wizard saves; then a vendor is changed in the host while the wizard runs.

#include "runner/Scenario.h"
#include "standin/control/Company.h"
#include "standin/control/Forms1099.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Windows.h"
#include "standin/control/Wizard1099.h"
#include "tessara/payroll.h"

#include <cstdio>

using namespace runner;
using namespace standin;

namespace {

constexpr const char* kRents = "Box 1: Rents";
constexpr const char* kNonemployee = "Box 7: Nonemployee Compensation";

// The record numbers that AddTheCompany hands to Play1099, which uses them to find the same
// accounts and vendor in the wizard's lists and in the host.
struct Company
{
    int rent = 0;
    int labour = 0;
    int acme = 0;
};

Company AddTheCompany()
{
    SetPref("UseANumbers", true);
    Company company;
    // The parent account is added first because Office Rent needs its record number.
    const int expenses = AddAccount({.name = "Property", .type = AccntTypeType::Expense, .number = "6500"});
    company.rent =
        AddAccount({.name = "Office Rent", .parent = expenses, .type = AccntTypeType::Expense, .number = "6510"});
    company.labour = AddAccount({.name = "Subcontractors", .type = AccntTypeType::CostOfGoodsSold, .number = "5100"});
    // The order counts: Play1099 expects box 1 at index 0 and box 7 at index 1, in the categories
    // and in the wizard's thresholds. Both start at 600.00.
    AddCategory1099({.box = kRents, .threshold = BalType::FromCents(60000), .trailing = 1});
    AddCategory1099({.box = kNonemployee, .threshold = BalType::FromCents(60000), .trailing = 7});
    company.acme = AddVendor({.name = "Acme Joinery",
                              .companyName = "Acme Joinery Ltd",
                              .address = "4 Mill Lane\nHarbour Town",
                              .taxId = "12-3456789",
                              .is1099 = true});
    // This vendor is not marked as a 1099 vendor and is not among the paid ones, so the wizard's
    // two vendor lists have a reason to differ.
    AddVendor({.name = "Harbour Paints"});
    The<Forms1099>().paidVendors = {company.acme};
    return company;
}

// Wraps the items in the collection type that the command expects and passes its address. The
// wrapper lives only for the call; what a load puts into the items stays with the caller, who
// holds them through the shared pointer.
template <class Collection>
void Call(const char* registration, const std::shared_ptr<Managed1099Items>& items)
{
    Collection collection(items);
    CallBack(registration, &collection);
}

// The record number always comes first, followed by the fields in the order given, so the headings
// passed to PrintTable need one more entry than the fields.
std::vector<Texts> Rows(const std::shared_ptr<Managed1099Items>& items, const std::vector<const char*>& fields)
{
    std::vector<Texts> rows;
    for (const auto& item : items->items)
    {
        Texts row{std::to_string(item->recNum)};
        for (const char* field : fields)
            row.push_back(Text(*item, field));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string Amount(double amount)
{
    char text[32];
    // The size limit keeps the text within the buffer, and two decimals are always written: 650
    // becomes "650.00".
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

void ShowThresholds(const std::shared_ptr<Managed1099Items>& thresholds)
{
    std::vector<Texts> rows;
    // The threshold is read as a number, not as a text, so it cannot go through Rows and is
    // formatted here.
    for (const auto& item : thresholds->items)
        rows.push_back({Text(*item, "Box"), Amount(Number(*item, "Threshold"))});
    PrintTable({"Box", "Threshold"}, rows);
}

void Play1099()
{
    const Company company = AddTheCompany();
    auto& wizard = The<Wizard1099>();
    Require(BRIDGE(LaunchMorv1099Wizard)(MainWindow(), 0, 0, 900, 640) != nullptr, "the 1099 wizard");
    // The subscription is what lets the change to the vendor near the end reach the wizard without
    // another load.
    BRIDGE(SubscribeToMorv1099RepositoryEvents)();

    Call<MorvVendorCollection>("RegisterForMorvVendorLoadCommand", wizard.vendors);
    Call<Morv1099VendorCollection>("RegisterForMorv1099VendorLoadCommand", wizard.vendors1099);
    Say("The wizard lists the vendors, and the 1099 vendors with their tax details:");
    PrintTable({"Record", "Vendor"}, Rows(wizard.vendors, {"Name"}));
    PrintTable({"Record", "Vendor", "Tax id", "Address"}, Rows(wizard.vendors1099, {"Name", "TaxID", "Address1"}));

    Call<Morv1099AccountCollection>("RegisterForMorv1099AccountLoadCommand", wizard.accounts1099);
    Call<Morv1099ThresholdCollection>("RegisterForMorv1099ThresholdLoadCommand", wizard.thresholds);
    Say("No account is in a box yet:");
    PrintTable({"Record", "Account", "Box"}, Rows(wizard.accounts1099, {"DisplayName", "Box"}));
    ShowThresholds(wizard.thresholds);

    // Both accounts are picked by record number: rent gets box 1 and labour, the only other one
    // let through, gets box 7. Any other account keeps its box. The item holds wide text, hence
    // the conversion.
    for (const auto& item : wizard.accounts1099->items)
        if (item->recNum == company.rent || item->recNum == company.labour)
            item->texts["Box"] = WideFromAnsi(item->recNum == company.rent ? kRents : kNonemployee);
    // This changes only the wizard's own item; the host's categories are expected to follow once
    // the two update commands below have run.
    wizard.thresholds->items[1]->numbers["Threshold"] = 650.0;
    Call<Morv1099AccountCollection>("RegisterForMorv1099AccountUpdateCommand", wizard.accounts1099);
    Call<Morv1099ThresholdCollection>("RegisterForMorv1099ThresholdUpdateCommand", wizard.thresholds);
    const auto& categories = The<Forms1099>().categories;
    // The size is tested before the categories are indexed. Comparing whole sets means that a box
    // holding an extra account fails as well as one missing its own.
    Require(categories.size() == 2 && categories[0].accounts == std::set<int>{company.rent} &&
                categories[1].accounts == std::set<int>{company.labour},
            "office rent in box 1 and subcontractors in box 7");
    // The wizard holds the threshold as 650.0 and the host as money, so the expected value is
    // given in cents, 65000.
    Require(categories[1].threshold == BalType::FromCents(65000), "box 7's threshold at 650.00");

    // The lists are emptied before they are loaded again, so the tables below show what the host
    // returns and not the edits left in the wizard's items.
    wizard.accounts1099->Clear();
    wizard.thresholds->Clear();
    Call<Morv1099AccountCollection>("RegisterForMorv1099AccountLoadCommand", wizard.accounts1099);
    Call<Morv1099ThresholdCollection>("RegisterForMorv1099ThresholdLoadCommand", wizard.thresholds);
    Say("After the save the wizard reads the boxes back:");
    PrintTable({"Record", "Account", "Box"}, Rows(wizard.accounts1099, {"DisplayName", "Box"}));
    ShowThresholds(wizard.thresholds);

    // No load command follows this edit. The 1099 vendor list has to change by itself, which is
    // what the check on the tax id proves.
    EditInList<NameRecord>(company.acme, [](NameRecord& vendor) {
        vendor.taxId = "98-7654321";
        vendor.address = "9 Quay Street\nHarbour Town";
    });
    Say("The vendor's tax id and address change in the host; the wizard follows:");
    PrintTable({"Record", "Vendor", "Tax id", "Address"}, Rows(wizard.vendors1099, {"Name", "TaxID", "Address1"}));
    bool followed = false;
    // The new tax id has to stand on the edited vendor's own item; the same text on another record
    // would not count.
    for (const auto& item : wizard.vendors1099->items)
        followed = followed || (item->recNum == company.acme && Text(*item, "TaxID") == "98-7654321");
    Require(followed, "the wizard to show the new tax id");

    BRIDGE(Unload1099Wizard)(true);
}

const Scenario k1099("1099", Play1099);

} // namespace
