// A shipping bill's freight is laid on the stone of an inventory bill, from that bill's form: the calculation window
// reads the bills and their lines through the bridge, the user applies its figures, the stone is repriced, and then
// the bill form's button takes the landed cost off again.

#include "standin/control/LandedCost.h"
#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"
#include "standin/control/Commands.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <sstream>

using namespace runner;
using namespace standin;

namespace {

// Lays the 240.00 freight of one bill on the stone of another and then takes it off, printing the
// stone at three points. PlayLandedCost sets up the accounts, items and bills, then installs a
// handler that plays the calculation window. Launching the workflow from the open bill form runs
// that handler, which reads the bridge's replies through Json and hands back figures as JSON. The
// handler, the form's commands and the open form must all be in place before the launch, and the
// form must stay open until the un-apply button has been played.
boost::property_tree::ptree Json(char* text)
{
    // Checked before the stream is built, since a string cannot be made from a null pointer.
    Require(text != nullptr, "a text from the bridge");
    boost::property_tree::ptree tree;
    // The stream keeps its own copy of the text, so the bridge's buffer can be freed before
    // parsing, and is freed even if the parser throws.
    std::istringstream in(text);
    LocalFree(text);
    // A reply of one character or none is not parsed, because read_json throws on empty input; the
    // caller gets an empty tree. The shortest object, "{}", has two characters and is parsed.
    if (in.str().size() > 1)
        boost::property_tree::read_json(in, tree);
    return tree;
}

std::string Money(const BalType& amount)
{
    // The result is copied into the returned string before this local buffer goes out of scope.
    char text[kMoneyTextSize];
    return Money2Str(text, amount, kMoneyGrouped);
}

void PrintStone(const std::string& title, ULONG bill, int stone)
{
    Say(title);
    // The records are looked up afresh on each call, so the same function shows the stone before,
    // during and after the landed cost. The amount is that of the bill's first line, which is the
    // stone's.
    const ItemRecord& item = InList<ItemRecord>(stone);
    PrintTable({"Bill line", "Amount", "Unit cost", "Sales price", "Markup %"},
               {{item.name, Money(FindTransaction(bill, TViewType::Bill)->lines[0].amount), Money(item.cost),
                 Money(item.salesPrice), Money(item.markup)}});
}

void PlayLandedCost()
{
    const int freightIn = AddAccount({.name = "Freight In", .type = AccntTypeType::CostOfGoodsSold});
    const int stock = FindInList(EdListTypeType::Accounts, "Inventory Asset");
    const int carrier = AddVendor({.name = "Fellside Haulage"});
    const int quarry = FindInList(EdListTypeType::Names, "Muller Stone");
    const int freight = AddItem({.name = "Freight", .type = ItemType::OtherCharge});
    // The figures agree with one another: a cost of 30.00 with a markup of 50.00 percent gives the
    // sales price of 45.00.
    const int stone = AddItem({.name = "Granite setts",
                               .type = ItemType::Inventory,
                               .salesPrice = BalType::FromCents(4500),
                               .cost = BalType::FromCents(3000),
                               .markup = BalType::FromCents(5000)});
    Require(quarry != 0, "the sample company's stone supplier");

    // The one-time set-up: the landed-cost account, and the freight item posting to it.
    const int made = BRIDGE(CreateLandedCostAccount)("Landed Cost", static_cast<int>(AccntTypeType::CostOfGoodsSold),
                                                     L"Freight laid on stock");
    const std::string items = "{\"itemRecNums\":[\"" + std::to_string(freight) + "\"]}";
    // UpdateItemDetails takes a writable buffer, so it gets a copy whose data() is not const.
    std::string request = items;
    const bool pointed = BRIDGE(UpdateItemDetails)(request.data());
    Require(made == 1 && pointed, "the landed-cost account and its freight item");
    // Read after the set-up, because the account must exist first; the freight line of the haulage
    // bill is then posted to it.
    const int account = BRIDGE(getPreferredLandedCostAccountRecNum)();
    static_cast<void>(freightIn);

    // Quantities and rates are in hundredths like the money: 100 is a quantity of 1.00, at a rate
    // of 240.00, for a line of 240.00.
    const ULONG haulage = AddTransaction({.type = TViewType::Bill,
                                          .date = {2024, 3, 4},
                                          .dueDate = {2024, 4, 3},
                                          .number = "FH-311",
                                          .name = carrier,
                                          .amount = BalType::FromCents(24000),
                                          .lines = {{.account = account,
                                                     .item = freight,
                                                     .amount = BalType::FromCents(24000),
                                                     .quantity = BalType::FromCents(100),
                                                     .rate = BalType::FromCents(24000)}}});
    // The line is 40.00 setts at 30.00, which is 1,200.00. The 240.00 of freight spread over 40
    // setts comes to 6.00 each.
    const ULONG setts = AddTransaction({.type = TViewType::Bill,
                                        .date = {2024, 3, 5},
                                        .dueDate = {2024, 4, 4},
                                        .number = "MS-77",
                                        .name = quarry,
                                        .amount = BalType::FromCents(120000),
                                        .lines = {{.account = stock,
                                                   .item = stone,
                                                   .amount = BalType::FromCents(120000),
                                                   .quantity = BalType::FromCents(4000),
                                                   .rate = BalType::FromCents(3000)}}});
    PrintStone("The stone as bought:", setts, stone);

    // The calculation window: it reads the bills, lays all the freight on the open bill's stone, and reprices it.
    OnCommand(The<LandedCostBook>().command, [&](const CArguments&) -> LONG {
        // The window asks the bridge which bill it was opened for, as it is not told by the
        // launch.
        const int bill = BRIDGE(GetCurrentLCBillId)();
        auto shipping = Json(BRIDGE(GetBillTransactionsAsJson)(1, "03/01/2024", nullptr, -1, 2));
        // Exactly one bill is required: the stone bill must not be taken for a shipping bill, and
        // front() needs a member to return.
        Require(shipping.get_child("bills").size() == 1, "one shipping bill");
        // This refers into `shipping`, as `line` below refers into `lines`, so both trees must
        // stay alive while the figures are built.
        const auto& haul = shipping.get_child("bills").front().second;
        auto lines = Json(BRIDGE(GetBillItemsInBillAsJSON)(static_cast<unsigned>(bill), 2));
        const auto& line = lines.get_child("billItems").front().second;
        PrintTable(
            {"Shipping bill", "Vendor", "Amount", "Onto", "Item", "Qty"},
            {{haul.get<std::string>("DOCNUM"), haul.get<std::string>("VENDOR"), haul.get<std::string>("SHIPPINGAMOUNT"),
              line.get<std::string>("docnum"), line.get<std::string>("ItemName"), line.get<std::string>("Qty")}});
        // The same shipping amount is written twice, as the amount laid on the stone's line and as
        // the amount allocated from the haulage bill, so the freight is laid in full.
        const std::string calculation = "{\"inventoryItems\":[{\"recNum\":\"" + std::to_string(bill) + "\",\"id\":\"" +
                                        line.get<std::string>("id") + "\",\"Amount\":\"" +
                                        haul.get<std::string>("SHIPPINGAMOUNT") + "\"}],\"shippingBills\":[{\"id\":\"" +
                                        haul.get<std::string>("id") + "\",\"allocatedAmount\":\"" +
                                        haul.get<std::string>("SHIPPINGAMOUNT") + "\"}]}";
        // The figures are handed over before the calculation is marked as applied, so that the
        // mark never stands without them.
        BRIDGE(SetUpdatedlandedCostJSON)(calculation.c_str());
        BRIDGE(SetAppliedLandedCost)(true);
        // The new price is a plain decimal text, 49.50 in place of 45.00, and the item is named by
        // its record number.
        const std::string prices = "[{\"recNum\":\"" + std::to_string(stone) + "\",\"SellingPrice\":\"49.5\"}]";
        Require(BRIDGE(BatchUpdateItemsPrice)(prices.c_str()) == 1, "the stone to be repriced");
        return 0;
    });
    HandleBillFormCommands();
    // Neither the launch nor the un-apply button is given a bill, so the form of MS-77 has to be
    // open before them.
    OpenTransactionForm({.recNum = setts, .type = TViewType::Bill, .id = kBillFormId, .kind = FormState::Kind::Bill});
    Say("From the form of bill MS-77, the user calculates landed cost:");
    BRIDGE(LaunchLandedCostWorkFlow)(false);
    // The book keeps the allocation by the shipping bill's number and in whole units: 240 here is
    // the 24000 cents of the bill.
    Require(The<LandedCostBook>().allocated[haulage] == 240, "the haulage to be allocated");
    Require(HeldLocks().empty(), "the bill's lock to be given up");
    PrintStone("Applied and repriced:", setts, stone);

    // The same query as the window made, asked again to show that the allocation is now reported
    // with the bill.
    auto bills = Json(BRIDGE(GetBillTransactionsAsJson)(1, "03/01/2024", nullptr, -1, 2));
    Say("The haulage bill now shows " + bills.get_child("bills").front().second.get<std::string>("allocatedAmount") +
        " allocated.");

    BRIDGE(HandleLandedCostUnApplyBtn)();
    // The line must be back at exactly 1,200.00, with none of the freight left in it.
    Require(FindTransaction(setts, TViewType::Bill)->lines[0].amount == BalType::FromCents(120000),
            "the bill to be as it was");
    PrintStone("After the bill form's un-apply button:", setts, stone);
    CloseTransactionForms();
}

const Scenario kLandedCost("landed-cost", PlayLandedCost);

} // namespace
