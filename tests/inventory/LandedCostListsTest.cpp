#include "standin/control/Clock.h"
#include "standin/control/Configuration.h"
#include "standin/control/LandedCost.h"
#include "standin/control/Resources.h"
#include "tessara/inventory.h"
#include "tests/inventory/LandedCostFixture.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

using testing::AllOf;

namespace {

class LandedCostLists : public LandedCostCompany
{
protected:
    std::string Bills(int type, const char* from = "01/01/2024", const char* to = nullptr, int vendorFilter = -1,
                      int paid = 2)
    {
        return TakeLocal(GetBillTransactionsAsJson(type, from, to, vendorFilter, paid));
    }
};

TEST_F(LandedCostLists, AShippingBillShowsItsChargeLinesOnly)
{
    TransactionLine second = Line(freight, landedCost, 2550);
    second.memo = "second leg";
    const ULONG bill =
        Bill(vendor, {2024, 3, 1}, {Line(freight, landedCost, 10000), Line(stamps, postage, 700), second}, "SHIP-1");
    The<LandedCostBook>().allocated[bill] = 40;

    EXPECT_EQ(Bills(1),
              "{\"bills\":[{\"VENDOR\":\"Carrier Ltd\",\"id\":\"" + std::to_string(bill) +
                  "\",\"DOCNUM\":\"SHIP-1\",\"TRANSACTIONDATE\":\"03\\/01\\/2024\",\"DUEDATE\":\"04\\/15\\/2024\","
                  "\"AMTDUE\":\"100\",\"AMT_TO_PAY\":\"132.5\",\"STATUS\":\"Open\",\"allocatedAmount\":\"40\","
                  "\"allocatedStatus\":\"0\",\"unallocatedAmount\":\"0\",\"Currency\":\"\","
                  "\"MEMO\":\"bill memo\",\"SHIPPINGAMOUNT\":\"125.5\"}]}\n");
    EXPECT_EQ(TakeLocal(GetBillItemsInBillAsJSON(bill, 1)),
              "{\"billItems\":[{\"id\":\"0\",\"ItemName\":\"Freight\",\"Markup\":\"\",\"OriginalSellingPrice\":\"0\","
              "\"ItemCostPrice\":\"0\",\"ItemRecnum\":\"" +
                  std::to_string(freight) +
                  "\",\"ItemDesc\":\"\",\"Amount\":\"0\",\"Cost\":\"0\",\"OriginalAmount\":\"100\","
                  "\"OriginalCost\":\"100\",\"recNum\":\"" +
                  std::to_string(bill) +
                  "\",\"AccountType\":\"11\",\"ItemType\":\"Other Charge\",\"Qty\":\"1\",\"uom\":\"\","
                  "\"Currency\":\"\",\"vendor\":\"Carrier Ltd\",\"docnum\":\"SHIP-1\"},"
                  "{\"id\":\"1\",\"ItemName\":\"Freight\",\"Markup\":\"\",\"OriginalSellingPrice\":\"0\","
                  "\"ItemCostPrice\":\"0\",\"ItemRecnum\":\"" +
                  std::to_string(freight) +
                  "\",\"ItemDesc\":\"second leg\",\"Amount\":\"0\",\"Cost\":\"0\",\"OriginalAmount\":\"25.5\","
                  "\"OriginalCost\":\"25.5\",\"recNum\":\"" +
                  std::to_string(bill) +
                  "\",\"AccountType\":\"11\",\"ItemType\":\"Other Charge\",\"Qty\":\"1\",\"uom\":\"\","
                  "\"Currency\":\"\",\"vendor\":\"Carrier Ltd\",\"docnum\":\"SHIP-1\"}]}\n");
    EXPECT_EQ(TakeLocal(GetBillItemsInBillAsJSON(bill + 1, 1)), "{\"billItems\":\"\"}\n");
}

TEST_F(LandedCostLists, BillsComeInRecordOrderWithTheirStatus)
{
    struct Case
    {
        const char* name;
        DateType32 due;
        bool paid;
        const char* status;
    };
    // Today is 2024-03-15.
    const Case cases[] = {
        {"due later", {2024, 4, 1}, false, "Open"},
        {"past due", {2024, 3, 1}, false, "Overdue"},
        {"past due but paid", {2024, 3, 1}, true, "Paid"},
        {"with no due date", {}, false, "Open"},
    };
    for (const Case& c : cases)
    {
        const ULONG bill = Bill(vendor, {2024, 2, 1}, {Line(freight, landedCost, 500)}, c.name, c.due);
        ChangeTransaction(bill, [&](TransactionRecord& record) { record.paid = c.paid; });
    }
    const std::string listed = Bills(1);
    std::size_t at = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        at = listed.find("\"DOCNUM\":\"" + std::string(c.name) + "\"", at);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(listed.substr(listed.find("\"STATUS\":", at), 11 + std::strlen(c.status)),
                  "\"STATUS\":\"" + std::string(c.status) + "\"");
    }

    // Unpaid (0) and paid (1) bills alone.
    EXPECT_THAT(Bills(1, "01/01/2024", nullptr, -1, 1), Not(HasSubstr("\"Open\"")));
    EXPECT_THAT(Bills(1, "01/01/2024", nullptr, -1, 0), Not(HasSubstr("\"Paid\"")));
}

TEST_F(LandedCostLists, ChargesAreToldApartByKindOrByAccount)
{
    // A charge item of another kind, posting to the landed-cost account, and a charge posting elsewhere.
    const int courier =
        AddItem({.name = "Courier", .type = standin::ItemType::NonInventory, .postAccount = landedCost});
    const ULONG bill = Bill(vendor, {2024, 3, 1},
                            {Line(freight, landedCost, 100), Line(courier, landedCost, 200),
                             Line(stamps, landedCost, 300), Line(freight, postage, 400)});
    struct Case
    {
        bool enhanced;
        const char* amount;
    };
    // By kind, the lines posted to the account that carry a charge item; by account, every line whose item posts
    // its purchases to the landed-cost account, whatever the line itself posts to.
    const Case cases[] = {{false, "4"}, {true, "7"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.enhanced);
        SetPref("EnhancedInventoryReceiving", c.enhanced);
        EXPECT_THAT(Bills(1), HasSubstr("\"SHIPPINGAMOUNT\":\"" + std::string(c.amount) + "\""));
    }
    static_cast<void>(bill);
}

TEST_F(LandedCostLists, AForeignBillIsShownInItsOwnCurrency)
{
    const int euro = AddToList(CurrencyRecord{.name = "Euro", .code = "EUR"});
    const ULONG bill = Bill(vendor, {2024, 3, 1}, {Line(freight, landedCost, 10000), Line(freight, landedCost, 2500)});
    ChangeTransaction(bill, [&](TransactionRecord& record) {
        record.currency = euro;
        record.exchangeRate = 1.25;
    });
    struct Case
    {
        bool multiCurrency;
        const char* first;
        const char* sum;
    };
    // The lines are kept in the home currency; at 1.25 to the euro, 100 is 80 and 25 is 20.
    const Case cases[] = {{false, "100", "125"}, {true, "80", "100"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.multiCurrency);
        SetPref("UseMultiCurrency", c.multiCurrency);
        EXPECT_THAT(Bills(1),
                    AllOf(HasSubstr("\"AMTDUE\":\"" + std::string(c.first) + "\""), HasSubstr("\"Currency\":\"EUR\""),
                          HasSubstr("\"SHIPPINGAMOUNT\":\"" + std::string(c.sum) + "\"")));
        EXPECT_THAT(TakeLocal(GetBillItemsInBillAsJSON(bill, 1)),
                    HasSubstr("\"OriginalAmount\":\"" + std::string(c.first) + "\""));
    }
}

TEST_F(LandedCostLists, TheDateRangeAndTheVendorChooseTheBills)
{
    const ULONG january = Bill(vendor, {2024, 1, 10}, {Line(freight, landedCost, 100)}, "JAN");
    Bill(supplier, {2024, 3, 10}, {Line(freight, landedCost, 100)}, "MAR");
    EXPECT_THAT(Bills(1, "02/01/2024"), AllOf(HasSubstr("MAR"), Not(HasSubstr("JAN"))));
    EXPECT_THAT(Bills(1, nullptr, "01/31/2024"), AllOf(HasSubstr("JAN"), Not(HasSubstr("MAR"))));
    EXPECT_THAT(Bills(1, nullptr, nullptr, vendor), AllOf(HasSubstr("JAN"), Not(HasSubstr("MAR"))));
    EXPECT_EQ(Bills(1, "04/01/2024", "05/01/2024"), "");

    // A range that ends before it starts reads nothing, and the lines of the last read stay.
    Bills(1, nullptr, "01/31/2024");
    const std::string before = TakeLocal(GetBillItemsInBillAsJSON(january, 1));
    EXPECT_THAT(before, HasSubstr("\"docnum\":\"JAN\""));
    EXPECT_EQ(Bills(1, "03/01/2024", "02/01/2024"), "");
    EXPECT_EQ(TakeLocal(GetBillItemsInBillAsJSON(january, 1)), before);
}

TEST_F(LandedCostLists, ABillWhoseHeaderHasGoneHasNoBalanceAndNoMemo)
{
    const ULONG bill = Bill(vendor, {2024, 3, 1}, {Line(freight, landedCost, 100)});
    // The bill goes while its header is read.
    OnCall("TargType::TargType", [&](const Values&) -> Values {
        if (FindTransaction(bill, TViewType::Bill))
            DeleteTransaction(bill, TViewType::Bill);
        return {};
    });
    EXPECT_THAT(Bills(1), AllOf(HasSubstr("\"AMT_TO_PAY\":\"0\""), HasSubstr("\"MEMO\":\"\"")));
}

TEST_F(LandedCostLists, AnInventoryBillListsItsStockedLines)
{
    TransactionLine blank = Line(gravel, stock, 900);
    blank.quantity = BalType::String2Qty("");
    const ULONG bill =
        Bill(supplier, {2024, 3, 1},
             {Line(slab, stock, 6000, 2), Line(gravel, stock, 0, 0), Line(labour, postage, 500), blank}, "INV-9");
    const std::string lines = TakeLocal(GetBillItemsInBillAsJSON(bill, 2));
    EXPECT_THAT(lines, StartsWith("{\"billItems\":[{\"OriginalSellingPrice\":\"50\",\"ItemCostPrice\":\"30\","
                                  "\"id\":\"0\",\"ItemName\":\"Slab\",\"Markup\":\"66.67\",\"ItemRecnum\":\"" +
                                  std::to_string(slab) +
                                  "\",\"ItemDesc\":\"\",\"Amount\":\"0\",\"Cost\":\"0\",\"OriginalAmount\":\"60\","
                                  "\"OriginalCost\":\"30\",\"recNum\":\"" +
                                  std::to_string(bill) +
                                  "\",\"AccountType\":\"2\",\"ItemType\":\"Inventory Part\",\"Qty\":\"2\","));
    // The line with neither quantity nor amount and the service are left out; the blank quantity counts as one.
    EXPECT_THAT(lines, Not(HasSubstr("\"id\":\"1\"")));
    EXPECT_THAT(lines, Not(HasSubstr("\"id\":\"2\"")));
    EXPECT_THAT(lines, HasSubstr("\"id\":\"3\",\"ItemName\":\"Gravel\""));
    EXPECT_THAT(lines, HasSubstr("\"Qty\":\"1\",\"uom\":\"\",\"Currency\":\"\",\"vendor\":\"Stone Quarry\","
                                 "\"docnum\":\"INV-9\"}]}\n"));
    // A line that the host does not give is passed over: the last one here.
    Fail("CTransaction::GetLine", Fault::Status, 3);
    const std::string given = TakeLocal(GetBillItemsInBillAsJSON(bill, 2));
    ClearFaults();
    EXPECT_THAT(given, HasSubstr("\"id\":\"0\",\"ItemName\":\"Slab\""));
    EXPECT_THAT(given, Not(HasSubstr("Gravel")));

    // As a list of inventory bills, it counts only those lines.
    EXPECT_THAT(Bills(2), AllOf(HasSubstr("\"AMTDUE\":\"60\""), HasSubstr("\"INVENTORYAMOUNT\":\"69\"")));
    EXPECT_EQ(TakeLocal(GetBillItemsInBillAsJSON(bill + 100, 2)), "{\"billItems\":\"\"}\n");
}

TEST_F(LandedCostLists, AccountsOfTheTypesAskedForWithTheirFullNames)
{
    const int top = AddAccount({.name = "Costs", .type = AccntTypeType::CostOfGoodsSold});
    const int middle = AddAccount({.name = "Shipping", .parent = top, .type = AccntTypeType::CostOfGoodsSold});
    const int leaf = AddAccount({.name = "Sea", .parent = middle, .type = AccntTypeType::CostOfGoodsSold});
    EXPECT_EQ(TakeLocal(GetAccountsAsJson(std::string("{\"accountTypes\":[\"11\"]}").data())),
              "{\"accountList\":[{\"rowData\":\"" + std::to_string(landedCost) +
                  "\",\"Value\":\"Freight In\",\"Type\":\"11\"},{\"rowData\":\"" + std::to_string(top) +
                  "\",\"Value\":\"Costs\",\"Type\":\"11\"},{\"rowData\":\"" + std::to_string(middle) +
                  "\",\"parentRecNum\":\"" + std::to_string(top) +
                  "\",\"Value\":\"Costs:Shipping\",\"Type\":\"11\"},{\"rowData\":\"" + std::to_string(leaf) +
                  "\",\"parentRecNum\":\"" + std::to_string(middle) +
                  "\",\"Value\":\"Costs:Shipping:Sea\",\"Type\":\"11\"}]}\n");

    struct Case
    {
        const char* request;
        const char* answer;
        bool warned;
    };
    const Case cases[] = {
        {"{\"accountTypes\":[\"6\"]}", "{\"accountList\":{\"Error\":\"-1\"}}\n", false},
        {"{\"accountTypes\":[]}", "", true},
        {"{\"other\":1}", "", true},
        {"not json", "", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.request);
        ClearLog();
        EXPECT_EQ(TakeLocal(GetAccountsAsJson(std::string(c.request).data())), c.answer);
        EXPECT_EQ(Logged(Util::kLogWarning).size(), c.warned ? 1u : 0u);
    }
    DenyList(EdListTypeType::Accounts);
    EXPECT_EQ(TakeLocal(GetAccountsAsJson(std::string("{\"accountTypes\":[\"11\"]}").data())),
              "{\"accountList\":{\"Error\":\"-1\"}}\n");
}

TEST_F(LandedCostLists, ChargeItemsAndThoseMappedToAnAccount)
{
    The<StringResources>().texts[{1200, 4}] = "Other Charge";
    const std::string freightRow = "{\"ItemName\":\"Freight\",\"Type\":\"4\",\"TypeName\":\"Other Charge\","
                                   "\"ItemRecNum\":\"" +
                                   std::to_string(freight) + "\",\"AccountType\":\"Freight In\"}";
    const std::string stampsRow = "{\"ItemName\":\"Stamps\",\"Type\":\"4\",\"TypeName\":\"Other Charge\","
                                  "\"ItemRecNum\":\"" +
                                  std::to_string(stamps) + "\",\"AccountType\":\"Postage\"}";
    EXPECT_EQ(TakeLocal(GetLandedCostItemsAsJSON()),
              "{\"ShippingItemsList\":[" + freightRow + "," + stampsRow + "]}\n");

    int count = -1;
    EXPECT_EQ(TakeLocal(GetMappedExpenseItemsToAccount(landedCost, &count)),
              "{\"ShippingItemsList\":[" + freightRow + "]}\n");
    EXPECT_EQ(count, 1);
    EXPECT_EQ(TakeLocal(GetMappedExpenseItemsToAccount(stock, &count)), "{\"ShippingItemsList\":\"\"}\n");
    EXPECT_EQ(count, 0);
}

TEST_F(LandedCostLists, TheChargeListStopsAtTwoThousandButTheMappedListDoesNot)
{
    for (int n = 0; n < 2100; ++n)
        AddItem(
            {.name = "Charge " + std::to_string(n), .type = standin::ItemType::OtherCharge, .postAccount = landedCost});
    const std::string listed = TakeLocal(GetLandedCostItemsAsJSON());
    std::size_t rows = 0;
    for (std::size_t at = listed.find("ItemName"); at != std::string::npos; at = listed.find("ItemName", at + 1))
        ++rows;
    EXPECT_EQ(rows, 2000u);
    int count = 0;
    TakeLocal(GetMappedExpenseItemsToAccount(landedCost, &count));
    EXPECT_EQ(count, 2101);
}

TEST_F(LandedCostLists, ActiveVendorsAndTheVersion)
{
    AddVendor({.name = "Gone", .hidden = true});
    AddCustomer({.name = "A customer"});
    EXPECT_EQ(TakeLocal(GetVendorList()), "{\"VendorList\":[{\"value\":\"" + std::to_string(vendor) +
                                              "\",\"label\":\"Carrier Ltd\"},{\"value\":\"" + std::to_string(supplier) +
                                              "\",\"label\":\"Stone Quarry\"}]}\n");
    DenyList(EdListTypeType::Names, kVendorsView);
    EXPECT_EQ(TakeLocal(GetVendorList()), "{\"VendorList\":\"\"}\n");

    EXPECT_EQ(TakeLocal(GetMorvVersionAsJSON()), "{\"version_info\":{\"major_version\":\"34\",\"minor_version\":\"0\","
                                                 "\"release_level\":\"3\",\"release_version\":\"5\"}}\n");
}

void LandedCostBills()
{
    OpenCompany();
    const int account = AddAccount({.name = "Freight In", .type = AccntTypeType::CostOfGoodsSold});
    SetCompanyPreference("LANDED_COST_PREFERRED_ACCOUNT", std::to_string(account));
    const int carrier = AddVendor({.name = "Carrier"});
    const int item = AddItem({.name = "Freight", .type = standin::ItemType::OtherCharge, .postAccount = account});
    const int slab = AddItem({.name = "Slab", .type = standin::ItemType::Inventory});
    AddTransaction({.recNum = 5,
                    .type = TViewType::Bill,
                    .date = {2024, 3, 1},
                    .name = carrier,
                    .lines = {{.account = account, .item = item, .amount = BalType::FromCents(100)},
                              {.item = slab, .amount = BalType::FromCents(300)}}});
}

} // namespace

FAULT_SWEEP(LandedCostLists,
            {.name = "ShippingBills",
             .arrange = LandedCostBills,
             .act =
                 [] {
                     TakeLocal(GetBillTransactionsAsJson(1, nullptr, nullptr, -1, 2));
                     TakeLocal(GetBillItemsInBillAsJSON(5, 1));
                 }},
            {.name = "InventoryBill",
             .arrange = LandedCostBills,
             .act =
                 [] {
                     TakeLocal(GetBillTransactionsAsJson(2, nullptr, nullptr, -1, 2));
                     TakeLocal(GetBillItemsInBillAsJSON(5, 2));
                 }},
            {.name = "Lists", .arrange = LandedCostBills, .act = [] {
                 TakeLocal(GetAccountsAsJson(std::string("{\"accountTypes\":[\"11\"]}").data()));
                 TakeLocal(GetLandedCostItemsAsJSON());
                 int count = 0;
                 TakeLocal(GetMappedExpenseItemsToAccount(1, &count));
                 TakeLocal(GetVendorList());
                 TakeLocal(GetMorvVersionAsJSON());
             }});
