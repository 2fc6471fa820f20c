/*
 * Checks the vendor lists offered for an item, the saving of vendor and item relations, and the
 * copy and move rules of the purchase order model. One list is built from the vendors in the
 * company and adds each one's last purchase, found among the transactions. The other is read from
 * stored relations, which SaveDataToDB changes or adds to. The fixture creates vendors and items,
 * Bought and Relation supply the data, and the tests compare the returned JSON or look the
 * relation up with FindVendorItem.
 */
#include "platform/host/FeatureServicesLib/PurchaseOrderDM.h"
#include "platform/interop/AdvInventory.h"
#include "standin/control/Company.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "standin/control/VendorItems.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

using DMNamelistItemRelation::DBNamelistItemRelation;

// The vendors are listed in the order they are added here, and the expected texts rely on that
// order.
class AlternateVendors : public HostTest
{
protected:
    AlternateVendors()
    {
        OpenCompany();
        quarry = AddVendor({.name = "Quarry"});
        mason = AddVendor({.name = "Mason"});
        idle = AddVendor({.name = "Idle"});
        slab = AddItem({.name = "Slab", .type = standin::ItemType::Inventory});
        gravel = AddItem({.name = "Gravel", .type = standin::ItemType::Inventory});
    }

    // A purchase of the item; today is 2024-03-15.
    void Bought(TViewType type, int vendor, DateType32 date, int item, std::int64_t quantity, std::int64_t cents)
    {
        // BalType is filled in hundredths, so a count is multiplied by 100. Five slabs at 2850
        // cents give quantity 5.00, rate 28.50 and amount 142.50.
        AddTransaction({.type = type,
                        .date = date,
                        .name = vendor,
                        .lines = {{.item = item,
                                   .amount = BalType::FromCents(quantity * cents),
                                   .quantity = BalType::FromCents(quantity * 100),
                                   .rate = BalType::FromCents(cents)}}});
    }

    // The last argument is finished JSON that begins with its own comma. Left empty, it gives the
    // row of a vendor without a purchase, which has no lastQty, lastCost or lastDate keys at all.
    std::string Row(int vendor, const std::string& name, const std::string& last = "")
    {
        return "{\"vendRecNum\":\"" + std::to_string(vendor) + "\",\"vendorName\":\"" + name + "\"" + last + "}";
    }

    int quarry = 0, mason = 0, idle = 0, slab = 0, gravel = 0;
};

// Apart from the ids, cost and unit, the values are fixed, and the expected rows repeat them. Unit
// 0 means no unit and is listed as an empty purchaseUOM.
DBNamelistItemRelation Relation(int vendor, int item, const char* cost, std::int16_t unit = 0)
{
    DBNamelistItemRelation relation;
    relation.nameId = vendor;
    relation.itemId = item;
    relation.nameTypeId = 1;
    std::strcpy(relation.itemDescription, "Grey slab");
    std::strcpy(relation.vendorPartNum, "GS-40");
    std::strcpy(relation.itemCost, cost);
    std::strcpy(relation.leadTime, "3 days");
    relation.purchaseUom = unit;
    std::strcpy(relation.itemNotes, "fragile");
    relation.nameKind = 2;
    std::strcpy(relation.modifiedDate, "2024-03-01");
    return relation;
}

TEST_F(AlternateVendors, EachVendorShowsItsLastPurchaseOfTheItemInTheYear)
{
    Bought(TViewType::Bill, quarry, {2024, 1, 10}, slab, 2, 3000);
    // The later of Quarry's two purchases wins, so the row shows 5 at 28.50 from February and not
    // 2 at 30.00 from January.
    Bought(TViewType::ItemReceipt, quarry, {2024, 2, 20}, slab, 5, 2850);
    Bought(TViewType::Bill, mason, {2024, 3, 1}, gravel, 9, 100);
    // With today at 2024-03-15, 366 days back is 2023-03-15, as the span holds a 29 February. This
    // bill is 371 days old. Mason's other bill is for gravel, so Mason is listed without a
    // purchase.
    Bought(TViewType::Bill, mason, {2023, 3, 10}, slab, 1, 9900); // more than 366 days ago
    Bought(TViewType::Bill, 0, {2024, 3, 1}, slab, 1, 100);       // no vendor
    // An order is not yet a purchase: bills and item receipts count, and Idle stays without a last
    // purchase.
    Bought(TViewType::PurchaseOrder, idle, {2024, 3, 1}, slab, 1, 100);
    // Neither a hidden vendor nor a customer may appear in the list.
    AddVendor({.name = "Gone", .hidden = true});
    AddCustomer({.name = "Buyer"});

    EXPECT_EQ(TakeLocal(GetActiveVendorList(slab)),
              "{\"vendorDatafromEdlist\":[" +
                  Row(quarry, "Quarry",
                      ",\"lastQty\":\"5.000000\",\"lastCost\":\"28.500000\",\"lastDate\":\"02\\/20\\/24\"") +
                  "," + Row(mason, "Mason") + "," + Row(idle, "Idle") + "]}\n");
}

// The purchases are an addition to the list, so a failure while looking for them costs the three
// extra keys and not the vendors.
TEST_F(AlternateVendors, WithoutThePurchasesTheVendorsAreStillListed)
{
    Bought(TViewType::Bill, quarry, {2024, 1, 10}, slab, 2, 3000);
    const std::string plain = "{\"vendorDatafromEdlist\":[" + Row(quarry, "Quarry") + "," + Row(mason, "Mason") + "," +
                              Row(idle, "Idle") + "]}\n";
    struct Case
    {
        const char* call;
        Fault fault;
        std::string logged; // empty: nothing
    };
    // The same call can fail in two ways with different messages: a bad status names the item,
    // while an exception names the function that was at work. A failing GetTCrit is passed over
    // without a log entry.
    const Case cases[] = {
        {"GetTCrit", Fault::Status, ""},
        {"CreateTxList", Fault::Status,
         "AltVendorDataMgr: Unable to list the purchases of item " + std::to_string(slab)},
        // A purchase list that throws is logged, and the vendors are still listed.
        {"CreateTxList", Fault::Exception, "AltVendorDataMgr: Error in GetDataForItemFromReciepts"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        ClearLog();
        Fail(c.call, c.fault);
        EXPECT_EQ(TakeLocal(GetActiveVendorList(slab)), plain);
        EXPECT_EQ(LoggedErrors(), c.logged.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.logged});
        // The fault must be gone before the next round, or two would be active at once.
        ClearFaults();
    }

    for (const int vendor : {quarry, mason, idle})
        DeleteFromList(EdListTypeType::Names, vendor);
    // With no vendors left, the list is written as an empty string and not as an empty array.
    EXPECT_EQ(TakeLocal(GetActiveVendorList(slab)), "{\"vendorDatafromEdlist\":\"\"}\n");
}

TEST_F(AlternateVendors, StoredRelationsOfTheItem)
{
    const int box = AddUnit({.name = "Box"});
    // The unit is stored as a record number and listed by its name, so this row shows "Box".
    StoreVendorItem(Relation(quarry, slab, "28.50", static_cast<std::int16_t>(box)));
    StoreVendorItem(Relation(mason, slab, "31"));
    // Belongs to another item and must not show up among the slab's rows.
    StoreVendorItem(Relation(mason, gravel, "1"));
    const auto row = [&](int vendor, const char* cost, const char* unit) {
        return "{\"vendRecNum\":\"" + std::to_string(vendor) + "\",\"itemRecNum\":\"" + std::to_string(slab) +
               "\",\"itemCost\":\"" + cost +
               "\",\"itemNotes\":\"fragile\",\"itemDescription\":\"Grey slab\",\"nameTypeID\":\"1\","
               "\"leadTime\":\"3 days\",\"purchaseUOM\":\"" +
               unit + "\",\"nameKind\":\"2\",\"modifiedDate\":\"2024-03-01\",\"vendorPartNum\":\"GS-40\"}";
    };
    EXPECT_EQ(TakeLocal(GetVendorListForItemFromDB(slab)),
              "{\"vendorDatafromDB\":[" + row(quarry, "28.50", "Box") + "," + row(mason, "31", "") + "]}\n");
    EXPECT_EQ(TakeLocal(GetVendorListForItemFromDB(slab + 100)), "{\"vendorDatafromDB\":\"\"}\n");
    // A failed load gives the same text as an item without relations.
    Fail("BatchLoadVendorListAgainstItem");
    EXPECT_EQ(TakeLocal(GetVendorListForItemFromDB(slab)), "{\"vendorDatafromDB\":\"\"}\n");
}

TEST_F(AlternateVendors, SavingChangesTheKindOfAStoredRelationAndAddsANewOne)
{
    StoreVendorItem(Relation(quarry, slab, "28.50"));
    // A null kind leaves the NameKind key out, which makes an entry that cannot be saved.
    const auto entry = [](int vendor, int item, const char* kind) {
        return "{\"ItemRecNum\":\"" + std::to_string(item) + "\",\"VendRecNum\":\"" + std::to_string(vendor) +
               "\",\"NameTypeID\":\"1\"" + (kind ? std::string(",\"NameKind\":\"") + kind + "\"" : "") + "}";
    };
    // Quarry already has a relation to the slab, so its kind goes from 2 to 5 and the other
    // fields, such as the cost, keep their values. Mason has none, so a relation is added with the
    // kind and name type of the entry.
    EXPECT_TRUE(SaveDataToDB(("[" + entry(quarry, slab, "5") + "," + entry(mason, slab, "3") + "]").c_str()));
    const DBNamelistItemRelation* changed = FindVendorItem(quarry, slab);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->nameKind, 5);
    EXPECT_STREQ(changed->itemCost, "28.50");
    const DBNamelistItemRelation* added = FindVendorItem(mason, slab);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->nameKind, 3);
    EXPECT_EQ(added->nameTypeId, 1);

    // A failed add does not stop the others; an entry without its kind ends the save, keeping those before it.
    Fail("IDBNamelistItemRelation::Add");
    // The entries may also be the members of an object, whose keys "a" and "b" play no part.
    // Idle's add fails, Quarry's change to 7 still goes through, and the result is false because
    // of the one failure.
    EXPECT_FALSE(
        SaveDataToDB(("{\"a\":" + entry(idle, slab, "1") + ",\"b\":" + entry(quarry, slab, "7") + "}").c_str()));
    EXPECT_EQ(FindVendorItem(quarry, slab)->nameKind, 7);
    EXPECT_FALSE(FindVendorItem(idle, slab));
    ClearFaults();
    ClearLog();
    // Idle's entry comes first and stays stored, as there is no rollback. Mason's lacks its kind,
    // which ends the save with one logged error.
    EXPECT_FALSE(SaveDataToDB(("[" + entry(idle, gravel, "1") + "," + entry(mason, gravel, nullptr) + "]").c_str()));
    EXPECT_TRUE(FindVendorItem(idle, gravel));
    EXPECT_FALSE(FindVendorItem(mason, gravel));
    EXPECT_THAT(LoggedErrors(), ElementsAre("AltVendorDataMgr: Error in SaveDataToDB"));
    EXPECT_FALSE(SaveDataToDB("not json"));
}

TEST_F(AlternateVendors, UsageAndTheSelectionWindow)
{
    CurrentUser().admin = false;
    TrackAlternateVendorRelatedActivities("ACTION=Open");
    EXPECT_THAT(UsageTexts(163),
                ElementsAre("TRACK=ADVINV_ALTERNATE_VENDOR,TIME=Mar 15,2024  12 00 PM,ISADMIN=false,ACTION=Open"));

    LaunchAlternateVendorSelectionWindow(nullptr, 7, "PO", "Slab", 2);
    EXPECT_THAT(LastCallTo("AltVendorInterop::LaunchAlternateVendorSelectionWindow"),
                ElementsAre(testing::_, "7", "PO", "Slab", "2"));
    Fail("AltVendorInterop::LaunchAlternateVendorSelectionWindow", Fault::Exception);
    // The caller gets no sign of the failure: the exception is caught and what remains is the log
    // entry.
    LaunchAlternateVendorSelectionWindow(nullptr, 7, "PO", "Slab", 2);
    EXPECT_THAT(LoggedErrors(), ElementsAre("AltVendorUIMgr: Error during Launch of Alternate Vendor Selection UI."));
}

// Uses plain TEST, as the model needs neither a company nor the fixture's vendors.
TEST(PurchaseOrderModel, MovingEmptiesTheSourceAndCopyingKeepsIt)
{
    auto& manager = POFW::PurchaseOrdersListMgr::Instance();
    manager.Lines().push_back({.recNum = 4, .lineId = 2});
    manager.Orders()[4].texts[0] = "PO-4";
    manager.Stamp() = 99;

    // The copy has its own lines and orders, so the manager still holds its line afterwards.
    POFW::PurchaseOrderDM copy(manager);
    EXPECT_EQ(copy.Lines().size(), 1u);
    EXPECT_EQ(copy.Orders().at(4).texts[0], "PO-4");
    EXPECT_EQ(manager.Lines().size(), 1u);

    POFW::PurchaseOrderDM moved(std::move(copy));
    EXPECT_EQ(moved.Orders().at(4).texts[0], "PO-4");
    EXPECT_EQ(moved.Stamp(), 99);
    // Reading a moved-from object is deliberate here: the model promises to be empty after a move,
    // which is more than the language asks of a type.
    EXPECT_TRUE(copy.Lines().empty());
    EXPECT_TRUE(copy.Orders().empty());

    POFW::PurchaseOrderDM& same = moved;
    // Moving an object onto itself must keep its contents. An assignment that cleared its source
    // without checking for this would lose the line.
    moved = std::move(same);
    EXPECT_EQ(moved.Lines().size(), 1u);
    // The emptied object can be assigned to again and is then complete.
    copy = moved;
    EXPECT_EQ(copy.Orders().size(), 1u);
    EXPECT_EQ(POFW::PurchaseOrdersListMgr::PerformanceFrequency(), 1000);

    int managed = 0;
    const CAdvInventoryInterop interop(&managed);
    // Copying the wrapper copies the pointer, so both refer to the same managed object.
    CAdvInventoryInterop other(interop);
    EXPECT_EQ(other.Managed(), &managed);
}

// Uses fixed record numbers, 3 for the vendor and 4 for the item, so that the sweep below can name
// them in literals without passing state from arrange to act.
void VendorsAndPurchases()
{
    OpenCompany();
    const int vendor = AddVendor({.name = "Quarry", .recNum = 3});
    AddItem({.name = "Slab", .recNum = 4, .type = standin::ItemType::Inventory});
    AddTransaction({.type = TViewType::Bill,
                    .date = {2024, 3, 1},
                    .name = vendor,
                    .lines = {{.item = 4, .quantity = BalType::FromCents(100), .rate = BalType::FromCents(100)}}});
    StoreVendorItem(Relation(3, 4, "1"));
}

} // namespace

// The Save run takes both paths of SaveDataToDB: vendor 3 has a stored relation to item 4, which
// is changed, while vendor 5 has none, so one is added.
FAULT_SWEEP(AlternateVendors,
            {.name = "Lists",
             .arrange = VendorsAndPurchases,
             .act =
                 [] {
                     TakeLocal(GetActiveVendorList(4));
                     TakeLocal(GetVendorListForItemFromDB(4));
                 }},
            {.name = "Save", .arrange = VendorsAndPurchases, .act = [] {
                 SaveDataToDB("[{\"ItemRecNum\":\"4\",\"VendRecNum\":\"3\",\"NameTypeID\":\"1\",\"NameKind\":\"2\"},"
                              "{\"ItemRecNum\":\"4\",\"VendRecNum\":\"5\",\"NameTypeID\":\"1\",\"NameKind\":\"2\"}]");
             }});
