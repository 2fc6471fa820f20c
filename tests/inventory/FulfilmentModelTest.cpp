/*
 * Pins down the model behind the fulfilment worksheet: the order list, a line's change listeners,
 * the worksheet built by Regenerate, and the logging and copying of its smaller objects. The list
 * keeps a sequence and an index by record number, and most list tests compare the two through Ids
 * and the look-up methods. Failed assertions go to a log that the tests read back, so a refusal
 * shows both in the list and in the log. The regeneration tests store transactions first, then
 * call Regenerate, and only then read the worksheet.
 */
#include "platform/host/FeatureServicesLib/SOFulfillWksDM.h"
#include "standin/control/Assertions.h"
#include "standin/control/Company.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory/CWarehouseInventoryUtil.h"
#include "tests/support/HostTest.h"

#include <boost/make_shared.hpp>

namespace {

using SOFW::SalesOrder;
using SOFW::SalesOrderList;

// The order has a record number and an empty name, which is enough here because the list looks
// orders up by GetID.
boost::shared_ptr<SalesOrder> Order(ULONG recNum)
{
    return boost::make_shared<SalesOrder>(recNum, CName());
}

// Walks the iterators instead of looking orders up by number, so the result shows the sequence and
// keeps duplicates that an index look-up would hide.
std::vector<ULONG> Ids(const SalesOrderList& list)
{
    std::vector<ULONG> ids;
    for (auto at = list.GetBegin(); at != list.GetEnd(); ++at)
        ids.push_back((*at)->GetID());
    return ids;
}

class FulfilmentModel : public HostTest
{
protected:
    FulfilmentModel()
    {
        OpenCompany();
        // Gives the positions the tests count on: 11 at 0, 12 at 1 and 13 at 2.
        for (const ULONG id : {11u, 12u, 13u})
            m_list.AddElement(Order(id));
    }

    SalesOrderList m_list;
};

TEST_F(FulfilmentModel, ADuplicateOrEmptyOrderIsRefusedAndReported)
{
    // With the default handling a failed assertion ends the addition, so both calls leave the
    // three orders as they were and the log holds one text for each call.
    m_list.AddElement(Order(12));
    m_list.AddElement(nullptr);
    EXPECT_THAT(Ids(m_list), ElementsAre(11, 12, 13));
    EXPECT_TRUE(m_list.ElementExists(12));
    EXPECT_THAT(The<standin::Log>().failedAssertions,
                ElementsAre("!ElementExists(pNewElement->GetID())", "pNewElement.get() != 0"));
}

TEST_F(FulfilmentModel, GoingOnPastTheAssertionAddsADuplicateButNeverAnEmptyOrder)
{
    // From here a failed assertion is logged and the call carries on. The second 12 is then
    // appended, while the empty pointer is still kept out.
    standin::GoOnAfterFailedAssertions(true);
    const auto again = Order(12);
    m_list.AddElement(again);
    m_list.AddElement(nullptr);
    EXPECT_THAT(Ids(m_list), ElementsAre(11, 12, 13, 12));
    // The two look-ups disagree after a duplicate: GetElement gives the order added last, while
    // IndexOf gives the first position with that number, 1 and not 3.
    EXPECT_EQ(m_list.GetElement(12), again);
    EXPECT_EQ(m_list.IndexOf(12), 1);

    // The index has one entry for both, so that deleting it leaves the first of them behind.
    The<standin::Log>().failedAssertions.clear();
    m_list.DeleteElement(12);
    // Of 11, 12, 13, 12 it is the 12 at position 1 that goes. The one added last stays in the
    // sequence, yet ElementExists no longer finds it, and that mismatch is what the log reports.
    EXPECT_THAT(Ids(m_list), ElementsAre(11, 13, 12));
    EXPECT_FALSE(m_list.ElementExists(12));
    EXPECT_THAT(The<standin::Log>().failedAssertions, ElementsAre("Vector and map out of sync"));
}

TEST_F(FulfilmentModel, DeletingGivesThePlaceThatTheOrderHeld)
{
    struct Case
    {
        ULONG id;
        std::optional<ULONG> next; // the order now at the returned place; none for the end
        std::vector<ULONG> left;
        bool reported;
    };
    // Deleting 11 gives the place now held by 12, deleting the last order gives the end, and the
    // unknown 99 also gives the end but fails an assertion.
    const Case cases[] = {
        {11, 12, {12, 13}, false},
        {13, std::nullopt, {11, 12}, false},
        {99, std::nullopt, {11, 12, 13}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Each case deletes from its own list, so the fixture's list stays out of it and no case
        // sees what an earlier one removed.
        SalesOrderList list;
        for (const ULONG id : {11u, 12u, 13u})
            list.AddElement(Order(id));
        The<standin::Log>().failedAssertions.clear();
        const auto place = list.DeleteElement(c.id);
        // The end must not be dereferenced, so the place is read only where an order is expected
        // after the deleted one.
        if (c.next)
            EXPECT_EQ((*place)->GetID(), *c.next);
        else
            EXPECT_TRUE(place == list.GetEnd());
        EXPECT_EQ(Ids(list), c.left);
        EXPECT_FALSE(list.ElementExists(c.id));
        EXPECT_EQ(The<standin::Log>().failedAssertions.size(), c.reported ? 1u : 0u);
    }
}

TEST_F(FulfilmentModel, LookUpsAnswerEmptyForWhatIsNotThere)
{
    EXPECT_EQ(m_list.IndexOf(13), 2);
    EXPECT_EQ(m_list.IndexOf(99), -1);
    EXPECT_EQ(SalesOrderList().IndexOf(11), -1);
    EXPECT_EQ(m_list.GetElement(12)->GetID(), 12u);
    EXPECT_FALSE(m_list.GetElement(99));
    EXPECT_EQ(m_list.GetElementAt(1)->GetID(), 12u);
    // With three orders, position 3 is just past the last. This is the one miss here that fails an
    // assertion; an unknown number gives -1 or an empty pointer silently.
    EXPECT_FALSE(m_list.GetElementAt(m_list.GetCount()));
    EXPECT_THAT(The<standin::Log>().failedAssertions, ElementsAre("index < GetCount()"));
}

TEST_F(FulfilmentModel, CopiesShareTheOrdersUntilOneIsCleared)
{
    // The copy sees order 14 although it is added through m_list afterwards. Clear parts the two:
    // m_list becomes empty and the copy keeps its four orders.
    SalesOrderList copy(m_list);
    m_list.AddElement(Order(14));
    EXPECT_EQ(copy.GetCount(), 4u);

    m_list.Clear();
    EXPECT_EQ(m_list.GetCount(), 0u);
    EXPECT_THAT(Ids(copy), ElementsAre(11, 12, 13, 14));
}

struct Heard
{
    void Property(unsigned code) { codes.push_back(code); }
    std::vector<unsigned> codes;
};

TEST_F(FulfilmentModel, ListenersHearNothingWithoutAWorksheetOrWhileItIsInitialised)
{
    Heard first;
    Heard second;
    SOFW::SOLineItem line(1, {}, {});
    // Kept in a variable because the same listener is advised twice and later handed to
    // UnadvisePropertyChange.
    const SOFW::PropertyListener toFirst(first, &Heard::Property);
    line.AdvisePropertyChange(toFirst);
    line.AdvisePropertyChange(SOFW::PropertyListener(second, &Heard::Property));
    line.AdvisePropertyChange(toFirst);

    line.SetToFulfillQty(BalType::FromUnits(1)); // no worksheet yet
    // The worksheet is there from now on, but its initialisation state keeps the second change as
    // silent as the first.
    SOFW::Worksheet::Instance().SetInInitializationState(true);
    line.SetToFulfillQty(BalType::FromUnits(2));
    EXPECT_THAT(first.codes, IsEmpty());

    SOFW::Worksheet::Instance().SetInInitializationState(false);
    line.SetToFulfillQty(BalType::FromUnits(3));
    // The first listener was advised twice, so one change reaches it twice.
    EXPECT_EQ(first.codes.size(), 2u);
    EXPECT_EQ(second.codes.size(), 1u);

    // One call takes away both registrations: the next change leaves the first listener at 2 and
    // brings the second from 1 to 2.
    line.UnadvisePropertyChange(toFirst);
    line.SetToFulfillQty(BalType::FromUnits(4));
    EXPECT_EQ(first.codes.size(), 2u);
    EXPECT_EQ(second.codes.size(), 2u);

    // The flag changes, but no property change is sent for it, so the count stays at 2.
    line.SetChecked(true);
    EXPECT_TRUE(line.GetIsChecked());
    EXPECT_EQ(second.codes.size(), 2u);
}

TEST_F(FulfilmentModel, RegeneratingReadsTheStoredOrdersWithTheirStock)
{
    const int box = AddUnit({.name = "Box", .baseUnits = BalType::FromCents(1000)});
    const int stone = AddItem({.name = "Stone", .type = ItemType::Inventory});
    AddStock(stone, 0, BalType::FromCents(1000));
    AddTransaction({.recNum = 5,
                    .type = TViewType::SalesOrder,
                    .number = "SO-5",
                    .amount = BalType::FromCents(15050),
                    .lines = {{.id = 51, .item = stone, .quantity = BalType::FromCents(400), .unit = box},
                              {.id = 52, .quantity = BalType::FromCents(100)}}});
    // Being invoiced, this order is left out of the worksheet, which holds 5 and 7 only.
    AddTransaction({.recNum = 6, .type = TViewType::SalesOrder, .invoiced = true});
    AddTransaction({.recNum = 7,
                    .type = TViewType::SalesOrder,
                    .lines = {{.id = 71, .item = stone, .quantity = BalType::FromCents(800)}}});

    ASSERT_EQ(SOFW::DataSource::Instance()->Regenerate(SOFW::kRegenerateAll, false, -1), 0);
    const auto orders = SOFW::Worksheet::Instance().GetSalesOrderList();
    ASSERT_EQ(Ids(*orders), (std::vector<ULONG>{5, 7}));
    const auto order = orders->GetElement(5);
    EXPECT_EQ(order->GetSONumber(), "SO-5");
    // Amounts and open quantities come back with the sign turned: 150.50 is read as -150.50, and a
    // quantity of 4 as -4.
    EXPECT_EQ(order->GetOpenAmt(), BalType::FromCents(-15050));
    const auto lines = order->GetSOLineItemList();
    ASSERT_EQ(lines->GetCount(), 2u);
    const auto line = lines->GetElement(51);
    EXPECT_EQ(line->GetOpenQty(), BalType::FromCents(-400));
    EXPECT_EQ(ConvertQtyFromBaseUnitToRelatedUnit(line->GetOpenQty(), line->GetCUnit()), BalType::FromCents(-40));
    EXPECT_FALSE(lines->GetElement(52)->GetItem());

    // Both orders ask for 12 of the 10 in stock.
    const auto item = line->GetItem();
    EXPECT_EQ(item->GetAvailableQty(), BalType::FromCents(1000));
    EXPECT_EQ(item->GetAllocatedQty(), BalType::FromCents(1200));
    // Usable stock is not held at zero: 10 available less 4 and 8 allocated gives -2.
    EXPECT_EQ(item->GetUsableQty(), BalType::FromCents(-200));
    // Lines of different orders share one object for the same item, which is how their allocations
    // add up.
    EXPECT_EQ(orders->GetElement(7)->GetSOLineItemList()->GetElement(71)->GetItem(), item);

    order->SetShortShiptoAddress("Dock 4");
    EXPECT_EQ(order->GetShortShipToAddress(), "Dock 4");
}

TEST_F(FulfilmentModel, UsableIsWhatIsAvailableLessWhatIsAllocated)
{
    const int stone = AddItem({.name = "Stone", .type = ItemType::Inventory});
    AddStock(stone, 0, BalType::FromCents(1000));
    AddTransaction({.type = TViewType::SalesOrder, .lines = {{.item = stone, .quantity = BalType::FromCents(400)}}});
    SOFW::DataSource::Instance()->Regenerate(SOFW::kRegenerateAll, false, -1);
    const auto order = SOFW::Worksheet::Instance().GetSalesOrderList()->GetElementAt(0);
    EXPECT_EQ(order->GetSOLineItemList()->GetElementAt(0)->GetItem()->GetUsableQty(), BalType::FromCents(600));
}

TEST_F(FulfilmentModel, TrackedObjectsReportTheirLivesAndACopyHasNoName)
{
    The<standin::Log>().lines.clear(); // what opening the company logged
    for (const int event : {8, 9, 10, 11})
        The<standin::Log>().activeEvents.insert(event);
    auto made = std::make_unique<SOFW::Item>(CItem(0));
    auto copied = std::make_unique<SOFW::Item>(*made);
    *copied = *made;
    // Writes an address as at least eight lower-case hex digits, as the log does. The cast to
    // unsigned keeps only what fits in that type, so a wider pointer loses its upper part.
    const auto at = [](const void* object) {
        char text[16];
        std::snprintf(text, sizeof text, "%08x", unsigned(std::uintptr_t(object)));
        return std::string(text);
    };
    // Both addresses are taken while the objects live, because the expected texts still need the
    // copy's address after it is destroyed.
    const std::string madeAt = at(made.get());
    const std::string copiedAt = at(copied.get());
    copied.reset();
    // The copy's name is empty, which leaves two blanks after "Object". The original is still
    // alive here, so no line tells of its destruction.
    EXPECT_THAT(Logged(),
                ElementsAre("Object Util::OpsObject<class SOFW::Item> at offset " + madeAt + " created",
                            "Object  at offset " + copiedAt +
                                " copied from object Util::OpsObject<class "
                                "SOFW::Item> at offset " +
                                madeAt,
                            "Object  at offset " + copiedAt +
                                " assigned value of object Util::OpsObject<class SOFW::Item> at offset " + madeAt,
                            "Object  at offset " + copiedAt + " destroyed"));
}

TEST_F(FulfilmentModel, TheWorksheetsPrintTemplateIsAssignedWithItsNumbers)
{
    SOFW::SOFulfillWksStyle source(nullptr, FeatureType::Read);
    source.m_first = 3;
    source.m_second = -4;
    SOFW::SOFulfillWksStyle target(nullptr, FeatureType::Read);
    target = source;
    EXPECT_EQ(target.m_first, 3);
    EXPECT_EQ(target.m_second, -4);
}

TEST_F(FulfilmentModel, StockRecordsStartAtZeroAndAMoveTakesTheBins)
{
    const SiteStock blank;
    EXPECT_EQ(blank.id, 0);
    EXPECT_FALSE(blank.active);
    EXPECT_EQ(RsbStock().id, 0);
    EXPECT_EQ(RsbStock().active, 0);

    SiteStock site;
    site.id = 3;
    site.name = "Yard";
    site.bins.resize(2);
    SiteStock copy(site);
    EXPECT_EQ(copy.bins.size(), 2u);
    // Unlike the copy above, which left the bins in place, the move empties the source's bins.
    SiteStock moved(std::move(site));
    EXPECT_EQ(moved.name, "Yard");
    EXPECT_EQ(moved.bins.size(), 2u);
    EXPECT_TRUE(site.bins.empty());
    // Through this reference the next line moves the object onto itself, which must not lose the
    // two bins.
    SiteStock& same = moved;
    moved = std::move(same);
    EXPECT_EQ(moved.bins.size(), 2u);
}

} // namespace
