#pragma once

// The company's 1099 categories, and what the host answers the 1099 wizard about vendors and accounts, for tests and
// the runner.
//
//     AddCategory1099({.box = "Box 7: Nonemployee Compensation", .threshold = BalType::FromCents(60000)});
//     The<Forms1099>().categories[0].accounts = {rent};

#include "platform/host/FeatureServicesLib/T1099Manager.h"

#include <set>
#include <string>
#include <vector>

namespace standin {

struct Category1099
{
    std::string box;
    std::uint16_t id = 0; // 0 takes one more than the highest so far
    BalType threshold;
    std::int16_t trailing = 0;
    // The accounts whose payments go into the box, by record number; none when the category's selection is of kind
    // None.
    std::set<int> accounts;
};

struct Forms1099
{
    std::vector<Category1099> categories; // in the host's order
    // The accounts that the wizard considers: nothing here stands for every account of the list, and the narrower
    // (filtered) set for those whose type can carry 1099 payments.
    std::optional<std::set<int>> considered;
    std::set<int> paidVendors;
    std::map<int, std::string> accountsUsedToPay; // by vendor
    int screen = 0;
    Form1099TypeTag flow = Form1099TypeTag::Misc;
};

void AddCategory1099(Category1099 category);

} // namespace standin
