/*
 * Checks how containers, warehouse tasks and shipping records are stored and listed again for a
 * sales order. Containers arrive as JSON, tasks as separate arguments, and shipping records are
 * put in the store directly by the tests. Results are read back as the JSON the listing functions
 * return, or as the stored records through ContainersOf and TasksOf. Much of the file is about
 * partial and refused saves: what stays stored, what is returned and what is logged.
 */
#include "standin/control/Company.h"
#include "standin/control/Fulfilment.h"
#include "standin/control/Lists.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

// Numbers come both quoted and bare, and the save accepts the two forms. The salesOrder argument
// is a whole JSON member, so a test can give a bad value or leave the key out. Container 1 gets
// site -1, which is listed as "Unassigned", and other ids get site 1, the fixture's Yard.
std::string ContainerJson(int id, const std::string& name, const char* salesOrder = "\"soRecnum\":\"7\"")
{
    return "{\"id\":" + std::to_string(id) + ",\"name\":\"" + name +
           "\",\"height\":\"2\",\"width\":\"3.5\",\"length\":\"4\",\"uomDimension\":1,\"weight\":\"12\","
           "\"uomWeight\":\"2\",\"createdById\":\"3\",\"ModifiedDateStr\":\"2024-03-15\",\"siteId\":" +
           (id == 1 ? "-1" : "1") + "," + salesOrder + "}";
}

bool Save(const std::string& json)
{
    // SaveContainerInfoToDB takes a writable buffer, so it is given a copy and the caller's text
    // cannot change.
    std::string copy = json;
    return SaveContainerInfoToDB(copy.data());
}

class Containers : public HostTest
{
protected:
    Containers()
    {
        OpenCompany();
        AddSite({.name = "Yard"});
    }
};

TEST_F(Containers, StoredContainersAreListedForTheirOrder)
{
    EXPECT_TRUE(Save("[" + ContainerJson(1, "Crate") + "," + ContainerJson(2, "Pallet") + "]"));
    EXPECT_EQ(
        TakeLocal(GetContainersDataForSalesOrder(7)),
        "{\"ContainerList\":["
        "{\"id\":\"1\",\"name\":\"Crate\",\"length\":\"4\",\"width\":\"3.5\",\"height\":\"2\",\"weight\":\"12\","
        "\"uomDimension\":\"1\",\"ModifiedDateStr\":\"2024-03-15\",\"siteId\":\"-1\",\"siteName\":\"Unassigned\"},"
        "{\"id\":\"2\",\"name\":\"Pallet\",\"length\":\"4\",\"width\":\"3.5\",\"height\":\"2\",\"weight\":\"12\","
        "\"uomDimension\":\"1\",\"ModifiedDateStr\":\"2024-03-15\",\"siteId\":\"1\",\"siteName\":\"Yard\"}]}\n");
    const ContainerInfo stored = ContainersOf(7).at(0);
    // The creator and the weight unit are stored but are not part of the list, so they are checked
    // on the record itself.
    EXPECT_STREQ(stored.createdBy, "3");
    EXPECT_EQ(stored.uomWeight, 2);

    // Stored again under its id, it is replaced.
    EXPECT_TRUE(Save("{\"a\":" + ContainerJson(1, "Big crate") + "}"));
    EXPECT_STREQ(ContainersOf(7).at(0).name, "Big crate");
    EXPECT_EQ(ContainersOf(7).size(), 2u);

    // An order without containers still gives a list, though an empty one. A failed fetch gives no
    // text at all, so a caller can tell the two apart.
    EXPECT_EQ(TakeLocal(GetContainersDataForSalesOrder(8)), "{\"ContainerList\":\"\"}\n");
    Fail("ContainerInfoMgr::GetContainerInfo");
    EXPECT_EQ(TakeLocal(GetContainersDataForSalesOrder(7)), "");
}

TEST_F(Containers, ASaveIsTrueOnlyWhenEveryContainerWasStored)
{
    struct Case
    {
        const char* name;
        std::string json;
        std::size_t storedBefore; // containers stored before the save stopped
        bool logged;
    };
    // The first case shows that a save stops at the bad entry without undoing anything: container
    // 1 stays, 2 has no soRecnum, and 3 is never reached. An empty array is no error and logs
    // nothing, but it returns false because nothing was stored.
    const Case cases[] = {
        {"the second has no order",
         "[" + ContainerJson(1, "A") + "," + ContainerJson(2, "B", "\"x\":1") + "," + ContainerJson(3, "C") + "]", 1,
         true},
        {"not JSON", "{crate", 0, true},
        {"an id that is not a number", "[" + ContainerJson(1, "A", "\"soRecnum\":\"seven\"") + "]", 0, true},
        {"a name longer than its field", "[" + ContainerJson(1, std::string(256, 'n')) + "]", 0, true},
        {"nothing", "[]", 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        The<standin::Log>().lines.clear();
        // The store is not emptied between the cases, so the difference is compared and not the
        // total.
        const std::size_t before = ContainersOf(7).size();
        EXPECT_FALSE(Save(c.json));
        EXPECT_EQ(ContainersOf(7).size() - before, c.storedBefore);
        const std::vector<std::string> expected =
            c.logged ? std::vector<std::string>{"SaveContainerInfoToDB: JSON Parse error"} : std::vector<std::string>{};
        EXPECT_EQ(LoggedErrors(), expected);
    }
    EXPECT_FALSE(SaveContainerInfoToDB(nullptr));
}

TEST_F(Containers, AFailedStoreBeforeAGoodOneMakesTheSaveFalse)
{
    // Strikes the first host call that can fail, which StruckCall below confirms to be the storing
    // of container 1. Unlike a bad entry, a failed store does not end the save: container 2 is
    // stored, and its success must not hide the earlier failure.
    FailNth(1, Fault::Status);
    EXPECT_FALSE(Save("[" + ContainerJson(1, "A") + "," + ContainerJson(2, "B") + "]"));
    EXPECT_EQ(StruckCall(), "ContainerInfoMgr::SetContainerInfo");
    EXPECT_EQ(ContainersOf(7).size(), 1u);
}

TEST_F(Containers, TasksGoToTheStoreOfTheirType)
{
    struct Case
    {
        int type;
        std::optional<WarehouseTasks> store;
    };
    // Types 1 and 5 share the pick store, and type 3 has none. 0x10001 has 1 in its low 16 bits,
    // so it would land among the picks if the type were cut to a short before being compared.
    const Case cases[] = {{1, WarehouseTasks::Pick}, {5, WarehouseTasks::Pick}, {2, WarehouseTasks::Receive},
                          {4, WarehouseTasks::Pack}, {3, std::nullopt},         {0x10001, std::nullopt}};
    int order = 0;
    for (const Case& c : cases)
    {
        // A new order number for each case keeps the records apart, so finding one in a store
        // proves that this very call put it there.
        ++order;
        EXPECT_EQ(SaveTaskDataToDB(c.type, 77, order, 3, 30, 2, 0.5, "Ines", "Fragile", 2), c.store.has_value())
            << c.type;
        for (const WarehouseTasks store : {WarehouseTasks::Pick, WarehouseTasks::Receive, WarehouseTasks::Pack})
            EXPECT_EQ(TasksOf(store, order) != nullptr, c.store == store) << c.type;
    }
    // Order 1 is the first case. The quantity picked comes before the quantity to pick in the
    // call, and both are kept as text with six decimals: 2 becomes "2.000000" and 0.5 becomes
    // "0.500000".
    const TaskRecord& task = TasksOf(WarehouseTasks::Pick, 1)->at(0);
    EXPECT_STREQ(task.qtyPicked, "2.000000");
    EXPECT_STREQ(task.qtyToPick, "0.500000");
    EXPECT_STREQ(task.taskId, "77");
    EXPECT_EQ(task.targetId, 3);
    EXPECT_EQ(task.taskStatus, 30);
    EXPECT_STREQ(task.pickerReceiverName, "Ines");
    EXPECT_STREQ(task.notes, "Fragile");
    EXPECT_EQ(task.siteId, 2);
}

TEST_F(Containers, ATaskWhoseQuantityDoesNotFitIsNotStored)
{
    // The largest quantity here takes 21 characters as text: 14 digits, the point and six
    // decimals. A null name is stored as an empty one.
    EXPECT_TRUE(SaveTaskDataToDB(1, 1, 9, -1, 0, 99999999999999.0, 0, nullptr, nullptr, -1));
    EXPECT_STREQ(TasksOf(WarehouseTasks::Pick, 9)->at(0).qtyPicked, "99999999999999.000000");
    EXPECT_STREQ(TasksOf(WarehouseTasks::Pick, 9)->at(0).pickerReceiverName, "");
    // 1e14 needs 22 characters, and so does -1e13 with its minus sign. Such a task is refused as a
    // whole, as a shortened number would be a different quantity.
    for (const double quantity : {1e14, -1e13, 1e300})
        EXPECT_FALSE(SaveTaskDataToDB(1, 1, 10, -1, 0, 0, quantity, "", "", -1)) << quantity;
    EXPECT_EQ(TasksOf(WarehouseTasks::Pick, 10), nullptr);

    // Long texts are cut where quantities are refused: the name keeps 255 characters and the notes
    // 2047, and the save still counts as good.
    EXPECT_TRUE(
        SaveTaskDataToDB(2, 1, 11, -1, 0, 0, 0, std::string(300, 'p').c_str(), std::string(3000, 'n').c_str(), -1));
    const TaskRecord& cut = TasksOf(WarehouseTasks::Receive, 11)->at(0);
    EXPECT_EQ(std::string(cut.pickerReceiverName), std::string(255, 'p'));
    EXPECT_EQ(std::string(cut.notes), std::string(2047, 'n'));
}

TEST_F(Containers, ShippingRecordsAreListedWithTheirPackages)
{
    EXPECT_EQ(TakeLocal(GetShippingInfoList(7)), "{\"ShippingInfo\":\"\"}\n");
    ShippingInfoRecord first{.transaction = 7, .siteId = 1};
    std::strcpy(first.carrierName, "Post");
    ShippingLineRecord package{.containerId = 2};
    std::strcpy(package.trackingId, "TR-1");
    std::strcpy(package.shippingCost, "4.50");
    // The package is copied into the record, so its fields have to be filled in before this line.
    first.lines = {package};
    StoreShipping(first);
    // A record with little set is still listed in full, with empty texts, site "0" and no
    // packages. The ids 1 and 2 follow the order of storing, and a package repeats the id of the
    // record it belongs to.
    StoreShipping({.transaction = 7});
    EXPECT_EQ(TakeLocal(GetShippingInfoList(7)),
              "{\"ShippingInfo\":[{\"shipinfo_id\":\"1\",\"transaction_id\":\"7\",\"carrier_name\":\"Post\","
              "\"carrier_service_name\":\"\",\"total_shipping_cost\":\"\",\"modified_date_str\":\"\",\"site_id\":\"1\","
              "\"ShippingInfoLineItems\":[{\"shipinfo_id\":\"1\",\"container_id\":\"2\",\"tracking_id\":\"TR-1\","
              "\"shipping_cost\":\"4.50\"}]},"
              "{\"shipinfo_id\":\"2\",\"transaction_id\":\"7\",\"carrier_name\":\"\",\"carrier_service_name\":\"\","
              "\"total_shipping_cost\":\"\",\"modified_date_str\":\"\",\"site_id\":\"0\","
              "\"ShippingInfoLineItems\":\"\"}]}\n");
}

TEST_F(Containers, ClearingTheShippingCacheCatchesWhatTheHostThrows)
{
    ClearShippingInfoCache();
    EXPECT_EQ(CallCount("ShippingInfoMgr::Destroy"), 1u);
    // The exception must not reach the caller: it ends in one logged error.
    Fail("ShippingInfoMgr::Destroy", Fault::Exception);
    ClearShippingInfoCache();
    EXPECT_THAT(LoggedErrors(), ElementsAre("ClearShippingInfoCache: Unable to destroy the ShippingInfoMgr instance "
                                            "and clear the shipping info cache."));
}

// In the first run the container names site 1 although no site is added. The shipping run stores
// one record with a single package of default values, so the listing has a package to go through.
FAULT_SWEEP(Containers,
            {.name = "SaveAndList",
             .arrange = [] { OpenCompany(); },
             .act =
                 [] {
                     Save("[" + ContainerJson(2, "A") + "]");
                     TakeLocal(GetContainersDataForSalesOrder(7));
                 },
             .mayThrow = true},
            {.name = "Task",
             .arrange = [] { OpenCompany(); },
             .act = [] { SaveTaskDataToDB(1, 1, 9, -1, 0, 1, 1, "", "", -1); },
             .mayThrow = true},
            {.name = "Shipping",
             .arrange = [] { StoreShipping({.transaction = 7, .lines = {{}}}); },
             .act =
                 [] {
                     TakeLocal(GetShippingInfoList(7));
                     ClearShippingInfoCache();
                 },
             .mayThrow = true});

} // namespace
