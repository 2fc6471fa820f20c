#pragma once

// A small company with landed cost set up: a landed-cost account, a freight charge posting to it, two stocked items,
// a vendor, and bills entered against them.

#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tests/support/HostTest.h"

class LandedCostCompany : public HostTest
{
protected:
    LandedCostCompany()
    {
        OpenCompany();
        payables = AddAccount({.name = "Accounts Payable", .type = AccntTypeType::AccountsPayable});
        stock = AddAccount({.name = "Inventory Asset", .type = AccntTypeType::OtherCurrentAsset});
        landedCost = AddAccount({.name = "Freight In", .type = AccntTypeType::CostOfGoodsSold});
        postage = AddAccount({.name = "Postage", .type = AccntTypeType::Expense});
        SetCompanyPreference("LANDED_COST_PREFERRED_ACCOUNT", std::to_string(landedCost));
        vendor = AddVendor({.name = "Carrier Ltd"});
        supplier = AddVendor({.name = "Stone Quarry"});
        freight = AddItem({.name = "Freight", .type = standin::ItemType::OtherCharge, .postAccount = landedCost});
        stamps = AddItem({.name = "Stamps", .type = standin::ItemType::OtherCharge, .postAccount = postage});
        slab = AddItem({.name = "Slab",
                        .type = standin::ItemType::Inventory,
                        .salesPrice = BalType::FromCents(5000),
                        .cost = BalType::FromCents(3000),
                        .assetAccount = stock,
                        .markup = BalType::FromCents(6667)});
        gravel = AddItem({.name = "Gravel", .type = standin::ItemType::Inventory, .assetAccount = stock});
        labour = AddItem({.name = "Labour", .type = standin::ItemType::Service});
    }

    static TransactionLine Line(int item, int account, std::int64_t cents, std::int64_t quantity = 1)
    {
        return {.account = account,
                .item = item,
                .amount = BalType::FromCents(cents),
                .quantity = BalType::FromCents(quantity * 100),
                .rate = BalType::FromCents(cents / (quantity ? quantity : 1))};
    }

    ULONG Bill(int name, DateType32 date, std::vector<TransactionLine> lines, std::string number = "B-1",
               DateType32 due = {2024, 4, 15})
    {
        BalType total;
        for (const TransactionLine& line : lines)
            total = BalAdd(total, line.amount);
        return AddTransaction({.type = TViewType::Bill,
                               .date = date,
                               .dueDate = due,
                               .number = std::move(number),
                               .name = name,
                               .account = payables,
                               .amount = total,
                               .memo = "bill memo",
                               .lines = std::move(lines)});
    }

    int payables = 0, stock = 0, landedCost = 0, postage = 0;
    int vendor = 0, supplier = 0;
    int freight = 0, stamps = 0, slab = 0, gravel = 0, labour = 0;
};
