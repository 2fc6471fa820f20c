#include "src/foundation/WriteLock.h"
#include "src/foundation/transactions/WarehouseTransactionUtil.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Transactions.h"
#include "tessara/foundation.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr ULONG kRecord = 12;
constexpr TViewType kOrder = TViewType::PurchaseOrder;
constexpr TViewType kBill = TViewType::Bill;

CWarehouseTransactionUtil& Cache()
{
    return CWarehouseTransactionUtil::GetInstance();
}

CTransaction* CachedOrder()
{
    return Cache().GetTransactionFromCache(kRecord, kOrder);
}

void AddOrderAndBill()
{
    OpenCompany();
    ClearLog();
    AddTransaction({.recNum = kRecord, .type = kOrder, .notes = "old"});
    AddTransaction({.recNum = kRecord, .type = kBill});
}

void ReleaseBoth()
{
    Cache().ReleaseTransactionLock(kRecord, kOrder);
    Cache().ReleaseTransactionLock(kRecord, kBill);
}

class TransactionCache : public HostTest
{
protected:
    TransactionCache() { AddOrderAndBill(); }
    ~TransactionCache() override { ReleaseBoth(); }

    const std::string m_orderLock = TransactionLock(kRecord, kOrder);
    ULONG m_status = 0;
    Util::TString m_holder = "untouched";
};

TEST_F(TransactionCache, KeepsOneLockedObjectForEachRecordAndType)
{
    EXPECT_EQ(CachedOrder(), nullptr);
    EXPECT_EQ(Cache().AcquireTransactionLock(kRecord, kOrder), 0);
    EXPECT_EQ(Cache().AcquireTransactionLock(kRecord, kOrder), 0);
    EXPECT_EQ(CallCount("CTransaction::AcquireWriteLock"), 1u);

    EXPECT_EQ(Cache().LockTransaction(kRecord, kOrder, m_status, m_holder), 0);
    EXPECT_EQ(m_status, LockReturnInfoType::kGranted);
    EXPECT_EQ(CallCount("CTransaction::AcquireWriteLock"), 2u);
    EXPECT_EQ(CallCount("CTransaction::Create"), 1u);

    EXPECT_EQ(Cache().AcquireTransactionLock(kRecord, kBill), 0);
    EXPECT_EQ(CachedOrder()->GetViewType(), kOrder);
    EXPECT_EQ(Cache().ReleaseTransactionLock(kRecord, kOrder), 0);
    EXPECT_EQ(Cache().ReleaseTransactionLock(kRecord, kOrder), 1);
    EXPECT_THAT(HeldLocks(), ElementsAre(TransactionLock(kRecord, kBill)));
}

TEST_F(TransactionCache, ARefusalNamesTheHolderAndCachesNothing)
{
    LockAsOtherUser(m_orderLock, "Ines");
    EXPECT_EQ(Cache().AcquireTransactionLock(kRecord, kOrder), 1);
    EXPECT_EQ(Cache().LockTransaction(kRecord, kOrder, m_status, m_holder), 1);
    EXPECT_EQ(m_status, LockReturnInfoType::kHeldByOtherUser);
    EXPECT_EQ(m_holder, "Ines");
    EXPECT_EQ(CachedOrder(), nullptr);
}

TEST_F(TransactionCache, ARefusalLeavesACachedTransactionOpen)
{
    Cache().AcquireTransactionLock(kRecord, kOrder);
    CachedOrder()->ReleaseWriteLock();
    LockAsOtherUser(m_orderLock, "Ines");
    EXPECT_EQ(Cache().AcquireTransactionLock(kRecord, kOrder), 1);
    EXPECT_EQ(Cache().LockTransaction(kRecord, kOrder, m_status, m_holder), 1);
    EXPECT_EQ(CachedOrder()->GetRecNum(), kRecord);
}

TEST_F(TransactionCache, WhatIsMissingOrNotValidCannotBeLocked)
{
    EXPECT_TRUE(Cache().IsTransactionValid(kRecord, kOrder));
    Script("CTransaction::IsValid", false);
    for (const ULONG record : {kRecord, kRecord + 1})
    {
        m_status = 0;
        EXPECT_FALSE(Cache().IsTransactionValid(record, kOrder));
        EXPECT_EQ(Cache().AcquireTransactionLock(record, kOrder), 1);
        EXPECT_EQ(Cache().LockTransaction(record, kOrder, m_status, m_holder), 1);
        EXPECT_EQ(m_status, 5u);
    }
    EXPECT_EQ(m_holder, "untouched");
}

TEST_F(TransactionCache, SavingNeedsTheLockAndKeepsIt)
{
    EXPECT_EQ(Cache().SaveTransaction(kRecord, kOrder), 1);
    Cache().AcquireTransactionLock(kRecord, kOrder);
    CachedOrder()->SetNotes("new");
    EXPECT_EQ(Cache().SaveTransaction(kRecord, kOrder), 0);
    EXPECT_EQ(FindTransaction(kRecord, kOrder)->notes, "new");
    EXPECT_EQ(LockCount(m_orderLock), 1);

    Fail("CTransaction::Save");
    EXPECT_EQ(Cache().SaveTransaction(kRecord, kOrder), 1);
    EXPECT_EQ(Cache().CloseTransaction(CachedOrder()), 1);
    CachedOrder()->ReleaseWriteLock();
    EXPECT_EQ(Cache().SaveTransaction(kRecord, kOrder), 1);
    EXPECT_THAT(The<standin::Log>().failedAssertions,
                ElementsAre("!pTransaction->IsWriteLocked()", "pTransaction->IsWriteLocked()"));
}

TEST_F(TransactionCache, AnotherUsersChangeIsReadAfresh)
{
    EXPECT_EQ(Cache().NotifyTxnUpdate(kRecord, kOrder), 1);
    EXPECT_EQ(CallCount("CTransaction::Create"), 0u);

    Cache().AcquireTransactionLock(kRecord, kOrder);
    ChangeTransaction(
        kRecord, [](TransactionRecord& order) { order.memo = "theirs"; }, kOrder);
    EXPECT_EQ(Cache().NotifyTxnUpdate(kRecord, kOrder), 0);
    EXPECT_EQ(CachedOrder()->GetMemo(), "theirs");

    LockAsOtherUser(m_orderLock, "Ines");
    EXPECT_EQ(Cache().NotifyTxnUpdate(kRecord, kOrder), 1);
    EXPECT_EQ(CachedOrder(), nullptr);
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("Another user acquired the lock for this transaction after it was released. "
                            "User has to take the lock again!"));
}

TEST_F(TransactionCache, AnEntryOutlastsItsCompany)
{
    Cache().AcquireTransactionLock(kRecord, kOrder);
    CloseCompany();
    EXPECT_EQ(CachedOrder()->GetRecNum(), kRecord);
    EXPECT_EQ(Cache().ReleaseTransactionLock(kRecord, kOrder), 0);
}

TEST_F(TransactionCache, AWriteLockIsHeldForItsScopeAndOnlyWhenGranted)
{
    const auto order = OpenTransaction(kRecord, kOrder);
    CName vendor(AddVendor({.name = "Quarry"}), FeatureType::Edit);
    {
        const auto orderLock = TakeWriteLock(*order);
        const auto vendorLock = TakeWriteLock(vendor);
        EXPECT_THAT(HeldLocks(), SizeIs(2));
    }
    EXPECT_THAT(HeldLocks(), IsEmpty());

    LockAsOtherUser(m_orderLock, "Ines");
    LockAsOtherUser(ElementLock(EdListTypeType::Names, vendor.GetRecNum()), "Ines");
    EXPECT_FALSE(TakeWriteLock(*order));
    EXPECT_FALSE(TakeWriteLock(vendor));
}

using WcfServer = HostTest;

TEST_F(WcfServer, StartsAndStopsTheManagedService)
{
    ScriptInTurn("CMorvWCFService::InitWCFServer", {false, true});
    EXPECT_FALSE(InitWCFServer());
    EXPECT_TRUE(InitWCFServer());
    StopWCFServer();
    EXPECT_EQ(CallCount("CMorvWCFService::StopWCFServer"), 1u);
}

void LockSaveAndRefresh()
{
    ULONG status = 0;
    Util::TString holder;
    Cache().IsTransactionValid(kRecord, kOrder);
    Cache().AcquireTransactionLock(kRecord, kOrder);
    Cache().LockTransaction(kRecord, kBill, status, holder);
    Cache().SaveTransaction(kRecord, kOrder);
    Cache().NotifyTxnUpdate(kRecord, kOrder);
}

FAULT_SWEEP(TransactionCache, {.name = "LockSaveAndRefresh",
                               .arrange = AddOrderAndBill,
                               .act = LockSaveAndRefresh,
                               .tidy = ReleaseBoth,
                               .mayThrow = true});

} // namespace
