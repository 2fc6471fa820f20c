#include "standin/control/Locks.h"
#include "tessara/company_controls.h"
#include "tests/support/FaultSweep.h"

namespace {

using RequestLocks = HostTest;

TEST_F(RequestLocks, EachHoldIsCountedAndGivenUpOnItsOwn)
{
    EXPECT_EQ(AcquireLockOnRequest("req-7"), 1);
    EXPECT_EQ(AcquireLockOnRequest("req-7"), 1);
    EXPECT_EQ(LockCount(NamedLock("req-7")), 2);
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("STRINGLOCKUTIL::StringLockUtil::AcquireStringLock, successfully obtained lock"));

    ReleaseLockOnRequest("req-7");
    EXPECT_THAT(
        Logged(Util::kLogInformation),
        Contains("MULTIENTITY::ReleaseLockOnRequest,Successfully released string lock, lock count for the key 1"));
    ReleaseLockOnRequest("req-7");
    EXPECT_THAT(
        Logged(Util::kLogInformation),
        Contains("MULTIENTITY::ReleaseLockOnRequest,Successfully released string lock, lock count for the key 0"));
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(RequestLocks, AKeyOfMoreThanEightyCharactersIsRefusedBeforeTheHostIsAsked)
{
    const std::string longest(80, 'k');
    EXPECT_EQ(AcquireLockOnRequest(longest.c_str()), 1);
    ReleaseLockOnRequest(longest.c_str());

    ClearJournal();
    EXPECT_EQ(AcquireLockOnRequest((longest + "k").c_str()), 12);
    EXPECT_EQ(CallCount("StringLock::AcquireLock"), 0u);
    EXPECT_THAT(
        LoggedErrors(),
        ElementsAre("STRINGLOCKUTIL::StringLockUtil::AcquireStringLock, key length is more than max key length"));

    EXPECT_EQ(AcquireLockOnRequest(nullptr), 1) << "the empty key";
    EXPECT_THAT(LastCallTo("StringLock::AcquireLock"), ElementsAre(""));
    ReleaseLockOnRequest("");
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(RequestLocks, AnotherUsersLockIsRefusedAndNamedOnlyInTheLog)
{
    LockAsOtherUser(NamedLock("req-7"), "Ines");
    EXPECT_EQ(AcquireLockOnRequest("req-7"), 27);
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("STRINGLOCKUTIL::StringLockUtil::AcquireStringLock, key is locked by another user: Ines"));

    ReleaseLockOnRequest("req-7");
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY::ReleaseLockOnRequest, Attempted to release lock owned by another user"));
    EXPECT_TRUE(IsLockedByOtherUser(NamedLock("req-7")));

    // A refusal that names nobody.
    Fail("StringLock::AcquireLock");
    EXPECT_EQ(AcquireLockOnRequest("req-8"), 27);
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("STRINGLOCKUTIL::StringLockUtil::AcquireStringLock, key is locked by another user: Unknown"));
}

TEST_F(RequestLocks, ReleasingWhatNobodyHoldsOrAFailedReleaseIsOnlyLogged)
{
    ReleaseLockOnRequest("never");
    EXPECT_THAT(LoggedErrors(), ElementsAre("MULTIENTITY::ReleaseLockOnRequest, No lock was found for the key"));
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("STRINGLOCKUTIL::StringLockUtil::ReleaseStringLock, failed to release lock"));

    Fail("StringLock::ReleaseLock");
    ReleaseLockOnRequest("never");
    EXPECT_THAT(LoggedErrors(), Contains("MULTIENTITY::ReleaseLockOnRequest, Generic failure while releasing lock"));
}

TEST_F(RequestLocks, AnExceptionIsCaughtAtTheBoundary)
{
    Fail("StringLock::AcquireLock", Fault::Exception);
    EXPECT_EQ(AcquireLockOnRequest("req-7"), 0);
    Fail("StringLock::ReleaseLock", Fault::Foreign);
    ReleaseLockOnRequest("req-7");
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR::Exiting AcquireLockOnRequest, due to exception: injected fault",
                            "MULTIENTITY_ERROR::Exiting ReleaseLockOnRequest, due to generic exception"));
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

FAULT_SWEEP(RequestLocks,
            {.name = "AcquireAndRelease",
             .act =
                 [] {
                     AcquireLockOnRequest("req-7");
                     AcquireLockOnRequest("req-7");
                 },
             .tidy =
                 [] {
                     while (LockCount(NamedLock("req-7")) > 0)
                         ReleaseLockOnRequest("req-7");
                 }},
            {.name = "ReleaseTheirs",
             .arrange = [] { LockAsOtherUser(NamedLock("req-7"), "Ines"); },
             .act =
                 [] {
                     AcquireLockOnRequest("req-7");
                     ReleaseLockOnRequest("req-7");
                 }});

} // namespace
