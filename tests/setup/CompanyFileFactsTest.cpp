#include "platform/host/DatabaseLib/DBManager.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"
#include "standin/control/Identity.h"
#include "standin/control/Machine.h"
#include "standin/control/Payments.h"
#include "standin/control/Windows.h"
#include "tessara/foundation.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

#include <cstring>
#include <functional>

namespace {

using DBMgr::StoredValueId;

std::string TakeFreeStore(char* text)
{
    std::string taken = text ? text : "<null>";
    DeleteString(text);
    return taken;
}

class CompanyFileFacts : public HostTest
{
protected:
    CompanyFileFacts()
    {
        CompanyState& company = The<CompanyState>();
        company.path = "C:\\Companies\\Rock Castle.mvw";
        company.storedValues[StoredValueId::FileNameOnly] = "Rock Castle";
        company.storedValues[StoredValueId::SyncRealmId] = "9130350";
        company.storedValues[StoredValueId::BackupRealmId] = "4620816";
        OpenCompany();
    }
};

TEST_F(CompanyFileFacts, TheOpenFileAnswersItsPathNameAndRealms)
{
    EXPECT_EQ(TakeLocal(GetCompanyFilePath()), "C:\\Companies\\Rock Castle.mvw");
    EXPECT_EQ(TakeLocal(GetCompanyFileName()), "C:\\Companies\\Rock Castle.mvw");
    EXPECT_EQ(TakeLocal(GetCompanyFileNameOnly()), "Rock Castle");
    EXPECT_EQ(TakeLocal(GetSyncRealmId()), "9130350");
    EXPECT_EQ(TakeLocal(GetRealmIdBeUsedforSetUpbackup()), "4620816");
    EXPECT_EQ(LastCallTo("IDBFileMgr::GetStoredValue"), (Texts{"77", "256"}));
    EXPECT_FALSE(IsDataSyncSetupComplete());
    The<CompanyState>().dataSyncSetUp = true;
    EXPECT_TRUE(IsDataSyncSetupComplete());
}

TEST_F(CompanyFileFacts, APropertyThatCannotBeReadIsEmpty)
{
    The<CompanyState>().storedValues[StoredValueId::SyncRealmId] = std::string(256, '7');
    EXPECT_EQ(TakeLocal(GetSyncRealmId()), "") << "it does not fit with its terminator";
    Fail("IDBFileMgr::GetStoredValue");
    EXPECT_EQ(TakeLocal(GetCompanyFileNameOnly()), "");
}

TEST_F(CompanyFileFacts, WithoutAnOpenFileTheFileFactsAreEmpty)
{
    The<CompanyState>().dataSyncSetUp = true;
    The<CompanyState>().syncUserName = "sync";
    CloseCompany();
    const std::function<char*()> getters[] = {GetCompanyFileName, GetCompanyFileNameOnly, GetSyncRealmId,
                                              GetRealmIdBeUsedforSetUpbackup, GetSyncPreFillUserName};
    for (const auto& get : getters)
        EXPECT_EQ(TakeLocal(get()), "");
    EXPECT_FALSE(IsDataSyncSetupComplete());
}

TEST_F(CompanyFileFacts, TheAdministratorIsAskedOnlyWithoutASyncUser)
{
    The<CompanyState>().adminUserName = "Admin";
    EXPECT_EQ(TakeLocal(GetSyncPreFillUserName()), "Admin");
    The<CompanyState>().syncUserName = "kim@example.com";
    ClearJournal();
    EXPECT_EQ(TakeLocal(GetSyncPreFillUserName()), "kim@example.com");
    EXPECT_EQ(CallCount("IDBFileMgr::GetAdminUserName"), 0u);
}

TEST_F(CompanyFileFacts, TheIdentityUserIsTheSignedInOne)
{
    The<Identity>().firstName = "Kim";
    The<Identity>().lastName = "Lee";
    The<Identity>().syncAllowed = true;
    EXPECT_EQ(TakeLocal(GetIAMUserFirstName()), "");
    EXPECT_EQ(CanSyncDoneFromMorvane(), 0);
    SignIn("iam-1", "auth-1");
    EXPECT_EQ(TakeLocal(GetIAMUserFirstName()), "Kim");
    EXPECT_EQ(TakeLocal(GetIAMUserLastName()), "Lee");
    EXPECT_EQ(CanSyncDoneFromMorvane(), 1);
    EXPECT_EQ(StartCompanyFileSyncFromMorvane(), 1);
    EXPECT_EQ(The<Identity>().syncsStarted, 1);
    RemoveUserIdentityInformation();
    EXPECT_EQ(The<Identity>().iamUserId, "");
    EXPECT_EQ(StartCompanyFileSyncFromMorvane(), 0);
    EXPECT_EQ(TakeLocal(GetIAMUserLastName()), "");
}

TEST_F(CompanyFileFacts, IniValuesComeFromTheDataIniAndTheInfoFileBesideIt)
{
    SetIniValue("Setup", "Step", "7");
    EXPECT_EQ(GetMorvDataPrivateProfileInt("setup", "STEP"), 7);
    EXPECT_EQ(GetMorvDataPrivateProfileInt("Setup", "Missing"), 0);

    PutFile(The<Installation>().dataDirectory + "MorvInfo.dat",
            "[SURVEY]\r\nLONG=" + std::string(150, 'x') + "\r\nSHORT=done\r\n");
    char* out = nullptr;
    const std::pair<const char*, std::string> cases[] = {
        {"SHORT", "done"}, {"MISSING", ""}, {"LONG", std::string(99, 'x')}};
    for (const auto& [key, value] : cases)
    {
        GetMorvInfoPrivateProfileString("SURVEY", key, &out);
        EXPECT_EQ(TakeFreeStore(out), value) << key;
    }
}

TEST_F(CompanyFileFacts, TheInstalledEmailIdIsGivenOrTheOutIsNull)
{
    The<Installation>().emailIdByLicence["1234-5678"] = "owner@example.com";
    ClearLog();
    char* out = reinterpret_cast<char*>(0x1);
    EXPECT_EQ(GetMorvInstalledEmailId("1234-5678", out), 1);
    EXPECT_EQ(TakeFreeStore(out), "owner@example.com");
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre("Oauth file path: " + The<Installation>().dataDirectory,
                                                           "Email id in oauth file: owner@example.com"));
    for (const auto& licence : {"9999-0000", "1234-5678"})
    {
        if (std::string_view(licence) == "1234-5678")
            The<Installation>().installFilesReadable = false;
        out = reinterpret_cast<char*>(0x1);
        EXPECT_EQ(GetMorvInstalledEmailId(licence, out), 0) << licence;
        EXPECT_EQ(out, nullptr) << licence;
    }
    EXPECT_THAT(LoggedErrors(), ElementsAre("GetInstalledEmailId failed"));
    for (const std::string& line : Logged())
        EXPECT_THAT(line, Not(HasSubstr("1234-5678")));
}

TEST_F(CompanyFileFacts, ProductAndMerchantFactsAreTheHosts)
{
    The<Installation>().majorVersion = 35;
    The<Installation>().release = 4;
    The<Installation>().testUserNumber = 41;
    EXPECT_EQ(GetMorvMajorVersion(), 35);
    EXPECT_EQ(GetReleaseNumber(), 4);
    EXPECT_EQ(GetUserNumber(), 41);
    EXPECT_FALSE(UserHasMAS() || UserHasCheckScanService() || UserHasKeyEnterCheckService());
    The<PaymentsSignIn>().checkScanService = true;
    EXPECT_TRUE(UserHasCheckScanService());
    EXPECT_FALSE(UserHasKeyEnterCheckService());
}

TEST_F(CompanyFileFacts, TheChartOfAccountsBalancesMayBeHidden)
{
    EXPECT_TRUE(IsUserHavingCOAViewPermission());
    Script("PasswordShowBalances", false);
    EXPECT_FALSE(IsUserHavingCOAViewPermission());
}

TEST_F(CompanyFileFacts, MachineFactsAreTheMachineRecords)
{
    EXPECT_EQ(TakeLocal(GetMachineBit()), "64");
    The<Machine>().bits64 = false;
    EXPECT_EQ(TakeLocal(GetMachineBit()), "32");
    std::strcpy(The<Machine>().version.szCSDVersion, "Service Pack 1");
    The<Machine>().version.wServicePackMajor = 1;
    int major = 0, minor = -1, build = 0, servicePack = 0;
    char text[128] = "";
    GetOSVersion(major, minor, build, servicePack, text);
    EXPECT_EQ(std::tuple(major, minor, build, servicePack, std::string(text)),
              std::tuple(10, 0, 19045, 1, std::string("Service Pack 1")));
    EXPECT_EQ(GetInternetExplorerVersion(), 1100);
    EXPECT_EQ(GetMorvMainWindow(), MainWindow());
}

TEST_F(CompanyFileFacts, TextGettersAnswerNullWithoutMemory)
{
    const std::function<char*()> getters[] = {GetCompanyFilePath,     GetCompanyFileName,  GetCompanyFileNameOnly,
                                              GetSyncPreFillUserName, GetIAMUserFirstName, GetMachineBit};
    Fail("LocalAlloc");
    for (const auto& get : getters)
        EXPECT_EQ(get(), nullptr);
}

FAULT_SWEEP(CompanyFileFacts, {.name = "FileAndEmail",
                               .arrange =
                                   [] {
                                       The<Installation>().emailIdByLicence["1"] = "a@example.com";
                                       OpenCompany();
                                   },
                               .act =
                                   [] {
                                       TakeLocal(GetCompanyFileNameOnly());
                                       TakeLocal(GetSyncPreFillUserName());
                                       char* out = nullptr;
                                       GetMorvInstalledEmailId("1", out);
                                       DeleteString(out);
                                   },
                               .mayThrow = true});

} // namespace
