/*
 * Checks the JSON text that GetPickReceiveActivityLog builds from the warehouse task records of
 * one order, and the user name lookup. A header record becomes an entry of PickReceiveList, and a
 * line record becomes a lineItems entry under the header with the same task id. The tests store
 * records with StoreTask and then read the log, as exact text where the layout matters and through
 * ReadJson where a few fields do. Order numbers, item names and descriptions come from the order
 * itself, so the fixture creates the orders before a test stores its tasks.
 */
#include "src/foundation/Json.h"
#include "standin/control/Company.h"
#include "standin/control/Fulfilment.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

using boost::property_tree::ptree;

// A sales order of stone and sand, and the picker Ines.
struct Orders
{
    // The task records refer to these ids: user 2 is the default creator in Header, and 11 and 12
    // are the order lines that a task line names as its target. Paving is a child of Stone, so the
    // log has a parent to print, as in "Stone:Paving".
    Orders()
    {
        OpenCompany();
        AddUser({.id = 2, .name = "Ines"});
        const int stone = AddItem({.name = "Stone", .type = ItemType::Inventory});
        const int paving = AddItem({.name = "Paving", .parent = stone, .type = ItemType::Inventory});
        const int sand = AddItem({.name = "Sand", .type = ItemType::Inventory});
        salesOrder = AddTransaction(
            {.type = TViewType::SalesOrder,
             .number = "SO-9",
             .lines = {{.id = 11, .item = paving, .memo = "Grey"}, {.id = 12, .item = sand, .memo = "Fine"}}});
        purchaseOrder = AddTransaction(
            {.type = TViewType::PurchaseOrder, .number = "PO-3", .lines = {{.id = 21, .item = sand, .memo = "Bags"}}});
    }

    ULONG salesOrder = 0;
    ULONG purchaseOrder = 0;
};

// A header names no target line, which is what sets it apart from the records Line makes.
// createdOn stays unset, so storing the record stamps it with the current day. The creator is a
// user id kept as text: "2" is shown as "Ines".
TaskRecord Header(ULONG order, const char* task, const char* creator = "2")
{
    TaskRecord record = Task({.order = std::int32_t(order), .taskType = 1, .taskStatus = 30}, task);
    std::strcpy(record.createdBy, creator);
    std::strcpy(record.pickerReceiverName, "Ines");
    std::strcpy(record.notes, "Morning");
    return record;
}

// The line argument is the id of an order line and goes into targetId. The last two texts are the
// quantities: "3" comes out as qtyPicked and "4" as qtyToPick. The default status 30 is one that
// the log lists.
TaskRecord Line(ULONG order, const char* task, std::int32_t line, std::int16_t status = 30)
{
    TaskRecord record =
        Task({.order = std::int32_t(order), .taskType = 1, .targetId = line, .taskStatus = status}, task, "3", "4");
    std::strcpy(record.notes, "ok");
    return record;
}

// Kind 1 reads the picks and kind 2 the receipts. An empty result means that there is no log at
// all, which is not the same as a log with empty lineItems.
std::string Log(ULONG order, int kind = 1)
{
    return TakeLocal(GetPickReceiveActivityLog(int(order), kind));
}

class ActivityLog : public HostTest
{
protected:
    // Built after the HostTest base and anew for each test, so records stored by one test refer to
    // orders of its own.
    Orders m_orders;
};

TEST_F(ActivityLog, EachTaskListsItsOwnLinesNamedFromTheOrder)
{
    const ULONG order = m_orders.salesOrder;
    StoreTask(WarehouseTasks::Pick, Header(order, "T1"));
    StoreTask(WarehouseTasks::Pick, Line(order, "T1", 11));
    StoreTask(WarehouseTasks::Pick, Line(order, "T1", 12, 40)); // open: left out
    StoreTask(WarehouseTasks::Pick, Line(order, "t1", 12));     // another task, by case
    StoreTask(WarehouseTasks::Pick, Header(order, "T2"));
    // This line is stored after T2's header and still belongs to T1, because lines are matched by
    // task id and not by their place in the store. It is also the one Sand line that T1 shows: the
    // record with status 40 is dropped, and "t1" has no header to appear under.
    StoreTask(WarehouseTasks::Pick, Line(order, "T1", 12, 51));
    EXPECT_EQ(
        Log(order),
        "{\"PickReceiveList\":[{\"CreatedOn\":\"2024-03-15\",\"OrderNum\":\"SO-9\",\"CreatedBy\":\"Ines\","
        "\"Notes\":\"Morning\",\"taskType\":\"1\",\"taskStatus\":\"30\",\"PickerReceiverName\":\"Ines\","
        "\"lineItems\":[{\"itemName\":\"Stone:Paving\",\"itemDesc\":\"Grey\",\"qtyToPick\":\"4\","
        "\"qtyPicked\":\"3\",\"notes\":\"ok\"},"
        "{\"itemName\":\"Sand\",\"itemDesc\":\"Fine\",\"qtyToPick\":\"4\",\"qtyPicked\":\"3\",\"notes\":\"ok\"}]},"
        "{\"CreatedOn\":\"2024-03-15\",\"OrderNum\":\"SO-9\",\"CreatedBy\":\"Ines\",\"Notes\":\"Morning\","
        "\"taskType\":\"1\",\"taskStatus\":\"30\",\"PickerReceiverName\":\"Ines\",\"lineItems\":\"\"}]}\n");
}

// A creation time already in the record is shown as it stands, without being turned into the
// year-first form that the stamped record gets.
TEST_F(ActivityLog, ATaskIsShownCreatedOnAsTheHostStoredIt)
{
    const ULONG order = m_orders.salesOrder;
    TaskRecord stored = Header(order, "T1");
    std::strcpy(stored.createdOn, "03/14/2024 09:30");
    StoreTask(WarehouseTasks::Pick, stored);
    StoreTask(WarehouseTasks::Pick, Header(order, "T2")); // stamped with the day it was stored
    std::vector<std::string> shown;
    const ptree root = ReadJson(Log(order));
    for (const auto& [key, header] : root.get_child("PickReceiveList"))
        shown.push_back(header.get<std::string>("CreatedOn"));
    EXPECT_THAT(shown, ElementsAre("03/14/2024 09:30", "2024-03-15"));
}

TEST_F(ActivityLog, OnlyLineRecordsInTheOpenStatesAreLeftOut)
{
    const ULONG order = m_orders.salesOrder;
    StoreTask(WarehouseTasks::Pick, Header(order, "T1"));
    // Statuses 0, 1, 20, 40 and 50 are left out. The rest are listed, even -1, so the rule
    // excludes a fixed set and does not admit a known one.
    const std::pair<std::int16_t, bool> cases[] = {{0, false},  {1, false},  {2, true},  {20, false}, {30, true},
                                                   {40, false}, {50, false}, {51, true}, {-1, true}};
    for (const auto& [status, listed] : cases)
    {
        TaskRecord line = Line(order, "T1", 11, status);
        std::strcpy(line.notes, std::to_string(status).c_str());
        StoreTask(WarehouseTasks::Pick, line);
    }
    std::vector<std::string> shown;
    const ptree root = ReadJson(Log(order));
    for (const auto& [key, line] : root.get_child("PickReceiveList").front().second.get_child("lineItems"))
        shown.push_back(line.get<std::string>("notes"));
    EXPECT_THAT(shown, ElementsAre("2", "30", "51", "-1"));
}

// The record does hold a picker, yet the PickerReceiverName key is missing altogether, because the
// order has no line records. Compare T2 in the first test: it has no lines of its own but shows
// its picker, since T1 of the same order has some. A creator that is not a number gives an empty
// CreatedBy.
TEST_F(ActivityLog, WithoutLineRecordsNoHeaderNamesItsPicker)
{
    const ULONG order = m_orders.purchaseOrder;
    StoreTask(WarehouseTasks::Receive, Header(order, "R1", "not a number"));
    EXPECT_EQ(Log(order, 2), "{\"PickReceiveList\":[{\"CreatedOn\":\"2024-03-15\",\"OrderNum\":\"PO-3\","
                             "\"CreatedBy\":\"\",\"Notes\":\"Morning\",\"taskType\":\"1\",\"taskStatus\":\"30\","
                             "\"lineItems\":\"\"}]}\n");
    // Receipts are not the sales order's picks.
    EXPECT_EQ(Log(order, 1), "");
}

TEST_F(ActivityLog, NothingIsListedForAnotherKindAFailedFetchOrNoHeader)
{
    const ULONG order = m_orders.salesOrder;
    // A line without a header yields no log, and the empty header list is reported as a failed
    // assertion from the bridge.
    StoreTask(WarehouseTasks::Pick, Line(order, "T1", 11));
    EXPECT_EQ(Log(order), "");
    EXPECT_THAT(The<standin::Log>().failedAssertions, ElementsAre("!CreatedMasterList.empty()"));
    EXPECT_THAT(AssertionSources(),
                ElementsAre(testing::Pair("MorvAdvInventoryManagerBridge", "GetPickReceiveActivityLog")));

    StoreTask(WarehouseTasks::Pick, Header(order, "T1"));
    EXPECT_EQ(Log(order, 3), "");
    // The one fetch counted is that of the first Log call above. Kind 3 is turned away before the
    // store is asked.
    EXPECT_EQ(CallCount("PickObjMgrImpl::GetPickObjects"), 1u);
    Fail("PickObjMgrImpl::GetPickObjects");
    EXPECT_EQ(Log(order), "");
}

// The order number and the item names are read from the opened order. When it cannot be opened,
// the header and its line are still listed, with those texts empty.
TEST_F(ActivityLog, AnOrderThatCannotBeOpenedLeavesItsNamesEmpty)
{
    const ULONG order = m_orders.salesOrder;
    StoreTask(WarehouseTasks::Pick, Header(order, "T1"));
    StoreTask(WarehouseTasks::Pick, Line(order, "T1", 11));
    Fail("CSalesOrderStatus::OpenTransaction");
    const ptree root = ReadJson(Log(order));
    const ptree& header = root.get_child("PickReceiveList").front().second;
    EXPECT_EQ(header.get<std::string>("OrderNum"), "");
    EXPECT_EQ(header.get_child("lineItems").front().second.get<std::string>("itemName"), "");
}

// Both order lines have id 31, and the second has no item. Were the later one to win, the name
// would be lost and the description would be "Second".
TEST_F(ActivityLog, ALineIdCarriedByTwoTargetsIsNamedByTheFirst)
{
    const int gravel = AddItem({.name = "Gravel", .type = ItemType::Inventory});
    const ULONG order =
        AddTransaction({.type = TViewType::SalesOrder,
                        .lines = {{.id = 31, .item = gravel, .memo = "Coarse"}, {.id = 31, .memo = "Second"}}});
    StoreTask(WarehouseTasks::Pick, Header(order, "T1"));
    StoreTask(WarehouseTasks::Pick, Line(order, "T1", 31));
    const ptree root = ReadJson(Log(order));
    const ptree& line = root.get_child("PickReceiveList").front().second.get_child("lineItems").front().second;
    EXPECT_EQ(line.get<std::string>("itemName"), "Gravel");
    EXPECT_EQ(line.get<std::string>("itemDesc"), "Coarse");
}

TEST_F(ActivityLog, AUserIdNamesItsUser)
{
    EXPECT_EQ(TakeLocal(GetUserNameForID(2)), "Ines");
    // An id without a user gives an empty name.
    EXPECT_EQ(TakeLocal(GetUserNameForID(77)), "");
}

// Carries the order id from arrange to act, since neither lambda captures anything. The local
// Orders object is gone by the time act runs, and the id is what is needed from it.
ULONG g_order = 0;

FAULT_SWEEP(ActivityLog, {.name = "Picks",
                          .arrange =
                              [] {
                                  const Orders orders;
                                  g_order = orders.salesOrder;
                                  StoreTask(WarehouseTasks::Pick, Header(orders.salesOrder, "T1"));
                                  StoreTask(WarehouseTasks::Pick, Line(orders.salesOrder, "T1", 11));
                              },
                          .act = [] { TakeLocal(GetPickReceiveActivityLog(int(g_order), 1)); },
                          .mayThrow = true});

} // namespace
