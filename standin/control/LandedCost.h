#pragma once

// Landed cost as the company records it: what each shipping bill has given to the cost of inventory, and what the
// bill form changed when it applied a calculation, so that it can take it off again.
//
// The calculation that the bill form takes as the argument "BillParams" of "morvw:bill" is the window's:
//     {"inventoryItems":[{"recNum":"<bill>","id":"<line index>","Amount":"<landed cost of the line>"}...],
//      "shippingBills":[{"id":"<shipping bill>","allocatedAmount":"<amount>"}...]}

#include "platform/host/UtilitiesLib/Money.h"
#include "platform/windows/Types.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin {

struct AppliedLandedCost
{
    std::vector<std::pair<std::size_t, BalType>> lines; // each line's index and what it was given
    std::map<int, BalType> unitCosts;                   // what each item's unit cost was given
    std::map<ULONG, double> allocated;                  // from each shipping bill
};

struct LandedCostBook
{
    // By the shipping bill's record number.
    std::map<ULONG, double> allocated;
    // By the inventory bill's record number.
    std::map<ULONG, AppliedLandedCost> applied;
    // Bills in the closed books that have had landed cost worked out.
    std::set<ULONG> closedPeriodBills;
    // The calculation window's command.
    std::string command = "morvw:landedcostplugin";
};

// The bill form's handling of "morvw:bill", from now on: "MasterRecordNumber" opens that bill in a bill form in
// front; "BillParams" applies the calculation to the bill in front, saves it and gives up its edit lock.
void HandleBillFormCommands();

// The bill form's id, which is also the bill's transaction type.
inline constexpr short kBillFormId = 9;

} // namespace standin
