/*
 * Checks what the warehouse reads about sites, their bins and the stock in them, both as JSON text
 * and through CWarehouseInventoryUtil. Yard fills a company in which a bin is a site with a parent
 * and stock lies either in a bin or loose in the site. The tests compare quantities, order, hidden
 * entries and what happens to lists that already hold something. Reading the latest stock also
 * takes a lock, so one test lets another user hold it.
 */
#include "standin/control/Company.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "tessara/inventory.h"
#include "tessara/inventory/CWarehouseInventoryUtil.h"
#include "tests/support/FaultSweep.h"

namespace {

// Two sites, the first with two bins (stocked out of order) and a hidden third site; stone is kept in the yard only.
struct Yard
{
    // The order of the sites matters: the expected texts spell out the numbers 1 to 4, and a
    // parent must exist before its bins.
    Yard()
    {
        OpenCompany();
        SetPref("MultiSite", true);
        yard = AddSite({.name = "Yard"});
        upper = AddSite({.name = "Upper", .parent = yard, .description = "Top shelf"});
        lower = AddSite({.name = "Lower", .parent = yard, .hidden = true});
        shed = AddSite({.name = "Shed", .hidden = true});
        stone = AddItem({.name = "Stone", .type = ItemType::Inventory});
        AddStock(stone, yard, BalType::FromCents(200), lower);
        AddStock(stone, yard, BalType::FromCents(300), upper);
        AddStock(stone, yard, BalType::FromCents(50));
    }

    int yard;
    int upper;
    int lower;
    int shed;
    int stone;
};

class WarehouseInventory : public HostTest
{
protected:
    // Declared first so that the company is open before m_util is made.
    Yard m_company;
    CWarehouseInventoryUtil m_util;
};

TEST_F(WarehouseInventory, TheSiteListShowsSitesAndOnRequestTheirBins)
{
    EXPECT_EQ(TakeLocal(GetInventorySiteList(0)),
              "{\"InventorySiteList\":[{\"SiteID\":\"1\",\"SiteName\":\"Yard\",\"IsActive\":\"true\"},"
              "{\"SiteID\":\"4\",\"SiteName\":\"Shed\",\"IsActive\":\"false\"}]}\n");
    EXPECT_EQ(TakeLocal(GetInventorySiteList(1)),
              "{\"InventorySiteList\":["
              "{\"SiteID\":\"1\",\"SiteName\":\"Yard\",\"IsActive\":\"true\",\"ParentId\":\"0\",\"ParentName\":\"\"},"
              "{\"SiteID\":\"2\",\"SiteName\":\"Upper\",\"IsActive\":\"true\",\"ParentId\":\"1\","
              "\"ParentName\":\"Yard\"},"
              "{\"SiteID\":\"3\",\"SiteName\":\"Lower\",\"IsActive\":\"false\",\"ParentId\":\"1\","
              "\"ParentName\":\"Yard\"},"
              "{\"SiteID\":\"4\",\"SiteName\":\"Shed\",\"IsActive\":\"false\",\"ParentId\":\"0\","
              "\"ParentName\":\"\"}]}\n");

    // Without multiple sites the value is an empty string and not an empty array, whichever flag
    // is given.
    SetPref("MultiSite", false);
    for (const int flag : {0, 1})
        EXPECT_EQ(TakeLocal(GetInventorySiteList(flag)), "{\"InventorySiteList\":\"\"}\n");
}

TEST_F(WarehouseInventory, AllSitesReplacesWhatTheListHeld)
{
    // Two entries go in and two sites come out, so the size alone proves nothing; the first being
    // the yard shows that the old ones went.
    std::vector<CSite> sites{CSite(m_company.shed), CSite(m_company.shed)};
    m_util.GetAllSites(sites, false);
    ASSERT_EQ(sites.size(), 2u);
    EXPECT_EQ(sites[0].GetRecNum(), m_company.yard);
    m_util.GetAllSites(sites, true);
    EXPECT_EQ(sites.size(), 4u);
}

TEST_F(WarehouseInventory, StockAcrossSitesListsEveryTopLevelSiteWithItsBinsInOrder)
{
    std::vector<SiteStock> stock;
    m_util.GetItemQtyAcrossAllSites(m_company.stone, stock);
    ASSERT_EQ(stock.size(), 2u);
    const SiteStock& yard = stock[0];
    EXPECT_EQ(yard.name, "Yard");
    EXPECT_TRUE(yard.active);
    // In cents, 200 and 300 lie in the bins and 50 loose in the yard; the loose part counts in the
    // site but has no bin entry of its own.
    EXPECT_EQ(yard.quantity, BalType::FromCents(550));
    ASSERT_EQ(yard.bins.size(), 2u);
    // Upper comes first although it was stocked after Lower and sorts after it by name; its
    // number, 2 against 3, is the smaller.
    EXPECT_EQ(yard.bins[0].id, m_company.upper);
    EXPECT_EQ(yard.bins[0].description, "Top shelf");
    EXPECT_EQ(yard.bins[0].active, 1);
    EXPECT_EQ(yard.bins[0].quantity, BalType::FromCents(300));
    EXPECT_EQ(yard.bins[1].name, "Lower");
    EXPECT_EQ(yard.bins[1].active, 0);

    // The shed never held stone: listed, with the empty amount and no bins.
    const SiteStock& shed = stock[1];
    EXPECT_FALSE(shed.active);
    EXPECT_EQ(shed.quantity.flags, BalType().flags);
    EXPECT_TRUE(shed.bins.empty());

    // Unlike GetAllSites, this call adds to the list: a second run makes two into four. The bin
    // call below adds its two to the one already there.
    m_util.GetItemQtyAcrossAllSites(m_company.stone, stock);
    EXPECT_EQ(stock.size(), 4u);

    std::vector<RsbStock> bins(1);
    m_util.GetLatestRSBForGivenItemAndSite(m_company.stone, m_company.yard, bins);
    EXPECT_EQ(bins.size(), 3u);
}

TEST_F(WarehouseInventory, StockInASiteIsReadUnderTheUseLockOrWithoutIt)
{
    EXPECT_EQ(m_util.GetLatestStockInSiteForLineItem(m_company.stone, m_company.yard), BalType::FromCents(550));
    EXPECT_THAT(LoggedErrors(), IsEmpty());

    // With the lock in other hands the read goes on and still gives 550 cents; the log records the
    // missing lock.
    LockAsOtherUser(ItemSiteLock(m_company.stone, m_company.yard), "Ines");
    EXPECT_EQ(m_util.GetLatestStockInSiteForLineItem(m_company.stone, m_company.yard), BalType::FromCents(550));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("GetLatestStockInSiteForLineItem -- Failed to acquire Use lock on ItemSite Object"));
    EXPECT_EQ(m_util.GetStockInSiteForLineItem(m_company.stone, m_company.yard), BalType::FromCents(550));
    UnlockAsOtherUser(ItemSiteLock(m_company.stone, m_company.yard));
    // With the other user's lock gone nothing is left, so the earlier read gave back its own.
    EXPECT_THAT(HeldLocks(), IsEmpty());

    EXPECT_EQ(m_util.GetStockInSiteForLineItem(m_company.stone, m_company.shed).flags, BalType().flags);
}

TEST_F(WarehouseInventory, ASiteNameIsEmptyForAnIdThatNamesNoSite)
{
    EXPECT_EQ(m_util.GetSiteNameFromID(m_company.upper), "Upper");
    for (const int id : {0, -1, 99})
        EXPECT_EQ(m_util.GetSiteNameFromID(id), "");
}

FAULT_SWEEP(WarehouseInventory,
            {.name = "SiteList",
             .arrange = [] { Yard(); },
             .act = [] { TakeLocal(GetInventorySiteList(1)); },
             .mayThrow = true},
            {.name = "StockAcrossSites",
             .arrange = [] { Yard(); },
             .act =
                 [] {
                     std::vector<SiteStock> stock;
                     // The Yard made in arrange was a temporary, so its numbers are written out
                     // here; site 1 is the yard.
                     CWarehouseInventoryUtil().GetItemQtyAcrossAllSites(1, stock);
                     CWarehouseInventoryUtil().GetLatestStockInSiteForLineItem(1, 1);
                 },
             .mayThrow = true});

} // namespace
