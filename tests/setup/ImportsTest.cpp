#include "src/setup/Imports.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "standin/control/Company.h"
#include "standin/control/Ledger.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "standin/control/SetUpTasks.h"
#include "standin/control/Transactions.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

class Imports : public HostTest
{
protected:
    Imports()
    {
        OpenCompany();
        LaunchSetUpUINotFromESI(nullptr, 0, 0, 10, 10);
    }
};

const NameRecord& NameCalled(const char* name)
{
    const int recNum = FindInList(EdListTypeType::Names, name);
    EXPECT_NE(recNum, 0) << name;
    return InList<NameRecord>(recNum);
}

const AccountRecord& AccountCalled(const char* name)
{
    const int recNum = FindInList(EdListTypeType::Accounts, name);
    EXPECT_NE(recNum, 0) << name;
    return InList<AccountRecord>(recNum);
}

// The opening balance that was posted for a record, in cents; none when nothing was posted.
std::optional<std::int64_t> OpeningCents(int name, int account)
{
    for (const auto& [key, transaction] : AllTransactions())
        if (transaction->memo == "Opening balance" &&
            (name ? transaction->name == name : transaction->account == account))
            return transaction->amount.value.GetUnits() / 1000;
    return std::nullopt;
}

TEST(AmountOfText, CentsComeFromTheDecimalTextAndLaterDigitsAreCut)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"19.99", 1999},  {"-12.345", -1234}, {"0.07", 7}, {"5", 500},    {"5.5", 550},
        {" +3.10x", 310}, {"abc", 0},         {"", 0},     {"-0.5", -50},
    };
    for (const auto& [text, cents] : cases)
        EXPECT_EQ(AmountOfText(text), BalType::FromCents(cents)) << text;
    EXPECT_EQ(AmountOfText("-50.75", true), BalType::FromCents(5075));
    // Every two-decimal amount below 1000 survives.
    for (int cents = 0; cents < 100'000; cents += 7)
    {
        const std::string text =
            std::to_string(cents / 100) + "." + (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
        ASSERT_EQ(AmountOfText(text.c_str()), BalType::FromCents(cents)) << text;
    }
}

TEST_F(Imports, AccountsAreMadeUnderTheirLocksWithTheirOpeningBalances)
{
    ASSERT_EQ(
        MorvImportAccounts(R"(<Accounts>)"
                           R"(<MorvAccount AccountName="Checking" AccountNo="12345678901234567890123456789" )"
                           R"(AccountOpenBal="19.99" AccountOpenMon="3" AccountOpenDay="1" AccountOpenYear="2024"/>)"
                           R"(<MorvAccount AccountName="Petty" AccountOpenBal="-12.345"/>)"
                           R"(<MorvAccount AccountName=""/><Other AccountName="Skipped"/>)"
                           R"(<MorvAccount AccountName="Undated" AccountOpenMon="3" AccountOpenDay="1"/>)"
                           R"(</Accounts>)"),
        S_OK);
    const int checking = FindInList(EdListTypeType::Accounts, "Checking");
    EXPECT_EQ(AccountCalled("Checking").bankNumber, "1234567890123456789012345");
    EXPECT_EQ(OpeningCents(0, checking), 1999);
    EXPECT_EQ(AccountCalled("Checking").balance, BalType::FromCents(1999));
    EXPECT_EQ(AccountCalled("Checking").balanceDate, DateType32(2024, 3, 1));
    EXPECT_EQ(OpeningCents(0, FindInList(EdListTypeType::Accounts, "Petty")), -1234);
    EXPECT_TRUE(AccountCalled("Undated").balanceDate.IsZero());
    EXPECT_EQ(FindInList(EdListTypeType::Accounts, "Skipped"), 0);
    EXPECT_EQ(AllInList<AccountRecord>().size(), 3u);
    EXPECT_EQ(The<SetUpTasks>().accountCounts, (std::array{3, 0}));
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(Imports, AnyLockThatIsRefusedStopsTheAccounts)
{
    const char* xml = R"(<Accounts><MorvAccount AccountName="Checking"/></Accounts>)";
    const std::string locks[] = {kGlobalWriteLock, ListLock(EdListTypeType::Accounts)};
    for (const std::string& lock : locks)
    {
        LockAsOtherUser(lock, "Bea");
        EXPECT_EQ(MorvImportAccounts(xml), E_FAIL) << lock;
        EXPECT_THAT(AllInList<AccountRecord>(), IsEmpty()) << lock;
        UnlockAsOtherUser(lock);
    }
    // A record whose own lock is refused is left out, and nothing stays locked.
    LockAsOtherUser(InternalLock(EdListTypeType::Accounts, CAbstractEdListElement::kNewRecNum), "Bea");
    EXPECT_EQ(MorvImportAccounts(xml), S_OK);
    EXPECT_THAT(AllInList<AccountRecord>(), IsEmpty());
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(Imports, TextsThatDoNotLoadImportNothing)
{
    EXPECT_EQ(MorvImportAccounts("<Accounts><MorvAccount"), E_FAIL);
    EXPECT_EQ(MorvImportContacts(nullptr), E_FAIL);
    // A declaration is taken for the root, so nothing is imported, and that is no failure.
    EXPECT_GE(MorvImportContacts(R"(<?xml version="1.0"?><Contacts><Contact name="Ada"/></Contacts>)"), 0);
    EXPECT_THAT(AllInList<NameRecord>(), IsEmpty());
}

TEST_F(Imports, ContactsAreAddedByKindWithBalancesForCustomersAndVendors)
{
    AddCustomer({.name = "ada lovelace", .phone = "kept"});
    ASSERT_EQ(
        MorvImportContacts(R"(<Contacts>)"
                           R"(<Contact name="Ada Lovelace" contacttype="Customer" phone="lost"/>)"
                           R"(<Contact name="Bolt Co" contacttype="Vendor" openingBalance="-50.75" month="2" date="3" )"
                           R"(year="2024" firstname="Ann" lastname="Bolt" companyname="Bolt Co Ltd" email="a@b.co" )"
                           R"(phone="555-1" altphone="555-2" fax="555-3" contactname="Ann" address="1 Rd" )"
                           R"(citystatezip="Leeds"/>)"
                           R"(<Contact name="Cy" contacttype="Employee" openingBalance="10"/>)"
                           R"(<Contact name="Dee" contacttype="Friend" openingBalance="10"/>)"
                           R"(<Contact name="Eve" contacttype="Customer" openingBalance="19.99"/>)"
                           R"(<Contact name="Nobody" contacttype="NoneType"/><Contact contacttype="Customer"/>)"
                           R"(</Contacts>)"),
        S_OK);
    EXPECT_EQ(NameCalled("ada lovelace").phone, "kept");
    const NameRecord& bolt = NameCalled("Bolt Co");
    EXPECT_EQ(bolt.type, NameType::Vendor);
    EXPECT_EQ(std::tie(bolt.firstName, bolt.lastName, bolt.companyName, bolt.email, bolt.phone, bolt.otherPhone,
                       bolt.fax, bolt.contact),
              std::make_tuple("Ann", "Bolt", "Bolt Co Ltd", "a@b.co", "555-1", "555-2", "555-3", "Ann"));
    EXPECT_EQ(CName(bolt.recNum).GetAddr(0), "1 Rd");
    EXPECT_EQ(CName(bolt.recNum).GetAddr(1), "Leeds");
    EXPECT_EQ(bolt.balanceDate, DateType32(2024, 2, 3));
    EXPECT_EQ(OpeningCents(bolt.recNum, 0), 5075);
    EXPECT_EQ(NameCalled("Cy").type, NameType::Employee);
    EXPECT_EQ(OpeningCents(NameCalled("Cy").recNum, 0), std::nullopt);
    EXPECT_EQ(NameCalled("Dee").type, NameType::Customer);
    EXPECT_EQ(OpeningCents(NameCalled("Dee").recNum, 0), std::nullopt);
    EXPECT_EQ(OpeningCents(NameCalled("Eve").recNum, 0), 1999);
    EXPECT_EQ(NameCalled("Eve").balance, BalType::FromCents(1999));
    EXPECT_EQ(FindInList(EdListTypeType::Names, "Nobody"), 0);
    EXPECT_EQ(AllInList<NameRecord>().size(), 5u);
    // The counts wait until the window asks again.
    EXPECT_EQ(The<SetUpTasks>().contactCounts, std::nullopt);
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(Imports, AContactWhoseLockIsRefusedKeepsOnlyItsName)
{
    const int next = ListStore::Of(EdListTypeType::Names).NextRecNum();
    LockAsOtherUser(InternalLock(EdListTypeType::Names, next), "Bea");
    EXPECT_EQ(ImportNewContact("Customer", "", "Ada", "", "", "555", "", "", "", "12", "", "", "", "", "", ""), 0);
    EXPECT_EQ(NameCalled("Ada").phone, "");
    EXPECT_THAT(HeldLocks(), IsEmpty());
    EXPECT_EQ(OpeningCents(NameCalled("Ada").recNum, 0), std::nullopt);
}

// A name that was not added, a duplicate or a refusal, leaves every record as it was: not even a lock is asked for.
TEST_F(Imports, AContactWhoseNameIsNotAddedTouchesNoRecord)
{
    AddCustomer({.name = "Ada"});
    ClearJournal();
    EXPECT_EQ(ImportNewContact("Vendor", "", "ada", "", "", "lost", "", "", "", "5", "1", "1", "2024", "", "", ""), 0);
    Fail("EdListQuickAddItem");
    EXPECT_EQ(ImportNewContact("Customer", "", "Bea", "", "", "lost", "", "", "", "5", "", "", "", "", "", ""), 0);
    EXPECT_EQ(CallCount("CAbstractEdListElement::AcquireWriteLock"), 0u);
    EXPECT_EQ(NameCalled("Ada").type, NameType::Customer);
    EXPECT_EQ(AllInList<NameRecord>().size(), 1u);
}

TEST_F(Imports, ItemsOfEachKindGetTheirAccounts)
{
    const char* xml = R"(<Items><Item itemname="Desk" description="Oak" salespricexml="1,200.50" mfgpartnumber="D-1" )"
                      R"(asofdatexml="03/01/2024" onhandxml="4" costxml="300" totalvaluexml="1200"/>)"
                      R"(<Item itemname=""/></Items>)";
    SetPref("Inventory", 1);
    ASSERT_EQ(MorvImportItems(xml, 3), S_OK);
    const ItemRecord& desk = InList<ItemRecord>(FindInList(EdListTypeType::Items, "Desk"));
    EXPECT_EQ(desk.type, ItemType::Inventory);
    EXPECT_EQ(desk.salesPrice, BalType::FromCents(120050));
    EXPECT_EQ(desk.quantityOnHand, BalType::FromCents(400));
    EXPECT_EQ(desk.totalValue, BalType::FromCents(120000));
    EXPECT_EQ(desk.asOfDate, DateType32(2024, 3, 1));
    EXPECT_EQ(desk.purchaseDescription, "Oak");
    EXPECT_EQ(desk.incomeAccount, FindInList(EdListTypeType::Accounts, "Sales Income"));
    EXPECT_EQ(desk.assetAccount, FindInList(EdListTypeType::Accounts, "Inventory Asset"));
    EXPECT_EQ(desk.costAccount, FindInList(EdListTypeType::Accounts, "Cost of Goods Sold"));
    EXPECT_EQ(AccountCalled("Cost of Goods Sold").type, AccntTypeType::CostOfGoodsSold);
    EXPECT_EQ(The<SetUpTasks>().itemCounts, (std::array{0, 0, 1}));

    ASSERT_EQ(MorvImportItems(R"(<Items><Item itemname="Bolt" description="M6" mfgpartnumber="B6"/></Items>)", 2),
              S_OK);
    const ItemRecord& bolt = InList<ItemRecord>(FindInList(EdListTypeType::Items, "Bolt"));
    EXPECT_EQ(std::tie(bolt.type, bolt.partNumber, bolt.purchaseDescription),
              std::make_tuple(ItemType::NonInventory, "B6", "M6"));

    // Without inventory the third kind keeps the type a new item has, and only its income account.
    SetPref("Inventory", 0);
    ASSERT_EQ(MorvImportItems(R"(<Items><Item itemname="Lamp" description="Brass" onhandxml="9"/></Items>)", 3), S_OK);
    const ItemRecord& lamp = InList<ItemRecord>(FindInList(EdListTypeType::Items, "Lamp"));
    EXPECT_EQ(std::tie(lamp.type, lamp.description, lamp.assetAccount), std::make_tuple(ItemType::Service, "Brass", 0));
    EXPECT_EQ(lamp.quantityOnHand, BalType());
    EXPECT_EQ(AllInList<AccountRecord>().size(), 3u);
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(Imports, ARefusedItemListLockSkipsOnlyTheDefaultAccounts)
{
    LockAsOtherUser(ListLock(EdListTypeType::Items), "Bea");
    EXPECT_EQ(MorvImportItems(R"(<Items><Item itemname="Design"/></Items>)", 1), S_OK);
    EXPECT_THAT(AllInList<AccountRecord>(), IsEmpty());
    EXPECT_NE(FindInList(EdListTypeType::Items, "Design"), 0);
}

FAULT_SWEEP(Imports,
            {.name = "Accounts",
             .arrange = [] { OpenCompany(); },
             .act =
                 [] {
                     MorvImportAccounts(R"(<A><MorvAccount AccountName="Checking" AccountOpenBal="1.5" )"
                                        R"(AccountOpenMon="1" AccountOpenDay="2" AccountOpenYear="2024"/></A>)");
                 }},
            {.name = "Contacts",
             .arrange = [] { OpenCompany(); },
             .act =
                 [] { MorvImportContacts(R"(<C><Contact name="Ada" contacttype="Vendor" openingBalance="2"/></C>)"); }},
            {.name = "Items",
             .arrange = [] { OpenCompany(), SetPref("Inventory", 1); },
             .act = [] { MorvImportItems(R"(<I><Item itemname="Desk" onhandxml="1" costxml="2"/></I>)", 3); }});

} // namespace
