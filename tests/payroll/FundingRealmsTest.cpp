/*
 * Checks the two realm getters of the open company: they overwrite the caller's string and return
 * whether a realm was found. No open company and no stored realm are a quiet false, while a failed
 * read is false with a log line.
 */
#include "src/payroll/FundingMgrHelper.h"

#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "tests/support/HostTest.h"

namespace {

using FundingRealms = HostTest;

TEST_F(FundingRealms, EachGetterReadsItsOwnRealm)
{
    OpenCompanyWithRealms("file-1", "core-2", "payments-3");
    ClearLog();
    // The old text shows that the getters write the string; it has to become empty on failure too,
    // as the tests below expect.
    Util::TString core = "stale";
    Util::TString payments = "stale";

    EXPECT_TRUE(CFundingHelper::CMorvDTData::getCoreRealm(core));
    EXPECT_TRUE(CFundingHelper::CMorvDTData::getPaymentsRealm(payments));
    EXPECT_EQ(core, "core-2");
    EXPECT_EQ(payments, "payments-3");
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(FundingRealms, NoFileOrNoRealmGivesEmptyWithoutALine)
{
    Util::TString realm = "stale";
    EXPECT_FALSE(CFundingHelper::CMorvDTData::getCoreRealm(realm));
    EXPECT_EQ(realm, "");
    realm = "stale";
    EXPECT_FALSE(CFundingHelper::CMorvDTData::getPaymentsRealm(realm));
    EXPECT_EQ(realm, "");

    OpenCompanyWithRealms("file-1", "", "");
    ClearLog();
    EXPECT_FALSE(CFundingHelper::CMorvDTData::getCoreRealm(realm));
    EXPECT_FALSE(CFundingHelper::CMorvDTData::getPaymentsRealm(realm));
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(FundingRealms, FailedReadsAreLoggedAtTheirOwnLevels)
{
    OpenCompanyWithRealms("file-1", "core-2", "payments-3");
    ClearLog();
    // The getters read through different host calls, so each fault hits one of them. A failed core
    // read is logged as information, a failed payments read as an error.
    Fail("IDBFileMgr::GetStoredValue");
    Fail("IDBFileMgr::GetPaymentsAuthId");
    Util::TString realm = "stale";

    EXPECT_FALSE(CFundingHelper::CMorvDTData::getCoreRealm(realm));
    EXPECT_FALSE(CFundingHelper::CMorvDTData::getPaymentsRealm(realm));
    EXPECT_EQ(realm, "");
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre("getCoreRealm: Could not get Corel Realm from DB"));
    EXPECT_THAT(LoggedErrors(), ElementsAre("getPaymentsRealm: Could not get AuthId from DB"));

    ClearFaults();
    Fail("IDBFileMgr::GetPaymentsAuthId", Fault::Exception);
    EXPECT_FALSE(CFundingHelper::CMorvDTData::getPaymentsRealm(realm));
    // Contains, because the error line of the first failed read is still in the log.
    EXPECT_THAT(LoggedErrors(), Contains("getPaymentsRealm: Encountered Exception"));
}

} // namespace
