#include "standin/control/Company.h"
#include "standin/control/Locks.h"
#include "standin/control/Transactions.h"
#include "tessara/company_controls.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr ULONG kBill = 30;
constexpr TViewType kBillType = TViewType::Bill;

void AddDraftBill()
{
    OpenCompany();
    AddTransaction({.recNum = kBill,
                    .type = kBillType,
                    .amount = BalType::FromCents(125000),
                    .pending = true,
                    .approvalsApplicable = true});
}

class TransactionLocks : public HostTest
{
protected:
    TransactionLocks() { AddDraftBill(); }
    ~TransactionLocks() override { ReleaseTransactionLock(kBill, kBillType); }
};

TEST_F(TransactionLocks, ALockedBillIsMarkedFinalSavedAndStillLocked)
{
    Util::TString holder = "old";
    ASSERT_EQ(LockTransaction(kBill, kBillType, holder), LockReturnInfoType::kGranted);
    CTransaction* bill = GetTransactionFromCache(kBill, kBillType);
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(GetTransactionFromCache(kBill, TViewType::PurchaseOrder), nullptr) << "the type is part of the key";

    EXPECT_EQ(MarkTransactionAsFinal(bill, kBill, kBillType), 0);
    const auto saved = FindTransaction(kBill, kBillType);
    EXPECT_FALSE(saved->pending);
    EXPECT_FALSE(saved->approvalsApplicable);
    EXPECT_EQ(LockCount(TransactionLock(kBill, kBillType)), 1);
    EXPECT_EQ(GetTransactionFromCache(kBill, kBillType), bill);

    EXPECT_EQ(ReleaseTransactionLock(kBill, kBillType), 0);
    EXPECT_EQ(ReleaseTransactionLock(kBill, kBillType), 1);
    EXPECT_EQ(GetTransactionFromCache(kBill, kBillType), nullptr);
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(TransactionLocks, LockingAgainAsksTheHostAgainAndKeepsOneEntry)
{
    Util::TString holder;
    LockTransaction(kBill, kBillType, holder);
    CTransaction* first = GetTransactionFromCache(kBill, kBillType);
    ClearJournal();
    EXPECT_EQ(LockTransaction(kBill, kBillType, holder), LockReturnInfoType::kGranted);
    EXPECT_EQ(CallCount("CTransaction::AcquireWriteLock"), 1u);
    EXPECT_EQ(GetTransactionFromCache(kBill, kBillType), first);
    EXPECT_EQ(UnLockTransaction(kBill, kBillType), 0);
    EXPECT_THAT(HeldLocks(), IsEmpty()) << "one release for the two grants to one object";
}

TEST_F(TransactionLocks, ABillThatIsNotLockedHereIsChangedButNotSaved)
{
    EXPECT_EQ(MarkTransactionAsFinal(nullptr, kBill, kBillType), 1);

    Util::TString holder;
    LockTransaction(kBill, kBillType, holder);
    CTransaction* bill = GetTransactionFromCache(kBill, kBillType);
    EXPECT_EQ(MarkTransactionAsFinal(bill, kBill + 1, kBillType), 1) << "no lock held for that pair";
    EXPECT_FALSE(bill->IsTransactionApplicableForApprovals()) << "the object is changed";
    EXPECT_TRUE(FindTransaction(kBill, kBillType)->pending) << "but nothing saved";
    EXPECT_TRUE(FindTransaction(kBill, kBillType)->approvalsApplicable);

    LockAsOtherUser(TransactionLock(kBill + 2, kBillType), "Ines");
    AddTransaction({.recNum = kBill + 2, .type = kBillType});
    holder = "old";
    EXPECT_EQ(LockTransaction(kBill + 2, kBillType, holder), LockReturnInfoType::kHeldByOtherUser);
    EXPECT_EQ(holder, "Ines");
    EXPECT_EQ(GetTransactionFromCache(kBill + 2, kBillType), nullptr);
}

TEST_F(TransactionLocks, ARefusedSaveIsReportedAndKeepsTheLock)
{
    Util::TString holder;
    LockTransaction(kBill, kBillType, holder);
    Fail("CTransaction::Save");
    EXPECT_EQ(MarkTransactionAsFinal(GetTransactionFromCache(kBill, kBillType), kBill, kBillType), 1);
    EXPECT_TRUE(FindTransaction(kBill, kBillType)->pending);
    EXPECT_EQ(LockCount(TransactionLock(kBill, kBillType)), 1);
}

TEST_F(TransactionLocks, TheBillPaymentStyleIsTheFormStyleLibrarys)
{
    EXPECT_FALSE(IsBillPaymentEnabled());
    Script("CBillPaymentStyle::IsFeatureEnabled", true);
    EXPECT_TRUE(IsBillPaymentEnabled());

    TrackBillPaymentStyleData("Style", "Café", nullptr);
    EXPECT_THAT(LastCallTo("CBillPaymentStyle::TrackBillPaymentStyleData"), ElementsAre("Style", "Café", "<null>"));
}

FAULT_SWEEP(TransactionLocks, {.name = "LockMarkFinalAndRelease",
                               .arrange = AddDraftBill,
                               .act =
                                   [] {
                                       Util::TString holder;
                                       LockTransaction(kBill, kBillType, holder);
                                       MarkTransactionAsFinal(GetTransactionFromCache(kBill, kBillType), kBill,
                                                              kBillType);
                                       ReleaseTransactionLock(kBill, kBillType);
                                   },
                               .tidy = [] { ReleaseTransactionLock(kBill, kBillType); },
                               .mayThrow = true});

} // namespace
