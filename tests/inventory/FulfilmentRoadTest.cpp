// The road of a sales order through the fulfilment window, as the runner's scenario plays it: its lines, the pick,
// the pack into two containers, the shipment that the shipping product writes back before its launch returns, and
// the pick history and the pick list printed.

#include "src/foundation/Json.h"
#include "src/foundation/Text.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Fulfilment.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Printing.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

// Set by ArrangeOrder and read by Container and PlayRoad. The sweep takes plain functions for its
// steps, so the numbers are shared this way.
ULONG g_order = 0;
int g_yard = 0;

void ArrangeOrder()
{
    // The company has to be open before the preference, sites and stock below are set in it.
    OpenCompany();
    SetPref("MultiSite", true);
    g_yard = AddSite({.name = "Yard"});
    const int bay = AddSite({.name = "Bay", .parent = g_yard});
    const int stone = AddItem({.name = "Stone", .type = ItemType::Inventory});
    // Five stones lie in the bay of the yard, enough for the two that the order asks for.
    AddStock(stone, g_yard, BalType::FromCents(500), bay);
    g_order =
        AddTransaction({.type = TViewType::SalesOrder,
                        .number = "SO-8",
                        .name = AddCustomer({.name = "Ada", .shippingAddress = "1 Quay"}),
                        .lines = {{.id = 1, .item = stone, .quantity = BalType::FromCents(200), .site = g_yard}}});
    // The shipping product reports the shipment back while its launch runs.
    OnCommand("morvw:launch_shiprush", [](const CArguments& arguments) -> LONG {
        // Runs inside the launch and takes the order number and containers from the arguments it
        // is given, so the shipment that comes back matches what was sent.
        Util::TString recNum;
        Util::TString containers;
        arguments.GetString("RecNum", recNum);
        arguments.GetString("ContainerJSON", containers);
        // The containers are percent-encoded because the shipment is a list of fields joined by
        // "&", and a raw "&" or "%" in the JSON would spoil its reading.
        std::string shipment =
            "recNum=" + std::string(recNum.c_str()) +
            "&Carrier=UPS&PackageCount=2&tracking1=T1&tracking2=T2&ContainerJSON=" + PercentEncoded(containers);
        WriteToDBSOFW(shipment.data());
        return 0;
    });
}

// Both containers go in with id 0. The ids they are stored under are read back later, before the
// packages are built.
std::string Container(const char* name)
{
    return std::string("{\"id\":0,\"name\":\"") + name +
           "\",\"height\":\"1\",\"width\":\"1\",\"length\":\"1\",\"uomDimension\":1,\"weight\":\"3\","
           "\"uomWeight\":2,\"createdById\":1,\"ModifiedDateStr\":\"2024-03-15\",\"siteId\":" +
           std::to_string(g_yard) + ",\"soRecnum\":" + std::to_string(g_order) + "}";
}

// Plays the road through the exports; false where a step did not do its work.
bool PlayRoad()
{
    const int order = static_cast<int>(g_order);
    TakeLocal(GetItemsFromSalesorder(order, 1));
    std::string containers = "[" + Container("Crate") + "," + Container("Pallet") + "]";
    // The steps are joined by "&&", so the first that fails keeps the later ones from running. The
    // pick comes before the containers and the pack. "Ines" is given only in the first call, and
    // is the name that the pick history must show.
    const bool stored = SaveTaskDataToDB(1, 5, order, -1, 30, 0, 0, "Ines", "", g_yard) &&
                        SaveTaskDataToDB(1, 5, order, 1, 30, 2, 2, "", "", g_yard) &&
                        SaveContainerInfoToDB(containers.data()) &&
                        SaveTaskDataToDB(4, 6, order, 1, 30, 2, 2, "", "", g_yard);
    std::string packed = "[";
    const std::string list = TakeLocal(GetContainersDataForSalesOrder(order));
    // Without a list there are no container ids to read, and the JSON reader would be given empty
    // text.
    if (list.empty())
        return false;
    const auto root = ReadJson(list);
    // Makes one package for each stored container. The comma is put in only once something follows
    // the opening bracket, that is when the text is longer than one character.
    for (const auto& [key, container] : root.get_child("ContainerList"))
        packed += (packed.size() > 1 ? "," : "") + std::string("{\"id\":\"") + container.get<std::string>("id") +
                  "\",\"weight\":\"3\",\"height\":\"1\",\"width\":\"1\",\"length\":\"1\"}";
    // The shipment is written back during this call, so what follows already sees the order as
    // shipped.
    InvokeShippingManager("UPS", order, g_yard, (packed + "]").c_str());
    const std::string history = TakeLocal(GetPickReceiveActivityLog(order, 1));
    std::string pickList = "[{\"Item1\":" + std::to_string(order) + ",\"Item2\":{\"1\":\"2\"}}]";
    const int printed = PrintPicklistAndPackingSlips(1, pickList.data(), false);
    // The data model is cleaned up only after the pick list, the last step to use it.
    CleanupSOFWDataModel();
    // The stored flag is judged only here, so the later steps run even when one of the first ones
    // failed.
    return stored && !history.empty() && printed == 0;
}

class FulfilmentRoad : public HostTest
{
};

TEST_F(FulfilmentRoad, APackedOrderIsShippedAContainerAPackageAndItsPickIsInTheHistoryAndOnItsPickList)
{
    ArrangeOrder();
    ASSERT_TRUE(PlayRoad());
    const auto* shipped = ShippingOf(static_cast<int>(g_order));
    ASSERT_NE(shipped, nullptr);
    const std::vector<ContainerInfo> containers = ContainersOf(static_cast<int>(g_order));
    ASSERT_EQ(containers.size(), 2u);
    // Checked before the loop, which reads two lines and two containers by position.
    ASSERT_EQ(shipped->at(0).lines.size(), 2u);
    // Package lines and containers must stand in the same order, the first with the first and the
    // second with the second.
    for (std::size_t at = 0; at < 2; ++at)
        EXPECT_EQ(shipped->at(0).lines[at].containerId, containers[at].id);
    EXPECT_THAT(TakeLocal(GetPickReceiveActivityLog(static_cast<int>(g_order), 1)),
                HasSubstr("\"PickerReceiverName\":\"Ines\",\"lineItems\":[{\"itemName\":\"Stone\""));
    ASSERT_THAT(The<Printing>().printed, SizeIs(1));
    EXPECT_EQ(The<Printing>().printed[0].recNum, g_order);
    EXPECT_EQ(The<Printing>().printed[0].lineQuantities, (std::map<LONG, double>{{1, 2}}));
}

// What PlayRoad returns is dropped, since a step that meets a fault may well not do its work.
FAULT_SWEEP(FulfilmentRoad,
            {.name = "PickPackShipAndHistory", .arrange = ArrangeOrder, .act = [] { PlayRoad(); }, .mayThrow = true});

} // namespace
