#pragma once

// The managed 1099 wizard as the stand-in keeps it: whether it runs, its five lists, and what its view model was
// told.
//
//     MorvVendorCollection vendors(The<Wizard1099>().vendors);
//     CallBack("RegisterForMorvVendorLoadCommand", &vendors);
//     Text(*The<Wizard1099>().vendors->items[0], "Name");

#include "platform/interop/Morv1099.h"
#include "standin/control/Host.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Managed1099Item
{
    int recNum = 0;
    std::map<std::string, std::wstring, std::less<>> texts;
    std::map<std::string, double, std::less<>> numbers;
};

struct Managed1099Items
{
    std::vector<std::shared_ptr<Managed1099Item>> items;
    std::unordered_map<int, int> held; // how many items of each record number

    void Add(std::shared_ptr<Managed1099Item> item);
    // The first item of that record number replaced, or added at the end.
    void Put(std::shared_ptr<Managed1099Item> item);
    void Remove(int recNum);
    void Clear();
};

namespace standin {

struct Wizard1099
{
    bool running = false;
    std::shared_ptr<Managed1099Items> vendors = std::make_shared<Managed1099Items>();     // select-vendors screen
    std::shared_ptr<Managed1099Items> vendors1099 = std::make_shared<Managed1099Items>(); // with their tax details
    std::shared_ptr<Managed1099Items> accounts1099 = std::make_shared<Managed1099Items>();
    std::shared_ptr<Managed1099Items> allAccounts = std::make_shared<Managed1099Items>();
    std::shared_ptr<Managed1099Items> thresholds = std::make_shared<Managed1099Items>();
};

// A text of the item, narrowed; empty when it was never set.
std::string Text(const Managed1099Item& item, std::string_view field);
double Number(const Managed1099Item& item, std::string_view field);

} // namespace standin
