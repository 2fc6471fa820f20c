#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

using RealmPreferences = HostTest;

std::string Stored(const char* key)
{
    const auto& preferences = CurrentUser().preferences;
    const auto found = preferences.find(key);
    return found == preferences.end() ? "<unset>" : found->second.front();
}

std::string StoredIdentity()
{
    return Stored("ORBIX_USER_IDENTITY") + "|" + Stored("ORBIX_USER_AUTHID") + "|" + Stored("ORBIX_USER_FIRST_NAME") +
           "|" + Stored("ORBIX_USER_LAST_NAME") + "|" + Stored("ORBIX_USER_DIGITAL_IDENTITYID");
}

TEST_F(RealmPreferences, TheOwnersIdentityIsSavedWithEmptyNames)
{
    OpenCompany();
    CurrentUser().preferences["ORBIX_USER_FIRST_NAME"] = {"Ann"};
    char identity[] = "orbix-1", authId[] = "auth-1", digital[] = "digital-1";
    EXPECT_TRUE(SaveMMAUserInfoToDB(identity, authId, digital));
    EXPECT_EQ(StoredIdentity(), "orbix-1|auth-1|||digital-1");

    char next[] = "orbix-2";
    EXPECT_TRUE(SaveMMAUserInfoToDB(next, authId, nullptr));
    EXPECT_EQ(StoredIdentity(), "orbix-2|auth-1|||digital-1") << "the digital identity is kept";

    char empty[] = "";
    EXPECT_TRUE(SaveMMAUserInfoToDB(identity, authId, empty));
    EXPECT_EQ(Stored("ORBIX_USER_DIGITAL_IDENTITYID"), "") << "an empty one is written too";
}

TEST_F(RealmPreferences, AMissingIdentityOrAFailedWriteAnswersFalse)
{
    OpenCompany();
    char identity[] = "orbix-1", authId[] = "auth-1", empty[] = "", digital[] = "digital-1";
    EXPECT_FALSE(SaveMMAUserInfoToDB(identity, empty, digital));
    EXPECT_FALSE(SaveMMAUserInfoToDB(nullptr, authId, digital));
    EXPECT_FALSE(SaveMMAUserInfoToDB(identity, nullptr, digital));
    EXPECT_EQ(StoredIdentity(), "<unset>|<unset>|<unset>|<unset>|<unset>") << "nothing written";

    // Writes: the identity, the auth id, the two names, the digital identity id.
    struct Case
    {
        int spared;
        const char* stored;
        const char* logged;
    };
    const Case cases[] = {
        {0, "<unset>|<unset>|<unset>|<unset>|<unset>", "SaveMMAUserInfoToDB: Failed to set OrbixUser Id"},
        {1, "orbix-1|<unset>|<unset>|<unset>|<unset>", "SaveMMAUserInfoToDB: Failed to set OrbixAuth Id"},
        {4, "orbix-1|auth-1|||<unset>", "SaveMMAUserInfoToDB: Failed to set ORBIX_USER_DIGITAL_IDENTITYID"},
    };
    for (const Case& failing : cases)
    {
        CurrentUser().preferences.clear();
        The<Log>().lines.clear();
        Fail("DBPreferences::SetUserDBPreference", Fault::Status, failing.spared);
        EXPECT_FALSE(SaveMMAUserInfoToDB(identity, authId, digital)) << failing.spared;
        ClearFaults();
        EXPECT_EQ(StoredIdentity(), failing.stored) << failing.spared;
        EXPECT_THAT(Logged(), Contains(failing.logged)) << failing.spared;
    }

    Fail("DBPreferences::SetUserDBPreference", Fault::Exception);
    EXPECT_FALSE(SaveMMAUserInfoToDB(identity, authId, digital));
    EXPECT_THAT(LoggedErrors(), ElementsAre("SaveMMAUserInfoToDB: encountered exception injected fault"));
}

TEST_F(RealmPreferences, TheStoredIdsAreReadBack)
{
    EXPECT_EQ(TakeLocal(GetMMAUserIdOfRealm()), "") << "no company";
    OpenCompany();
    EXPECT_EQ(TakeLocal(GetMMAUserIdOfRealm()), "");
    EXPECT_THAT(Logged(), Contains("GetMMAUserIdOfRealm: Failed to GetOrbixEmail from Company File"));
    char buffer[16];
    std::strcpy(buffer, "as before");
    GetMMAAuthIdOfRealm(buffer);
    EXPECT_STREQ(buffer, "as before") << "nothing stored";

    char identity[] = "orbix-1", authId[] = "auth-1";
    SaveMMAUserInfoToDB(identity, authId, nullptr);
    EXPECT_EQ(TakeLocal(GetMMAUserIdOfRealm()), "orbix-1");
    GetMMAAuthIdOfRealm(buffer);
    EXPECT_STREQ(buffer, "auth-1");
    GetMMAAuthIdOfRealm(nullptr);

    CurrentUser().preferences["ORBIX_USER_AUTHID"] = {""};
    std::strcpy(buffer, "as before");
    GetMMAAuthIdOfRealm(buffer);
    EXPECT_STREQ(buffer, "as before") << "an empty one";
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(RealmPreferences, TheUsersPlaceInTheRealm)
{
    EXPECT_EQ(GetGuestUserRealmExecStatus(), kNoCompanyFile);
    EXPECT_EQ(CallCount("IDBFileMgr::GetRealmId"), 0u);

    OpenCompanyWithRealms("realm-1", "realm-1", "");
    The<CompanyState>().hasFileManager = false;
    EXPECT_EQ(GetGuestUserRealmExecStatus(), kNoCompanyFile) << "an open company without its file manager";
    The<CompanyState>().hasFileManager = true;

    OpenCompanyWithRealms("", "", "");
    EXPECT_EQ(GetGuestUserRealmExecStatus(), kNoRealm);
    Fail("IDBFileMgr::GetRealmId");
    EXPECT_EQ(GetGuestUserRealmExecStatus(), kNoRealm) << "a failed read is no realm";
    ClearFaults();

    OpenCompanyWithRealms("realm-1", "realm-1", "");
    EXPECT_EQ(GetGuestUserRealmExecStatus(), kRealmOwner);
    LogIn("Clerk");
    EXPECT_EQ(GetGuestUserRealmExecStatus(), kRealmGuest);
    Fail("IDBFileMgr::GetRealmId", Fault::Exception);
    EXPECT_EQ(GetGuestUserRealmExecStatus(), kRealmCheckFailed);
    EXPECT_THAT(LoggedErrors(), Contains("GetGuestUserRealmExecStatus: Error while identifying user realm "
                                         "association. Error = injected fault"));
}

TEST_F(RealmPreferences, OnlyAPlainZeroKeepsTheAuthIdAtSignOut)
{
    EXPECT_FALSE(IsOrbixAuthIdCleanupDuringLogoutDisabled()) << "no value";
    const std::pair<const char*, bool> cases[] = {{"0", true}, {"00", false}, {" 0", false}, {"1", false}, {"", false}};
    for (const auto& [value, expected] : cases)
    {
        SetRemoteValue("ROAE2", "ISORBIXAUTHIDCLEANUPDESABLED", value);
        EXPECT_EQ(IsOrbixAuthIdCleanupDuringLogoutDisabled(), expected) << '"' << value << '"';
    }
    LoadUserInfoRecord();
    EXPECT_EQ(CallCount("MorvIdentityManagerCPPWrapper::LoadUserInfoFromDB"), 1u);
}

TEST_F(RealmPreferences, AFailureOutsideTheStandardLibraryReachesTheCaller)
{
    OpenCompanyWithRealms("realm-1", "realm-1", "");
    char identity[] = "orbix-1", authId[] = "auth-1";
    char buffer[16] = {};
    Fail("DBPreferences::SetUserDBPreference", Fault::Foreign);
    EXPECT_ANY_THROW(SaveMMAUserInfoToDB(identity, authId, nullptr));
    ClearFaults();
    Fail("DBPreferences::GetUserDBPreference", Fault::Foreign);
    EXPECT_ANY_THROW(TakeLocal(GetMMAUserIdOfRealm()));
    EXPECT_ANY_THROW(GetMMAAuthIdOfRealm(buffer));
    ClearFaults();
    Fail("IDBFileMgr::GetRealmId", Fault::Foreign);
    EXPECT_ANY_THROW(GetGuestUserRealmExecStatus());
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

FAULT_SWEEP(RealmPreferences, {.name = "SaveAndRead",
                               .arrange = [] { OpenCompanyWithRealms("realm-1", "realm-1", ""); },
                               .act =
                                   [] {
                                       char identity[] = "orbix-1", authId[] = "auth-1", digital[] = "d-1";
                                       SaveMMAUserInfoToDB(identity, authId, digital);
                                       TakeLocal(GetMMAUserIdOfRealm());
                                       char buffer[16] = {};
                                       GetMMAAuthIdOfRealm(buffer);
                                       GetGuestUserRealmExecStatus();
                                       IsOrbixAuthIdCleanupDuringLogoutDisabled();
                                   }});

} // namespace
