/*
 * Checks the item list that two exports give as JSON: one refreshes entries that the caller names,
 * the other lists what the user picks in the finder. Both answer for one site, with an array of
 * rows for each item and an empty string for an item not kept there. Which rows appear depends on
 * the bin asked for, the site and bin preferences and the stock that Yard sets up. The tests
 * compare the text itself or read it back, and look at messages, locks and logged errors beside
 * it.
 */
#include "src/foundation/Json.h"
#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

using boost::property_tree::ptree;

// Sites and bins in use. The yard has bins A, B (hidden) and C; stone is kept 3 in A and 2.5 in C, sand only in the
// shed, which has no bins.
struct Yard
{
    Yard()
    {
        OpenCompany();
        SetPref("MultiSite", true);
        SetPref("RSB", true);
        SetPref("BarcodesOn", true);
        // The order of these calls matters, because the tests spell out the resulting numbers:
        // Yard 1, A 2, B 3, C 4 and Shed 5, then Stone 1 and Sand 2.
        yard = AddSite({.name = "Yard"});
        a = AddSite({.name = "A", .parent = yard});
        b = AddSite({.name = "B", .parent = yard, .hidden = true});
        c = AddSite({.name = "C", .parent = yard});
        shed = AddSite({.name = "Shed"});
        const int each = AddUnit({.name = "Each", .baseUnits = BalType::FromCents(100), .abbreviation = "ea"});
        stone = AddItem(
            {.name = "Stone", .type = ItemType::Inventory, .description = "Grey slab", .barcode = "123", .unit = each});
        sand = AddItem({.name = "Sand", .type = ItemType::Inventory});
        AddStock(stone, yard, BalType::FromCents(300), a);
        AddStock(stone, yard, BalType::FromCents(250), c);
        AddStock(sand, shed, BalType::FromCents(700));
    }

    int yard, a, b, c, shed, stone, sand;
};

// A bin of "-1" asks for the bins that hold the item, "0" for the site's stock without a bin, and
// another number for that bin alone.
std::string Entry(int item, const std::string& bin)
{
    return "{\"ItemRecNum\":\"" + std::to_string(item) + "\",\"BinId\":\"" + bin + "\"}";
}

// The export takes a writable buffer, so the text is copied and the copy lives until the answer
// has been taken.
std::string Refresh(const std::string& entries, int site)
{
    std::string json = entries;
    return TakeLocal(RefreshItemList(json.data(), site));
}

class ItemList : public HostTest
{
protected:
    Yard m_yard;
};

// Asked with -1, stone has rows for A with 3 and C with 2.5, but none for B, where it is not kept.
// Asked for B by its number it has a row with 0, and asked with 0 a single row with 3 + 2.5 = 5.5.
TEST_F(ItemList, AnItemHasARowForEachOfItsBinsWithTheStockInIt)
{
    // The part that each row of stone begins with, up to the quantity, which differs from bin to
    // bin.
    const std::string rows = "{\"ItemRecNum\":\"1\",\"ItemName\":\"Stone\",\"ItemDesc\":\"Grey slab\","
                             "\"ItemUOM\":\"ea\",\"Barcode\":\"123\",\"QOH\":";
    EXPECT_EQ(Refresh("[" + Entry(m_yard.stone, "-1") + "]", m_yard.yard),
              "{\"SiteID\":\"1\",\"SiteName\":\"Yard\",\"Items\":[["                            //
                  + rows + "\"3\",\"BinID\":\"2\",\"BinName\":\"A\",\"IsBinActive\":\"true\"}," //
                  + rows + "\"2.5\",\"BinID\":\"4\",\"BinName\":\"C\",\"IsBinActive\":\"true\"}]]}\n");

    // A named bin has its row even when the item is not in it; 0 names no bin and keeps the site's stock.
    EXPECT_EQ(Refresh("{\"x\":" + Entry(m_yard.stone, "3") + ",\"y\":" + Entry(m_yard.stone, "0") + "}", m_yard.yard),
              "{\"SiteID\":\"1\",\"SiteName\":\"Yard\",\"Items\":[["                               //
                  + rows + "\"0\",\"BinID\":\"3\",\"BinName\":\"B\",\"IsBinActive\":\"false\"}],[" //
                  + rows + "\"5.5\",\"BinID\":\"0\",\"BinName\":\"\",\"IsBinActive\":\"true\"}]]}\n");
}

TEST_F(ItemList, WithoutBinsAnItemHasOneRowAndWithoutASiteItsWholeStock)
{
    SetPref("RSB", false);
    const std::string row = "\"BinID\":\"0\",\"BinName\":\"\",\"IsBinActive\":\"false\"";
    EXPECT_EQ(Refresh("[" + Entry(m_yard.sand, "-1") + "]", m_yard.shed),
              "{\"SiteID\":\"5\",\"SiteName\":\"Shed\",\"Items\":[[{\"ItemRecNum\":\"2\",\"ItemName\":\"Sand\","
              "\"ItemDesc\":\"\",\"ItemUOM\":\"\",\"Barcode\":\"\",\"QOH\":\"7\"," +
                  row + "}]]}\n");
    // Without sites the answer covers the whole stock: the entry names bin 4, which holds 2.5, and
    // still gets 5.5.
    SetPref("MultiSite", false);
    EXPECT_THAT(Refresh("[" + Entry(m_yard.stone, "4") + "]", 0), HasSubstr("\"QOH\":\"5.5\"," + row + "}]]}\n"));

    // A long description is cut to what the host's item form holds.
    const int slab = AddItem({.name = "Slab", .type = ItemType::Inventory, .description = std::string(5000, 'd')});
    // The first step takes the rows of the only item, and the next line takes the first of those
    // rows.
    const ptree rows = ReadJson(Refresh("[" + Entry(slab, "-1") + "]", 0)).get_child("Items").front().second;
    EXPECT_EQ(rows.front().second.get<std::string>("ItemDesc"), std::string(4095, 'd'));
}

TEST_F(ItemList, AnItemThatIsNotKeptAtTheSiteYieldsNothingAndOneMessageACall)
{
    for (const bool bins : {true, false})
    {
        SCOPED_TRACE(bins);
        SetPref("RSB", bins);
        // The count runs on through both rounds, so each round compares with what was there before
        // its own call.
        const std::size_t shown = CallCount("OneTimeMessage");
        const std::string json = Refresh("[" + Entry(m_yard.sand, "-1") + "," + Entry(m_yard.stone, "-1") + "," +
                                             Entry(m_yard.sand, "-1") + "]",
                                         m_yard.yard);
        // The missing item leaves an empty string at its position, so the answer still lines up
        // with the request: sand, stone, sand. Sand is missing twice, yet one message is shown.
        EXPECT_THAT(json, StartsWith("{\"SiteID\":\"1\",\"SiteName\":\"Yard\",\"Items\":[\"\",[{"));
        EXPECT_THAT(json, testing::EndsWith("}],\"\"]}\n"));
        EXPECT_EQ(CallCount("OneTimeMessage") - shown, 1u);
        EXPECT_EQ(LastCallTo("OneTimeMessage"), (Texts{"2629", "<null>", "<null>"}));
    }
}

TEST_F(ItemList, TheListIsNullForNoTextOrNoJsonAndLeavesOutEntriesWithoutNumbers)
{
    // No text gives null without a logged error; the one error below comes from the broken JSON.
    EXPECT_EQ(TakeLocal(RefreshItemList(nullptr, 1)), "<null>");
    EXPECT_EQ(Refresh("[{", 1), "<null>");
    EXPECT_THAT(LoggedErrors(), ElementsAre(StartsWith("RefreshItemList -- the item list is not JSON")));
    EXPECT_EQ(Refresh("[]", 1), "{\"Items\":\"\"}\n");
    // A word, a missing item number and a number too large each drop the entry altogether, without
    // even the empty string that a missing item leaves.
    EXPECT_EQ(Refresh("[{\"ItemRecNum\":\"x\",\"BinId\":\"-1\"},{\"BinId\":\"-1\"},{\"ItemRecNum\":\"1\","
                      "\"BinId\":\"99999999999\"}]",
                      1),
              "{\"Items\":\"\"}\n");
    // Read as stoi reads: blanks, a sign, digits and whatever follows.
    EXPECT_THAT(Refresh("[{\"ItemRecNum\":\" +1kg\",\"BinId\":-1}]", m_yard.yard), HasSubstr("\"BinName\":\"C\""));
}

TEST_F(ItemList, TheBarcodeNeedsAReaderAndThePreference)
{
    // Stone does have a barcode, so the empty text is due to the reader alone. The second half has
    // the reader and lacks the preference.
    Script("BarcodeReader::GetInstance", false);
    EXPECT_THAT(Refresh("[" + Entry(m_yard.stone, "2") + "]", m_yard.yard), HasSubstr("\"Barcode\":\"\""));
    ClearFaults();
    Script("BarcodeReader::GetInstance", true);
    SetPref("BarcodesOn", false);
    EXPECT_THAT(Refresh("[" + Entry(m_yard.stone, "2") + "]", m_yard.yard), HasSubstr("\"Barcode\":\"\""));
}

TEST_F(ItemList, AnItemWhoseUseLockIsRefusedIsStillListed)
{
    Fail("CItem::AcquireUseLock");
    EXPECT_THAT(Refresh("[" + Entry(m_yard.stone, "2") + "]", m_yard.yard), HasSubstr("\"BinName\":\"A\""));
    EXPECT_THAT(LoggedErrors(), ElementsAre("RefreshItemList -- Failed to acquire Use lock on Item"));
    // With the fault gone the same request is made again. Two calls in total mean that the refused
    // lock was tried once and not repeated.
    ClearFaults();
    Refresh("[" + Entry(m_yard.stone, "2") + "]", m_yard.yard);
    EXPECT_EQ(CallCount("CItem::AcquireUseLock"), 2u);
}

TEST_F(ItemList, TheFinderListsTheChosenItemsUpToTheLimit)
{
    // Gravel lies only in the hidden bin B, which still gives it a row.
    const int gravel = AddItem({.name = "Gravel", .type = ItemType::Inventory});
    AddStock(gravel, m_yard.yard, BalType::FromCents(100), m_yard.b);
    ChooseInItemFinder({m_yard.stone, m_yard.sand, gravel});
    struct Case
    {
        int most;
        bool limited;
        std::vector<std::string> items; // the number of rows of each element of "Items"
    };
    // The limit counts items that have rows, not the rows themselves. With 2, stone and gravel
    // both fit, and sand's empty entry uses up nothing. With 1 the list ends after stone, and with
    // 0 it is empty, both times with the flag set.
    const Case cases[] = {{5, false, {"2", "", "1"}}, {2, false, {"2", "", "1"}}, {1, true, {"2"}}, {0, true, {}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.most);
        bool limited = false;
        const std::string json = TakeLocal(InvokeFindAndSelectWindow(m_yard.yard, c.most, &limited));
        EXPECT_EQ(limited, c.limited);
        const ptree root = ReadJson(json);
        EXPECT_EQ(root.get<std::string>("SiteName"), "Yard");
        std::vector<std::string> items;
        // An item without rows is plain text in the tree and is kept as it is, while one with rows
        // is turned into their number.
        for (const auto& [key, rows] : root.get_child("Items"))
            items.push_back(rows.empty() ? rows.data() : std::to_string(rows.size()));
        EXPECT_EQ(items, c.items);
    }
    EXPECT_EQ(LastCallTo("CFindItemsDlg::DoModal"), (Texts{"18", "1", "true"}));
    EXPECT_FALSE(IsWaitCursorShown());

    // The user cancels: nothing, and the flag is left alone.
    Script("CFindItemsDlg::DoModal", 2);
    // Starts as true so that a write of false would show.
    bool limited = true;
    EXPECT_EQ(TakeLocal(InvokeFindAndSelectWindow(m_yard.yard, 0, &limited)), "<null>");
    EXPECT_TRUE(limited);
}

FAULT_SWEEP(ItemList, {.name = "RefreshAndFind",
                       .arrange =
                           [] {
                               // Only the numbers are needed from this object; the sites and items
                               // stay in the company after it is gone.
                               const Yard yard;
                               ChooseInItemFinder({yard.stone, yard.sand});
                           },
                       .act =
                           [] {
                               // Asks for stone in its bins and for sand in bin B, going by the
                               // numbers that Yard's order of creation gives.
                               std::string json = "[" + Entry(1, "-1") + "," + Entry(2, "3") + "]";
                               TakeLocal(RefreshItemList(json.data(), 1));
                               bool limited = false;
                               TakeLocal(InvokeFindAndSelectWindow(1, 5, &limited));
                           },
                       .mayThrow = true});

} // namespace
