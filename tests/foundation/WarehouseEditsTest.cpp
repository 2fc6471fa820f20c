#include "src/foundation/transactions/WarehouseTransactionUtil.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr ULONG kSalesOrder = 40;
constexpr ULONG kPurchaseOrder = 50;
constexpr TViewType kSO = TViewType::SalesOrder;
constexpr TViewType kPO = TViewType::PurchaseOrder;
constexpr ULONG kDrillLine = 401;
constexpr ULONG kLabourLine = 402;
constexpr ULONG kDiscountLine = 403; // has no item, so no site or bin takes
constexpr ULONG kReceiptLine = 501;

struct Places
{
    int east = 0;
    int shelf = 0; // a bin of east
    int west = 0;
    int carrier = 0; // a name to which the purchase order is sent
};

Places g_places;

CWarehouseTransactionUtil& Cache()
{
    return CWarehouseTransactionUtil::GetInstance();
}

void AddOrders()
{
    OpenCompany();
    g_places.east = AddSite({.name = "East"});
    g_places.shelf = AddSite({.name = "Shelf 1", .parent = g_places.east});
    g_places.west = AddSite({.name = "West"});
    g_places.carrier = AddVendor({.name = "Carrier"});
    const int drill = AddItem({.name = "Drill", .type = ItemType::Inventory, .serialNumbers = {"A1", "B2", "C3"}});
    const int labour = AddItem({.name = "Labour"});
    AddTransaction(
        {.recNum = kSalesOrder,
         .type = kSO,
         .notes = "",
         .site = g_places.west,
         .lines = {{.id = kDrillLine, .item = drill, .quantity = BalType::FromCents(200), .serialNumbers = "B2"},
                   {.id = kLabourLine, .item = labour, .quantity = BalType::FromCents(100)},
                   {.id = kDiscountLine}}});
    AddTransaction({.recNum = kPurchaseOrder,
                    .type = kPO,
                    .site = g_places.west,
                    .shipTo = g_places.carrier,
                    .lines = {{.id = kReceiptLine, .item = drill, .quantity = BalType::FromCents(100)}}});
}

void ReleaseOrders()
{
    Cache().ReleaseTransactionLock(kSalesOrder, kSO);
    Cache().ReleaseTransactionLock(kPurchaseOrder, kPO);
}

CTransaction* Cached(ULONG recNum = kSalesOrder, TViewType type = kSO)
{
    return Cache().GetTransactionFromCache(recNum, type);
}

// The line as the cached order has it now.
const TransactionLine& CachedLine(ULONG lineId, ULONG recNum = kSalesOrder, TViewType type = kSO)
{
    for (const auto& line : Cached(recNum, type)->Record().lines)
        if (line.id == lineId)
            return line;
    throw std::out_of_range("no such line");
}

class WarehouseEdits : public HostTest
{
protected:
    WarehouseEdits() { AddOrders(); }
    ~WarehouseEdits() override { ReleaseOrders(); }

    const std::string m_salesLock = TransactionLock(kSalesOrder, kSO);
    const std::string m_purchaseLock = TransactionLock(kPurchaseOrder, kPO);
};

TEST_F(WarehouseEdits, SerialNumbersFollowThoseOfTheLineUntilTheOrderIsSaved)
{
    EXPECT_EQ(Cache().UpdateSalesOrderSerialNumbers(kSalesOrder, kDrillLine, kSO, "A1"), 0);
    EXPECT_EQ(CachedLine(kDrillLine).serialNumbers, "B2,A1");
    EXPECT_EQ(Cache().UpdateSalesOrderSerialNumbers(kSalesOrder, kLabourLine, kSO, "C3"), 0);
    EXPECT_EQ(CachedLine(kLabourLine).serialNumbers, "C3");
    EXPECT_EQ(FindTransaction(kSalesOrder, kSO)->lines[0].serialNumbers, "B2");

    EXPECT_EQ(Cache().SaveTransaction(kSalesOrder, kSO), 0);
    EXPECT_EQ(FindTransaction(kSalesOrder, kSO)->lines[0].serialNumbers, "B2,A1");
    EXPECT_EQ(LockCount(m_salesLock), 1);
}

TEST_F(WarehouseEdits, AFailedSerialNumberEditReleasesTheOrderAndItsEdits)
{
    struct Case
    {
        const char* name;
        ULONG line;
        const char* numbers;
        const char* failing; // a call that refuses
        int expected;
    };
    const Case cases[] = {
        {"a number that the line has already", kDrillLine, "B2", nullptr, 2},
        {"no such line", 999, "A1", nullptr, 1},
        {"the line refuses to store them", kDrillLine, "A1", "CTarget::SetSerialOrLotNumbers", 1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ClearFaults();
        Cache().UpdateSalesOrderTransactionNotes(kSalesOrder, kSO, "unsaved");
        if (test.failing)
            Fail(test.failing);
        EXPECT_EQ(Cache().UpdateSalesOrderSerialNumbers(kSalesOrder, test.line, kSO, test.numbers), test.expected);
        EXPECT_EQ(Cached(), nullptr);
        EXPECT_THAT(HeldLocks(), IsEmpty());
        EXPECT_EQ(FindTransaction(kSalesOrder, kSO)->notes, "");
    }

    ClearFaults();
    LockAsOtherUser(m_salesLock, "Ines");
    EXPECT_EQ(Cache().UpdateSalesOrderSerialNumbers(kSalesOrder, kDrillLine, kSO, "A1"), 1);
    EXPECT_EQ(Cached(), nullptr);
}

TEST_F(WarehouseEdits, NotesAreAddedOnALineOfTheirOwn)
{
    EXPECT_EQ(Cache().UpdateSalesOrderTransactionNotes(kSalesOrder, kSO, "x"), 0);
    EXPECT_EQ(Cached()->Record().notes, "x");
    EXPECT_EQ(Cache().UpdateSalesOrderTransactionNotes(kSalesOrder, kSO, "second"), 0);
    EXPECT_EQ(Cached()->Record().notes, "x\nsecond");

    Fail("CTransaction::SetNotes");
    EXPECT_EQ(Cache().UpdateSalesOrderTransactionNotes(kSalesOrder, kSO, "third"), 1);
    EXPECT_EQ(Cached()->Record().notes, "x\nsecond");
    EXPECT_EQ(LockCount(m_salesLock), 1);

    LockAsOtherUser(m_purchaseLock, "Ines");
    EXPECT_EQ(Cache().UpdateSalesOrderTransactionNotes(kPurchaseOrder, kPO, "x"), 1);
}

TEST_F(WarehouseEdits, ABinIsSetOnlyWhenItExistsAndTheLineTakesIt)
{
    EXPECT_EQ(Cache().UpdateBin(kSalesOrder, kDrillLine, kSO, g_places.shelf), 0);
    EXPECT_EQ(CachedLine(kDrillLine).bin, g_places.shelf);

    for (const ULONG bin : {0, 999})
        EXPECT_EQ(Cache().UpdateBin(kSalesOrder, kLabourLine, kSO, bin), 0);
    EXPECT_EQ(Cache().UpdateBin(kSalesOrder, kDiscountLine, kSO, g_places.shelf), 0);
    EXPECT_EQ(CachedLine(kLabourLine).bin, 0);
    EXPECT_EQ(CachedLine(kDiscountLine).bin, 0);
    EXPECT_EQ(CallCount("CTarget::SetBin"), 1u);

    EXPECT_EQ(Cache().UpdateBin(kSalesOrder, 999, kSO, g_places.shelf), 1);
    EXPECT_EQ(LockCount(m_salesLock), 1);
    LockAsOtherUser(m_purchaseLock, "Ines");
    EXPECT_EQ(Cache().UpdateBin(kPurchaseOrder, kReceiptLine, kPO, g_places.shelf), 1);
    EXPECT_EQ(Cached(kPurchaseOrder, kPO), nullptr);
}

TEST_F(WarehouseEdits, ASalesOrderLineMovesWithoutItsOrder)
{
    EXPECT_EQ(Cache().UpdateOrderTransaction(kSalesOrder, kDrillLine, kSO, g_places.east, g_places.shelf), 1);
    EXPECT_EQ(Cached(), nullptr);

    Cache().AcquireTransactionLock(kSalesOrder, kSO);
    EXPECT_EQ(Cache().UpdateOrderTransaction(kSalesOrder, kDrillLine, kSO, g_places.east, g_places.shelf), 0);
    EXPECT_EQ(CachedLine(kDrillLine).site, g_places.east);
    EXPECT_EQ(CachedLine(kDrillLine).bin, g_places.shelf);
    EXPECT_EQ(Cached()->Record().site, g_places.west);

    // A site that does not exist leaves the line's site alone, and the bin is still set.
    EXPECT_EQ(Cache().UpdateOrderTransaction(kSalesOrder, kLabourLine, kSO, 999, g_places.shelf), 0);
    EXPECT_EQ(CachedLine(kLabourLine).site, 0);
    EXPECT_EQ(CachedLine(kLabourLine).bin, g_places.shelf);
    EXPECT_EQ(Cache().UpdateOrderTransaction(kSalesOrder, 999, kSO, g_places.east, g_places.shelf), 1);
    EXPECT_EQ(CallCount("CTransaction::SetSite"), 0u);
    EXPECT_EQ(CallCount("CTransaction::Save"), 0u);

    Cached()->ReleaseWriteLock();
    EXPECT_EQ(Cache().UpdateOrderTransaction(kSalesOrder, kDrillLine, kSO, g_places.east, g_places.shelf), 1);
}

TEST_F(WarehouseEdits, APurchaseOrderGoesToTheLinesSiteAndIsSavedFirst)
{
    Cache().AcquireTransactionLock(kPurchaseOrder, kPO);
    EXPECT_EQ(Cache().UpdateOrderTransaction(kPurchaseOrder, kReceiptLine, kPO, g_places.east, g_places.shelf), 0);

    const auto saved = FindTransaction(kPurchaseOrder, kPO);
    EXPECT_EQ(saved->site, g_places.east);
    EXPECT_EQ(saved->shipTo, 0);
    EXPECT_EQ(saved->lines[0].bin, 0);
    EXPECT_EQ(CachedLine(kReceiptLine, kPurchaseOrder, kPO).site, g_places.east);
    EXPECT_EQ(CachedLine(kReceiptLine, kPurchaseOrder, kPO).bin, g_places.shelf);

    // Already there: nothing more is saved.
    EXPECT_EQ(Cache().UpdateOrderTransaction(kPurchaseOrder, kReceiptLine, kPO, g_places.east, g_places.shelf), 0);
    EXPECT_EQ(CallCount("CTransaction::Save"), 1u);
}

TEST_F(WarehouseEdits, AnOrderWhoseSaveDropsTheLockTakesItBack)
{
    DropLockOnSave();
    Cache().AcquireTransactionLock(kPurchaseOrder, kPO);
    EXPECT_EQ(Cache().UpdateOrderTransaction(kPurchaseOrder, kReceiptLine, kPO, g_places.east, g_places.shelf), 0);
    EXPECT_TRUE(Cached(kPurchaseOrder, kPO)->IsWriteLocked());
    EXPECT_EQ(LockCount(m_purchaseLock), 1);

    // Someone else takes it in the moment between.
    OnCall("CTransaction::Save", [&](const Values&) {
        LockAsOtherUser(m_purchaseLock, "Ines");
        return Values{};
    });
    EXPECT_EQ(Cache().UpdateOrderTransaction(kPurchaseOrder, kReceiptLine, kPO, g_places.west, g_places.shelf), -1);
    EXPECT_FALSE(Cached(kPurchaseOrder, kPO)->IsWriteLocked());
    EXPECT_EQ(CachedLine(kReceiptLine, kPurchaseOrder, kPO).site, g_places.east);
}

TEST_F(WarehouseEdits, TheOrdersSiteIsFoundByItsName)
{
    EXPECT_EQ(Cache().UpdateLineSites(kSalesOrder, kSO, "Nowhere", false), 1);
    EXPECT_EQ(Cached(), nullptr);

    EXPECT_EQ(Cache().UpdateLineSites(kSalesOrder, kSO, "east", false), 0);
    EXPECT_EQ(Cached()->Record().site, g_places.east);
    EXPECT_EQ(FindTransaction(kSalesOrder, kSO)->site, g_places.west);

    EXPECT_EQ(Cache().UpdateLineSites(kSalesOrder, kSO, "East:Shelf 1", true), 0);
    EXPECT_EQ(FindTransaction(kSalesOrder, kSO)->site, g_places.shelf);

    Fail("CTransaction::Save");
    EXPECT_EQ(Cache().UpdateLineSites(kSalesOrder, kSO, "West", true), 1);
    Fail("CTransaction::SetSite");
    EXPECT_EQ(Cache().UpdateLineSites(kSalesOrder, kSO, "West", false), E_FAIL);
    EXPECT_EQ(LockCount(m_salesLock), 1);
}

TEST_F(WarehouseEdits, APurchaseOrderSentToANameIsRefusedASiteUnlessTheNameGoes)
{
    Cache().AcquireTransactionLock(kPurchaseOrder, kPO);
    EXPECT_EQ(Cached(kPurchaseOrder, kPO)->SetSite(CSite(g_places.east)), E_FAIL);
    EXPECT_EQ(Cache().UpdateLineSites(kPurchaseOrder, kPO, "East", false), 0);
    EXPECT_EQ(Cached(kPurchaseOrder, kPO)->Record().shipTo, 0);
    EXPECT_EQ(Cached(kPurchaseOrder, kPO)->Record().site, g_places.east);
}

TEST_F(WarehouseEdits, ValidationReportsEachStockedLineThatFails)
{
    Util::TString findings = "old";
    EXPECT_EQ(Cache().ValidateTransaction(kSalesOrder, kSO, findings), 0);
    EXPECT_EQ(findings, "");

    // The drill wants two numbers, and Z9 is not in stock. Labour has no stock, and the discount no item.
    Cache().UpdateSalesOrderSerialNumbers(kSalesOrder, kDrillLine, kSO, "Z9,A1");
    findings = "old";
    EXPECT_EQ(Cache().ValidateTransaction(kSalesOrder, kSO, findings), 0);
    EXPECT_EQ(findings, "");

    SetPref("SerialNumberSales", true);
    EXPECT_EQ(Cache().ValidateTransaction(kSalesOrder, kSO, findings), 1);
    EXPECT_EQ(findings,
              "!401~The quantity 2 needs as many serial numbers; 3 entered.-Serial number Z9 is not in stock.");
    // A line that the host does not give is passed over.
    Fail("CTransaction::GetLine");
    EXPECT_EQ(Cache().ValidateTransaction(kSalesOrder, kSO, findings), 0);
    EXPECT_EQ(findings, "");
    ClearFaults();

    ChangeTransaction(
        kSalesOrder, [](TransactionRecord& order) { order.lines[0].serialNumbers = "A1,B2"; }, kSO);
    Cache().NotifyTxnUpdate(kSalesOrder, kSO);
    EXPECT_EQ(Cache().ValidateTransaction(kSalesOrder, kSO, findings), 0);
    EXPECT_EQ(findings, "");
    EXPECT_EQ(CallCount("CTransactionForm::GeneralSerialOrLotNumberValidation"), 2u);
}

// The host's two checks each give a line a message of their own; a line that fails either carries both.
TEST_F(WarehouseEdits, ValidationReportsTheMessagesOfBothChecks)
{
    SetPref("SerialNumberSales", true);
    Cache().UpdateSalesOrderSerialNumbers(kSalesOrder, kDrillLine, kSO, "A1");
    OnCall("CTransactionForm::GeneralSerialOrLotNumberValidation", [](const Values& arguments) -> Values {
        return {false, "general " + arguments.at(0).Text()};
    });
    OnCall("CTransactionForm::OutgoingSerialOrLotNumberValidation", [](const Values& arguments) -> Values {
        return {true, "unused " + arguments.at(0).Text()};
    });
    Util::TString findings;
    EXPECT_EQ(Cache().ValidateTransaction(kSalesOrder, kSO, findings), 1);
    EXPECT_EQ(findings, "!401~general 401-");

    OnCall("CTransactionForm::GeneralSerialOrLotNumberValidation", [](const Values&) -> Values { return {true, ""}; });
    OnCall("CTransactionForm::OutgoingSerialOrLotNumberValidation", [](const Values& arguments) -> Values {
        return {false, "outgoing " + arguments.at(0).Text()};
    });
    EXPECT_EQ(Cache().ValidateTransaction(kSalesOrder, kSO, findings), 1);
    EXPECT_EQ(findings, "!401~-outgoing 401");
}

TEST_F(WarehouseEdits, ValidationWithoutACompanyChecksNothing)
{
    SetPref("SerialNumberSales", true);
    Cache().UpdateSalesOrderSerialNumbers(kSalesOrder, kDrillLine, kSO, "Z9");
    CloseCompany();
    Util::TString findings = "old";
    EXPECT_EQ(Cache().ValidateTransaction(kSalesOrder, kSO, findings), 0);
    EXPECT_EQ(findings, "");
    EXPECT_EQ(CallCount("CTransactionForm::GeneralSerialOrLotNumberValidation"), 0u);
}

void EditEveryWay()
{
    Util::TString findings;
    SetPref("SerialNumberSales", true);
    Cache().UpdateBin(kSalesOrder, kDrillLine, kSO, g_places.shelf);
    Cache().UpdateSalesOrderTransactionNotes(kSalesOrder, kSO, "picked");
    Cache().UpdateSalesOrderSerialNumbers(kSalesOrder, kDrillLine, kSO, "A1");
    Cache().AcquireTransactionLock(kSalesOrder, kSO);
    Cache().UpdateOrderTransaction(kSalesOrder, kLabourLine, kSO, g_places.east, g_places.shelf);
    Cache().ValidateTransaction(kSalesOrder, kSO, findings);
    Cache().SaveTransaction(kSalesOrder, kSO);
    Cache().AcquireTransactionLock(kPurchaseOrder, kPO);
    Cache().UpdateOrderTransaction(kPurchaseOrder, kReceiptLine, kPO, g_places.east, g_places.shelf);
}

FAULT_SWEEP(WarehouseEdits, {.name = "EditEveryWay",
                             .arrange = [] { AddOrders(), DropLockOnSave(); },
                             .act = EditEveryWay,
                             .tidy = ReleaseOrders,
                             .mayThrow = true});

} // namespace
