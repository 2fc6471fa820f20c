#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "tessara/company_controls.h"
#include "tests/support/FaultSweep.h"

#include <regex>

namespace {

void AddRelations()
{
    OpenCompanyWithRealms("realm-9", "", "");
    MultiEntityDriver::CreateRelation("9130", "Nord", kMERelationPartner, kMEStateActive, {});
    MultiEntityDriver::CreateRelation("4400", "Sud", kMERelationChild, kMEStateActive, {});
    MultiEntityDriver::CreateRelation("5100", "Ost", kMERelationPartner, kMEStateNoAccounts, {});
}

using RealmIds = HostTest;

TEST_F(RealmIds, ThePartnersRealmIdsArePlainValuesInTheLibrarysOrder)
{
    int status = 0;
    OpenCompany();
    EXPECT_EQ(TakeLocal(GetRealmIdList(status, false)), "{}\n");
    EXPECT_EQ(status, 1);

    AddRelations();
    EXPECT_EQ(TakeLocal(GetRealmIdList(status, false)), "{\"realmIdList\":[\"9130\",\"4400\"]}\n");
    EXPECT_EQ(TakeLocal(GetRealmIdList(status, true)), "{\"realmIdList\":[\"9130\",\"4400\",\"5100\"]}\n");

    Fail("MultiEntityDriver::GetRelationRealmIdList");
    EXPECT_EQ(GetRealmIdList(status, false), nullptr);
    EXPECT_EQ(status, kMEDatabaseError);
    Fail("MultiEntityDriver::GetRelationRealmIdList", Fault::Exception);
    EXPECT_EQ(TakeLocal(GetRealmIdList(status, false)), "");
    EXPECT_EQ(status, 14);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR::Exiting GetRealmIdList, due to exception: injected fault"));
}

// Mended: the company's realm id, a block that the caller frees, was never freed; the fixture's accounts show it.
TEST_F(RealmIds, TheCachedRealmIdIsTheLibrarysTextAndTheStatusSaysWhetherItIsTheFilesOwn)
{
    OpenCompanyWithRealms("realm-9", "", "");
    int status = 7;
    EXPECT_STREQ(GetMECacheRealmId(status), "");
    EXPECT_EQ(status, 0) << "nothing cached yet";

    EXPECT_EQ(SetMECacheRealmId("realm-9"), 1);
    EXPECT_STREQ(GetMECacheRealmId(status), "realm-9");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(LastCallTo("MultiEntityDriver::GetMECacheRealmId"), ElementsAre("realm-9"));

    EXPECT_EQ(SetMECacheRealmId("realm-old"), 1);
    EXPECT_STREQ(GetMECacheRealmId(status), "realm-old") << "handed back though it is not the file's";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(SetMECacheRealmId(nullptr), 0);

    Fail("IDBFileMgr::GetRealmId");
    EXPECT_STREQ(GetMECacheRealmId(status), "realm-old");
    EXPECT_THAT(LastCallTo("MultiEntityDriver::GetMECacheRealmId"), ElementsAre(""));

    ClearFaults();
    Fail("MultiEntityDriver::GetMECacheRealmId", Fault::Exception);
    Fail("MultiEntityDriver::SetMECacheRealmId", Fault::Foreign);
    status = 1;
    EXPECT_EQ(GetMECacheRealmId(status), nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(SetMECacheRealmId("realm-9"), 0);
    EXPECT_THAT(LoggedErrors(), ElementsAre("MULTIENTITY_ERROR::Exiting GetMECacheRealmId, due to generic exception",
                                            "MULTIENTITY_ERROR::Exiting SetMECacheRealmId, due to generic exception"));
}

TEST_F(RealmIds, TheServiceIsAskedAboutASyncOnlyForAFileWithARealm)
{
    EXPECT_EQ(NeedDataSyncUp(), 0) << "no company";
    OpenCompanyWithRealms("", "", "");
    EXPECT_EQ(NeedDataSyncUp(), 0);
    EXPECT_EQ(CallCount("MultiEntityInterop::NeedSyncUp"), 0u);

    OpenCompanyWithRealms("realm-9", "", "");
    Script("MultiEntityInterop::NeedSyncUp", 2);
    EXPECT_EQ(NeedDataSyncUp(), 2);
    EXPECT_THAT(LastCallTo("MultiEntityInterop::NeedSyncUp"), ElementsAre("realm-9"));

    Fail("IDBFileMgr::GetRealmId");
    EXPECT_EQ(NeedDataSyncUp(), 0) << "a realm id that cannot be read";
    EXPECT_EQ(CallCount("MultiEntityInterop::NeedSyncUp"), 1u);

    ClearFaults();
    Fail("MultiEntityInterop::NeedSyncUp", Fault::Exception);
    EXPECT_EQ(NeedDataSyncUp(), 0);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR::Exiting NeedDataSyncUp, due to exception: injected fault"));
}

TEST_F(RealmIds, AnIdentifierIsThirtySixUpperCaseCharactersAndNewEachTime)
{
    const std::string first = TakeLocal(GenerateGUID());
    const std::string second = TakeLocal(GenerateGUID());
    const std::regex form("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    EXPECT_TRUE(std::regex_match(first, form)) << first;
    EXPECT_TRUE(std::regex_match(second, form)) << second;
    EXPECT_NE(first, second);

    Fail("CoCreateGuid");
    EXPECT_EQ(GenerateGUID(), nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre("MULTIENTITY_ERROR:not able to create guid"));
}

FAULT_SWEEP(RealmIds,
            {.name = "ReadEveryRealmId",
             .arrange = AddRelations,
             .act =
                 [] {
                     int status = 0;
                     TakeLocal(GetRealmIdList(status, true));
                     SetMECacheRealmId("realm-9");
                     GetMECacheRealmId(status);
                     NeedDataSyncUp();
                 }},
            {.name = "GenerateGUID", .act = [] { TakeLocal(GenerateGUID()); }, .mayThrow = true});

} // namespace
