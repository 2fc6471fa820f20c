/*
 * Exercises the exports through which a warehouse screen edits an order: lock it, change its
 * lines, notes or serial numbers, save it and let it go. The edits depend on the order's lock, so
 * while the caller does not hold it they answer 1 instead of 0. AddOrder builds the sales order
 * for both the fixture and the sweep, and the purchase order test adds its own order under the
 * other type.
 */
#include "platform/windows/Bstr.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/company_controls.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr ULONG kOrder = 40;
constexpr ULONG kLine = 401;
constexpr TViewType kSO = TViewType::SalesOrder;

int g_bin = 0;
int g_drill = 0;

void AddOrder()
{
    OpenCompany();
    const int site = AddSite({.name = "East"});
    g_bin = AddSite({.name = "Shelf", .parent = site});
    g_drill = AddItem({.name = "Drill", .type = ItemType::Inventory, .serialNumbers = {"A1"}});
    AddTransaction({.recNum = kOrder,
                    .type = kSO,
                    .lines = {{.id = kLine, .item = g_drill, .quantity = BalType::FromCents(200)}}});
}

class WarehouseExports : public HostTest
{
protected:
    WarehouseExports() { AddOrder(); }
    // A test may end with the lock still held, as the findings test does.
    ~WarehouseExports() override { ReleaseTransactionLock(kOrder, kSO); }

    const std::string m_lock = TransactionLock(kOrder, kSO);
};

TEST_F(WarehouseExports, ALockedOrderIsEditedSavedAndReleased)
{
    Util::TString holder = "old";
    EXPECT_EQ(LockTransaction(kOrder, kSO, holder), LockReturnInfoType::kGranted);
    EXPECT_EQ(holder, "");
    EXPECT_EQ(UpdateSalesOrderTransaction(kOrder, kLine, 0, g_bin), 0);
    EXPECT_EQ(UpdateSalesOrderTransactionNotes(kOrder, "picked"), 0);
    EXPECT_EQ(UpdateSalesOrderSerialNumbers(kOrder, kLine, "A1"), 0);
    EXPECT_EQ(::SaveTransaction(kOrder, kSO), 0);
    EXPECT_EQ(UnLockTransaction(kOrder, kSO), 0);
    // Unlocking has already let the lock go, so this release answers 1; for the purchase order
    // below, which is still locked, it answers 0.
    EXPECT_EQ(ReleaseTransactionLock(kOrder, kSO), 1);

    const auto saved = FindTransaction(kOrder, kSO);
    EXPECT_EQ(saved->lines[0].bin, g_bin);
    EXPECT_EQ(saved->lines[0].serialNumbers, "A1");
    EXPECT_EQ(saved->notes, "picked");
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(WarehouseExports, AnotherUsersLockIsNamedAndKeepsTheOrderAsItIs)
{
    Util::TString holder = "old";
    // An order that does not exist answers 5 and leaves the holder's text alone, while a granted
    // lock empties it.
    EXPECT_EQ(LockTransaction(kOrder + 1, kSO, holder), 5u);
    EXPECT_EQ(holder, "old");

    LockAsOtherUser(m_lock, "Ines");
    EXPECT_EQ(LockTransaction(kOrder, kSO, holder), LockReturnInfoType::kHeldByOtherUser);
    EXPECT_EQ(holder, "Ines");
    EXPECT_EQ(AcquireTransactionLock(kOrder, kSO), 1);
    EXPECT_EQ(UpdateSalesOrderTransaction(kOrder, kLine, 0, g_bin), 1);
    EXPECT_EQ(UpdateBin(kOrder, kLine, kSO, g_bin), 1);
    EXPECT_EQ(::SaveTransaction(kOrder, kSO), 1);
    EXPECT_TRUE(IsTransactionValid(kOrder, kSO));
}

// The purchase-order screen works through the same cache, under the purchase order's own type.
TEST_F(WarehouseExports, APurchaseOrderIsMovedToItsLinesSiteAndBinned)
{
    constexpr ULONG kPurchase = 50;
    constexpr ULONG kReceipt = 501;
    constexpr TViewType kPO = TViewType::PurchaseOrder;
    const int west = AddSite({.name = "West"});
    const int east = FindInList(EdListTypeType::Sites, "East");
    AddTransaction({.recNum = kPurchase,
                    .type = kPO,
                    .site = west,
                    .lines = {{.id = kReceipt, .item = g_drill, .quantity = BalType::FromCents(100)}}});

    EXPECT_EQ(UpdatePurchaseOrderTransaction(kPurchase, kReceipt, east, g_bin), 1) << "not locked";
    ASSERT_EQ(AcquireTransactionLock(kPurchase, kPO), 0);
    // The new site differs from the order's own, West, so the order is moved to East too, and that
    // is stored before the final save.
    EXPECT_EQ(UpdatePurchaseOrderTransaction(kPurchase, kReceipt, east, 0), 0);
    EXPECT_EQ(FindTransaction(kPurchase, kPO)->site, east) << "saved before its line moves";
    EXPECT_EQ(UpdateBin(kPurchase, kReceipt, kPO, g_bin), 0);
    EXPECT_EQ(::SaveTransaction(kPurchase, kPO), 0);
    EXPECT_EQ(ReleaseTransactionLock(kPurchase, kPO), 0);

    const auto saved = FindTransaction(kPurchase, kPO);
    EXPECT_EQ(saved->lines[0].site, east);
    EXPECT_EQ(saved->lines[0].bin, g_bin);
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(WarehouseExports, NullTextsChangeNothing)
{
    // No lock is held here, yet both answer 0: null is settled before a transaction is even
    // created.
    EXPECT_EQ(UpdateSalesOrderSerialNumbers(kOrder, kLine, nullptr), 0);
    EXPECT_EQ(UpdateSalesOrderTransactionNotes(kOrder, nullptr), 0);
    EXPECT_EQ(CallCount("CTransaction::Create"), 0u);
}

TEST_F(WarehouseExports, TheFindingsComeBackAsABstr)
{
    SetPref("SerialNumberSales", true);
    AcquireTransactionLock(kOrder, kSO);
    BSTR findings = nullptr;
    // The line wants 2 drills and has no serial number, so the preference turns it into a finding;
    // 401 in the text is the line's id.
    EXPECT_EQ(ValidateTransaction(kOrder, kSO, &findings), 1);
    EXPECT_THAT(TakeBstr(findings), StartsWith("!401~The quantity 2 needs"));
    EXPECT_EQ(ValidateTransaction(kOrder, kSO, nullptr), 1);
    EXPECT_EQ(ValidateTransaction(kOrder + 1, kSO, &findings), 0);
    EXPECT_EQ(TakeBstr(findings), "");
}

void PickAndSave()
{
    Util::TString holder;
    // Null at first, since a failed validation may leave it so and SysFreeString accepts null.
    BSTR findings = nullptr;
    LockTransaction(kOrder, kSO, holder);
    UpdateSalesOrderTransaction(kOrder, kLine, 0, g_bin);
    // AddOrder made just a sales order under this number, so this call meets a purchase order that
    // is not there.
    UpdatePurchaseOrderTransaction(kOrder, kLine, 0, g_bin);
    UpdateSalesOrderSerialNumbers(kOrder, kLine, "A1");
    ValidateTransaction(kOrder, kSO, &findings);
    SysFreeString(findings);
    ::SaveTransaction(kOrder, kSO);
}

// PickAndSave does not release its lock, so tidy does, and a later run can take it again.
FAULT_SWEEP(WarehouseExports, {.name = "PickAndSave",
                               .arrange = AddOrder,
                               .act = PickAndSave,
                               .tidy = [] { ReleaseTransactionLock(kOrder, kSO); },
                               .mayThrow = true});

} // namespace
