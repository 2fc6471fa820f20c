#include "standin/control/Locks.h"
#include "standin/control/Tracking.h"
#include "tessara/inventory.h"
#include "tests/inventory/LandedCostFixture.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr int kCostOfGoodsSold = static_cast<int>(AccntTypeType::CostOfGoodsSold);

class LandedCostAccount : public LandedCostCompany
{
protected:
    std::string Preferred() { return CompanyPreference("LANDED_COST_PREFERRED_ACCOUNT").value_or("<unset>"); }
};

TEST_F(LandedCostAccount, ANewAccountBecomesTheLandedCostAccount)
{
    const std::wstring description(250, L'd');
    EXPECT_EQ(CreateLandedCostAccount("Landed Cost", kCostOfGoodsSold, description.c_str()), 1);
    const int made = FindInList(EdListTypeType::Accounts, "Landed Cost");
    ASSERT_NE(made, 0);
    EXPECT_EQ(InList<AccountRecord>(made).type, AccntTypeType::CostOfGoodsSold);
    EXPECT_EQ(InList<AccountRecord>(made).description, std::string(200, 'd'));
    EXPECT_EQ(Preferred(), std::to_string(made));
    EXPECT_EQ(getPreferredLandedCostAccountRecNum(), made);
    EXPECT_THAT(HeldLocks(), IsEmpty());

    // A name that is taken, whatever its case, writes nothing.
    EXPECT_EQ(CreateLandedCostAccount("landed COST", kCostOfGoodsSold, nullptr), 0);
    EXPECT_EQ(AllInList<AccountRecord>().size(), 5u);
}

TEST_F(LandedCostAccount, EveryRefusalLeavesNoAccountAndNoLock)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        const char* logged; // null: nothing
    };
    const Case cases[] = {
        {"type refused", [] { Fail("CAccnt::SetType"); }, nullptr},
        {"name refused", [] { Fail("CAccnt::SetName"); }, nullptr},
        {"description refused", [] { Fail("CAccnt::SetDesc"); },
         "Failed to create a new account [Landed Cost] , Account description issue"},
        {"lock refused", [] { Fail("CAbstractEdListElement::AcquireWriteLock"); },
         "Failed to create a new account [Landed Cost] , AcquireWriteLock Failed."},
        {"list locked by another user", [] { LockAsOtherUser(ListLock(EdListTypeType::Accounts), "Ines"); },
         "Failed to create a new account [Landed Cost] , EdListLockList Failed."},
        {"write refused", [] { Fail("CAbstractEdListElement::WriteToDisk"); },
         "CreateAccount Failed : WriteToDisk Failed"},
        // Last, since the right stays lost.
        {"no right to add accounts", [] { DenyList(EdListTypeType::Accounts, {}, ListAction::Create); },
         "Failed to create a new account [Landed Cost] , ListPermissionAvailable Issue"},
    };
    const std::string before = Preferred();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearLog();
        c.arrange();
        EXPECT_EQ(CreateLandedCostAccount("Landed Cost", kCostOfGoodsSold, L"for freight"), -1);
        EXPECT_EQ(FindInList(EdListTypeType::Accounts, "Landed Cost"), 0);
        EXPECT_THAT(HeldLocks(), IsEmpty());
        EXPECT_EQ(Preferred(), before);
        EXPECT_EQ(LoggedErrors(), c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
        ClearFaults();
        if (IsLockedByOtherUser(ListLock(EdListTypeType::Accounts)))
            UnlockAsOtherUser(ListLock(EdListTypeType::Accounts));
    }
}

TEST_F(LandedCostAccount, AnAccountThatCannotBeMadePreferredIsAFailure)
{
    const std::string before = Preferred();
    Fail("DBPreferences::SetCompanyDBPreference");
    EXPECT_EQ(CreateLandedCostAccount("Landed Cost", kCostOfGoodsSold, nullptr), -1);
    EXPECT_NE(FindInList(EdListTypeType::Accounts, "Landed Cost"), 0);
    EXPECT_EQ(Preferred(), before);
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(LandedCostAccount, OnlyAnActiveAccountOfAFittingTypeIsConfigured)
{
    struct Case
    {
        const char* name;
        std::function<void(AccountRecord&)> change;
        const char* preference; // null: leave it
        bool configured;
    };
    const Case cases[] = {
        {"as set up", [](AccountRecord&) {}, nullptr, true},
        {"an asset", [](AccountRecord& account) { account.type = AccntTypeType::OtherCurrentAsset; }, nullptr, true},
        {"made inactive", [](AccountRecord& account) { account.hidden = true; }, nullptr, false},
        {"an expense", [](AccountRecord& account) { account.type = AccntTypeType::Expense; }, nullptr, false},
        {"no account of that number", [](AccountRecord&) {}, "999", false},
        {"not a number", [](AccountRecord&) {}, "freight", false},
        {"empty", [](AccountRecord&) {}, "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int account = AddAccount({.name = c.name, .type = AccntTypeType::CostOfGoodsSold});
        EditInList<AccountRecord>(account, c.change);
        SetCompanyPreference("LANDED_COST_PREFERRED_ACCOUNT", c.preference ? c.preference : std::to_string(account));
        EXPECT_EQ(IsLandedCostAccountConfigured(), c.configured);
        CAccnt copy;
        EXPECT_EQ(GetLandedCostAccountConfigured(&copy), c.configured);
        EXPECT_EQ(copy.GetRecNum(), c.configured ? account : 0);
        EXPECT_EQ(TakeLocal(GetLandedCostAccountName()), c.configured ? c.name : "<null>");
        EXPECT_EQ(GetLandedCostAccountType(), c.configured ? static_cast<int>(InList<AccountRecord>(account).type) : 2);
    }
    EXPECT_EQ(getPreferredLandedCostAccountRecNum(), -1);
    SetCompanyPreference("LANDED_COST_PREFERRED_ACCOUNT", "freight");
    EXPECT_EQ(getPreferredLandedCostAccountRecNum(), 0);
    EXPECT_TRUE(SaveAccountToPrefAsPreferredLandedCost(77));
    EXPECT_EQ(getPreferredLandedCostAccountRecNum(), 77);
}

TEST_F(LandedCostAccount, ItemsArePointedAtTheAccountAndTheAnswerCountsEachOne)
{
    const int courier = AddItem({.name = "Courier", .type = standin::ItemType::OtherCharge, .passedThrough = true});
    const auto items = [&] {
        return "{\"itemRecNums\":[\"" + std::to_string(stamps) + "\",\"" + std::to_string(courier) + "\"]}";
    };
    EXPECT_TRUE(UpdateItemDetails(items().data()));
    EXPECT_EQ(InList<ItemRecord>(stamps).postAccount, landedCost);
    EXPECT_EQ(InList<ItemRecord>(courier).costAccount, landedCost);

    // Another user has the first item open: the second is still written, and the answer is false.
    EditInList<ItemRecord>(courier, [](ItemRecord& item) { item.costAccount = 0; });
    EditInList<ItemRecord>(stamps, [&](ItemRecord& item) { item.postAccount = postage; });
    LockAsOtherUser(ElementLock(EdListTypeType::Items, stamps), "Ines");
    EXPECT_FALSE(UpdateItemDetails(items().data()));
    EXPECT_EQ(InList<ItemRecord>(stamps).postAccount, postage);
    EXPECT_EQ(InList<ItemRecord>(courier).costAccount, landedCost);
    UnlockAsOtherUser(ElementLock(EdListTypeType::Items, stamps));

    // A setter that throws after the lock was taken: that item fails, and its lock goes.
    EditInList<ItemRecord>(stamps, [&](ItemRecord& item) { item.postAccount = postage; });
    Fail("CItem::SetPostAccnt", Fault::Exception);
    EXPECT_FALSE(UpdateItemDetails(items().data()));
    EXPECT_THAT(HeldLocks(), IsEmpty());
    ClearFaults();

    for (const char* request : {"{\"itemRecNums\":[]}", "{\"items\":[\"3\"]}", "not json"})
    {
        SCOPED_TRACE(request);
        EXPECT_FALSE(UpdateItemDetails(std::string(request).data()));
    }
    SetCompanyPreference("LANDED_COST_PREFERRED_ACCOUNT", "");
    EditInList<ItemRecord>(stamps, [&](ItemRecord& item) { item.postAccount = postage; });
    EXPECT_FALSE(UpdateItemDetails(items().data()));
    EXPECT_EQ(InList<ItemRecord>(stamps).postAccount, postage);
}

TEST_F(LandedCostAccount, ABatchOfPricesIsWholeOnlyWhenEveryItemWasRepriced)
{
    const int tile = AddItem({.name = "Tile", .type = standin::ItemType::Inventory, .cost = BalType::FromCents(1000)});
    const int fixed = AddItem({.name = "Fixed", .type = standin::ItemType::Inventory, .costOverridden = true});
    const int plain = AddItem({.name = "Plain", .type = standin::ItemType::Inventory, .showMarkup = false});
    const auto entry = [](int item, const char* price) {
        return "{\"recNum\":\"" + std::to_string(item) + "\",\"SellingPrice\":\"" + price + "\"}";
    };
    struct Case
    {
        const char* name;
        std::string json;
        int answer;
        int repriced; // of slab and tile, how many took the new price
    };
    const Case cases[] = {
        {"all", "[" + entry(slab, "80") + "," + entry(tile, "15") + "]", 1, 2},
        {"one refused", "[" + entry(slab, "80") + "," + entry(fixed, "15") + "]", -1, 1},
        {"none could be", "[" + entry(fixed, "80") + "," + entry(plain, "15") + "]", 0, 0},
        {"the second unreadable", "[" + entry(slab, "80") + "," + entry(tile, "cheap") + "," + entry(tile, "15") + "]",
         -1, 1},
        {"the first unreadable", "[" + entry(slab, "dear") + "," + entry(tile, "15") + "]", 0, 0},
        {"not json", "[{", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const int item : {slab, tile})
            EditInList<ItemRecord>(item, [](ItemRecord& record) { record.salesPrice = BalType::FromCents(100); });
        ClearJournal();
        EXPECT_EQ(BatchUpdateItemsPrice(c.json.c_str()), c.answer);
        const int repriced = (InList<ItemRecord>(slab).salesPrice == BalType::FromCents(8000)) +
                             (InList<ItemRecord>(tile).salesPrice == BalType::FromCents(1500));
        EXPECT_EQ(repriced, c.repriced);
        EXPECT_EQ(UsageTexts(242).size(), static_cast<std::size_t>(c.repriced));
        EXPECT_THAT(HeldLocks(), IsEmpty());
        The<Tracking>().events.clear();
    }
    // 80 on a cost of 30 is a markup of 166.67%; 15 on 10 is 50%.
    EXPECT_EQ(InList<ItemRecord>(tile).markup, BalType::FromCents(5000));
    EXPECT_EQ(BatchUpdateItemsPrice(nullptr), 0);

    // Another user changing the item's cost keeps it from being repriced.
    LockAsOtherUser(UnitCostLock(tile), "Ines");
    EXPECT_EQ(BatchUpdateItemsPrice(("[" + entry(tile, "20") + "]").c_str()), 0);
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

// The price is stored with the precision type of the decimals it needs, whatever type the old price had.
TEST_F(LandedCostAccount, ANewPriceIsStoredWithThePrecisionItNeeds)
{
    struct Case
    {
        const char* price;
        std::int64_t units;
        BYTE type;
    };
    const Case cases[] = {
        {"80", 8'000'000, BalType::kTwoDecimals},       {"12.5", 1'250'000, BalType::kTwoDecimals},
        {"12.345", 1'234'500, BalType::kThreeDecimals}, {"-7.125", -712'500, BalType::kThreeDecimals},
        {"1.2345", 123'450, BalType::kFourDecimals},    {"0.00001", 1, BalType::kFiveDecimals},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.price);
        const BYTE other = c.type == BalType::kFiveDecimals ? BalType::kTwoDecimals : BalType::kFiveDecimals;
        EditInList<ItemRecord>(slab, [&](ItemRecord& record) {
            record.salesPrice = BalType::FromCents(100);
            record.salesPrice.flags = other;
        });
        const std::string json = "[{\"recNum\":\"" + std::to_string(slab) + "\",\"SellingPrice\":\"" + c.price + "\"}]";
        ASSERT_EQ(BatchUpdateItemsPrice(json.c_str()), 1);
        const BalType stored = InList<ItemRecord>(slab).salesPrice;
        EXPECT_EQ(stored.value.GetUnits(), c.units);
        EXPECT_EQ(stored.flags & BalType::kPrecisionType, c.type);
        EXPECT_EQ(stored.flags & ~BalType::kPrecisionType, 0);
    }
}

void ChargeItems()
{
    OpenCompany();
    const int account = AddAccount({.name = "Freight In", .type = AccntTypeType::CostOfGoodsSold});
    SetCompanyPreference("LANDED_COST_PREFERRED_ACCOUNT", std::to_string(account));
    AddItem({.name = "Freight", .recNum = 4, .type = standin::ItemType::OtherCharge});
    AddItem({.name = "Slab", .recNum = 5, .type = standin::ItemType::Inventory, .cost = BalType::FromCents(100)});
}

} // namespace

FAULT_SWEEP(LandedCostAccount,
            {.name = "Create",
             .arrange = [] { OpenCompany(); },
             .act = [] { CreateLandedCostAccount("Landed Cost", kCostOfGoodsSold, L"freight"); }},
            {.name = "Configured",
             .arrange = ChargeItems,
             .act =
                 [] {
                     IsLandedCostAccountConfigured();
                     TakeLocal(GetLandedCostAccountName());
                 }},
            {.name = "PointItems",
             .arrange = ChargeItems,
             .act = [] { UpdateItemDetails(std::string("{\"itemRecNums\":[\"4\",\"5\"]}").data()); }},
            {.name = "Reprice", .arrange = ChargeItems, .act = [] {
                 BatchUpdateItemsPrice("[{\"recNum\":\"5\",\"SellingPrice\":\"3\"},{\"recNum\":\"4\","
                                       "\"SellingPrice\":\"2\"}]");
             }});
