#include "platform/windows/Files.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"
#include "standin/control/Forms.h"
#include "standin/control/Machine.h"
#include "standin/control/Migration.h"
#include "standin/control/Preferences.h"
#include "standin/control/Resources.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

using testing::_;

namespace {

using MigrationUpload = HostTest;

constexpr const char* kMigrated = "ISDATAMIGRATEDTONIMBRA";
constexpr const char* kHeartbeatFolder = "C:\\Users\\Ada\\AppData\\Local\\Pellion\\BatchMigration\\34";
constexpr const char* kHeartbeat = "C:\\Users\\Ada\\AppData\\Local\\Pellion\\BatchMigration\\34\\heartbeat";

std::string Upload(const char* options = "")
{
    return TakeLocal(UploadMorvDataToNimbra("realm", options, "token", "ticket"));
}

TEST_F(MigrationUpload, ANullTextFailsTheUploadBeforeAnythingHappens)
{
    OpenCompany();
    SetSwitch("AnalyticsOptin", "DTMDoSilentOptIn");
    const char* const texts[] = {"a", "b", "c", "d"};
    for (int missing = 0; missing < 4; ++missing)
    {
        const auto text = [&](int index) { return index == missing ? nullptr : texts[index]; };
        EXPECT_EQ(TakeLocal(UploadMorvDataToNimbra(text(0), text(1), text(2), text(3))), "failed") << missing;
    }
    EXPECT_EQ(CallCount("ExportMorvDT2NimbraV2"), 0u);
    EXPECT_THAT(UsageEvents(), IsEmpty());
    EXPECT_THAT(CommandsRun(), IsEmpty());
    EXPECT_EQ(CompanyPreference(kMigrated), std::nullopt);
    EXPECT_THAT(LoggedErrors(), Contains("DesktopMigration::Error - MethodName=UploadMorvDataToNimbra, "
                                         "Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
                                         "UploadMorvDataToNimbra failed due to input args.")
                                    .Times(4));
}

TEST_F(MigrationUpload, TheTextsReachTheLibraryInItsOwnOrder)
{
    OpenCompany();
    Upload("mode=batch");
    EXPECT_THAT(LastCallTo("ExportMorvDT2NimbraV2"), ElementsAre("realm", "token", "ticket", "mode=batch"));
}

struct OutcomeCase
{
    const char* name;
    int exported;
    const char* status;
    const char* companyId;
    const char* options;
    std::string result;
    std::optional<std::string> kept; // ISDATAMIGRATEDTONIMBRA afterwards
    bool searchToldMigrated;
};

TEST_F(MigrationUpload, TheOutcomeIsKeptUnlessModernizationIsOn)
{
    const OutcomeCase cases[] = {
        {"with a company", 1, "success", "4711", "", "success&companyID=4711", "true", true},
        {"without a company id", 1, "success", "", "", "success", "true", true},
        {"capital S", 1, "Success", "", "", "Success", "false", false},
        {"a failure", 1, "failure", "", "mode=batch", "failure", "false", false},
        {"failed but said success", 0, "success", "", "", "success", "true", true},
        {"modernization", 1, "success", "4711", "isModernizationEnabled=TRUE", "success&companyID=4711", std::nullopt,
         false},
        {"modernization among others", 1, "failure", "", "a=1&ISMODERNIZATIONENABLED=true", "failure", std::nullopt,
         false},
        {"modernization off", 1, "success", "", "isModernizationEnabled=no", "success", "true", true},
    };
    for (const OutcomeCase& outcome : cases)
    {
        CloseCompany();
        The<CompanyTexts>().byKey.clear();
        OpenCompany();
        ClearJournal();
        ClearLog();
        Script("ExportMorvDT2NimbraV2", outcome.exported, {outcome.status, outcome.companyId});
        EXPECT_EQ(Upload(outcome.options), outcome.result) << outcome.name;
        EXPECT_EQ(CompanyPreference(kMigrated), outcome.kept) << outcome.name;
        EXPECT_EQ(CallCount("CFSearchUtility::SetCompanyFileMigrationStatus"), outcome.searchToldMigrated ? 1u : 0u)
            << outcome.name;
        if (outcome.exported)
            EXPECT_THAT(LoggedErrors(), IsEmpty()) << outcome.name;
        else
            EXPECT_THAT(LoggedErrors(), ElementsAre("DesktopMigration::Error - MethodName=UploadMorvDataToNimbra, "
                                                    "Severe_Error=True, Error_Message=MorvDT2NimbraBridge : "
                                                    "UploadMorvDataToNimbra failed in ExportMorvDT2NimbraV2 for DTM."))
                << outcome.name;
    }
}

TEST_F(MigrationUpload, AnOutcomeTheFileCannotKeepIsLoggedAndTheSearchIsStillTold)
{
    OpenCompany();
    Fail("PrefsTag::WriteDBPreferences");
    for (const char* status : {"success", "failure"})
    {
        Script("ExportMorvDT2NimbraV2", 1, {status, ""});
        EXPECT_EQ(Upload(), status);
    }
    EXPECT_EQ(CompanyPreference(kMigrated), std::nullopt);
    EXPECT_EQ(CallCount("CFSearchUtility::SetCompanyFileMigrationStatus"), 1u);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("DesktopMigration::Error - MethodName=UploadMorvDataToNimbra, Severe_Error=False, "
                            "Error_Message=MorvDT2NimbraBridge : Unable to write true for ISDATAMIGRATEDTONIMBRA "
                            "preference in  DB",
                            "DesktopMigration::Error - MethodName=UploadMorvDataToNimbra, Severe_Error=False, "
                            "Error_Message=MorvDT2NimbraBridge : Unable to write false for ISDATAMIGRATEDTONIMBRA "
                            "preference in DB"));
}

TEST_F(MigrationUpload, TheSilentOptInComesFirstAndOnlyWhileItsSwitchIsOn)
{
    OpenCompany();
    Upload();
    EXPECT_THAT(UsageEvents(), IsEmpty()) << "no switch";
    EXPECT_THAT(CommandsRun(), IsEmpty());

    SetSwitch("AnalyticsOptin", "DTMDoSilentOptIn");
    ClearJournal();
    Upload();
    EXPECT_THAT(UsageTexts(242), ElementsAre("Event=DTM_STARTMIGRATION,UserAction=TRIGGERED,AccessPoint=Do Silent "
                                             "OptIn,SessionID=<session>"));
    EXPECT_THAT(CommandTextsRun(), ElementsAre("morvw:doSilentOptIn"));
    EXPECT_THAT(CallOrder({"ExecuteCommand", "ExportMorvDT2NimbraV2"}),
                ElementsAre("ExecuteCommand", "ExportMorvDT2NimbraV2"));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("Uploading FACTS to Lake before call ExportMorvDT2NimbraV2"));
}

TEST_F(MigrationUpload, AnExceptionGivesTheResultAsFarAsItGot)
{
    OpenCompany();
    Fail("ExportMorvDT2NimbraV2", Fault::Exception);
    EXPECT_EQ(Upload(), "");
    Fail("ExportMorvDT2NimbraV2", Fault::Foreign);
    EXPECT_EQ(Upload(), "");
    ClearFaults();
    Script("ExportMorvDT2NimbraV2", 1, {"success", "4711"});
    Fail("CFSearchUtility::SetCompanyFileMigrationStatus", Fault::Exception);
    EXPECT_EQ(Upload(), "success") << "the status had been taken";
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("DesktopMigration::Error - MethodName=UploadMorvDataToNimbra, Severe_Error=True, "
                            "Error_Message=MorvDT2NimbraBridge : UploadMorvDataToNimbra for DTM!! exception  : "
                            "injected fault",
                            "DesktopMigration::Error - MethodName=UploadMorvDataToNimbra, Severe_Error=True, "
                            "Error_Message=MorvDT2NimbraBridge : UploadMorvDataToNimbra for DTM.",
                            "DesktopMigration::Error - MethodName=UploadMorvDataToNimbra, Severe_Error=True, "
                            "Error_Message=MorvDT2NimbraBridge : UploadMorvDataToNimbra for DTM!! exception  : "
                            "injected fault"));
}

TEST_F(MigrationUpload, TheStatusCanBeSetOnItsOwn)
{
    OpenCompany();
    UpdateUploadStatusToMorvDT(0);
    EXPECT_EQ(CompanyPreference(kMigrated), "false");
    EXPECT_EQ(CallCount("CFSearchUtility::SetCompanyFileMigrationStatus"), 0u);
    UpdateUploadStatusToMorvDT(5);
    EXPECT_EQ(CompanyPreference(kMigrated), "true");
    EXPECT_THAT(LastCallTo("CFSearchUtility::SetCompanyFileMigrationStatus"), ElementsAre("true"));

    CloseCompany();
    ClearJournal();
    UpdateUploadStatusToMorvDT(1);
    UpdateUploadStatusToMorvDT(0);
    EXPECT_EQ(CallCount("CFSearchUtility::SetCompanyFileMigrationStatus"), 1u) << "told even when the file was not";
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("DesktopMigration::Error - MethodName=UpdateUploadStatusToMorvDT, Severe_Error=False, "
                            "Error_Message=MorvDT2NimbraBridge : Unable to write true for ISDATAMIGRATEDTONIMBRA "
                            "preference in  DB",
                            "DesktopMigration::Error - MethodName=UpdateUploadStatusToMorvDT, Severe_Error=False, "
                            "Error_Message=MorvDT2NimbraBridge : Unable to write false for ISDATAMIGRATEDTONIMBRA "
                            "preference in DB"));
    Fail("CFSearchUtility::SetCompanyFileMigrationStatus", Fault::Exception);
    UpdateUploadStatusToMorvDT(1);
    EXPECT_THAT(LoggedErrors().back(), "DesktopMigration::Error - MethodName=UpdateUploadStatusToMorvDT, "
                                       "Severe_Error=False, Error_Message=MorvDT2NimbraBridge : caught exception while "
                                       "calling UpdateUploadStatusToMorvDT.");
}

void ArrangeBatchMigration()
{
    OpenCompany();
    The<Migration>().batchExperienceId = "batch-17";
    SetSwitch("BulkMigration", "EnableMorvCloseWarning");
    The<StringResources>().texts[{4700, 268}] = "A batch migration is running. Close anyway?";
    MakeFolder(kHeartbeatFolder);
}

std::vector<std::string> CloseEvents()
{
    return UsageTexts(242);
}

TEST_F(MigrationUpload, NoWarningWithoutABatchMigrationOrItsSwitch)
{
    ArrangeBatchMigration();
    bool flag = true;
    SetSwitch("BulkMigration", "EnableMorvCloseWarning", false);
    EXPECT_TRUE(BatchMigrationV2CloseCheck(&flag));
    SetSwitch("BulkMigration", "EnableMorvCloseWarning");
    The<Migration>().batchExperienceId.clear();
    EXPECT_TRUE(BatchMigrationV2CloseCheck(&flag));
    EXPECT_TRUE(flag);
    EXPECT_THAT(ShownMessages(), IsEmpty());
    EXPECT_FALSE(PathExists(kHeartbeat));
}

TEST_F(MigrationUpload, AUserWhoStaysKeepsTheHostOpenWithoutAHeartbeat)
{
    ArrangeBatchMigration();
    Script("MorvActionMessageO", 2);
    bool flag = true;
    EXPECT_FALSE(BatchMigrationV2CloseCheck(&flag));
    EXPECT_FALSE(flag);
    EXPECT_THAT(LastCallTo("MorvActionMessageO"),
                ElementsAre("0", _, "19675", "A batch migration is running. Close anyway?", "false"));
    EXPECT_THAT(CloseEvents(),
                ElementsAre("Event=MORV_CLOSE,UserAction=TRIGGERED,AccessPoint=Dont Close MORV,SessionID=<session>"));
    EXPECT_FALSE(PathExists(kHeartbeat));
}

TEST_F(MigrationUpload, AConfirmedCloseLeavesOneHiddenEmptyHeartbeat)
{
    ArrangeBatchMigration();
    bool flag = true;
    EXPECT_TRUE(BatchMigrationV2CloseCheck(&flag));
    EXPECT_FALSE(flag);
    EXPECT_EQ(FileContent(kHeartbeat), "");
    EXPECT_EQ(GetFileAttributesA(kHeartbeat) & FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN);
    EXPECT_THAT(CloseEvents(),
                ElementsAre("Event=MORV_CLOSE,UserAction=TRIGGERED,AccessPoint=Close MORV,SessionID=<session>"));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("BulkMigration::Info OnNcLButtonUp(): successfully saved DTM Batch migration file"));

    ClearLog();
    EXPECT_TRUE(BatchMigrationV2CloseCheck(nullptr)) << "a null flag is left alone";
    EXPECT_THAT(CloseEvents(), SizeIs(1)) << "hidden already";
    EXPECT_THAT(LoggedErrors(), ElementsAre("BulkMigration::Error OnNcLButtonUp(): Failed to save DTM Batch migration "
                                            "file!"))
        << "a hidden file is not truncated";
    EXPECT_EQ(GetFileAttributesA(kHeartbeat) & FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_HIDDEN);
}

TEST_F(MigrationUpload, WithoutItsFolderTheHeartbeatIsNotSavedButTheHostCloses)
{
    ArrangeBatchMigration();
    The<Installation>().majorVersion = 35;
    EXPECT_TRUE(BatchMigrationV2CloseCheck(nullptr));
    EXPECT_FALSE(PathExists("C:\\Users\\Ada\\AppData\\Local\\Pellion\\BatchMigration\\35"));
    EXPECT_THAT(CloseEvents(), IsEmpty());
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("BulkMigration::Error OnNcLButtonUp(): Failed to save DTM Batch migration file!"));

    ClearLog();
    The<Installation>().majorVersion = 34;
    Fail("SetFileAttributesA");
    EXPECT_TRUE(BatchMigrationV2CloseCheck(nullptr));
    EXPECT_THAT(CloseEvents(), IsEmpty()) << "not hidden, so not reported as saved";
    Fail("CreateFileA", Fault::Exception);
    EXPECT_TRUE(BatchMigrationV2CloseCheck(nullptr));
    EXPECT_THAT(LoggedErrors(), ElementsAre("BulkMigration::Error OnNcLButtonUp(): Failed to save DTM Batch migration "
                                            "file, exception occured!"));
}

struct CountCase
{
    std::optional<std::string> stored;
    int count;
    std::string next;
};

TEST_F(MigrationUpload, TheLandingPageCountReadsOnlyDigits)
{
    OpenCompany();
    const CountCase cases[] = {{std::nullopt, 0, "1"}, {"", 0, "1"},    {"41", 41, "42"},
                               {"12a", 0, "1"},        {"-3", 0, "1"},  {"99999999999", 0, "1"},
                               {" 7", 0, "1"},         {"007", 7, "8"}, {"2147483647", 2147483647, "2147483648"}};
    for (const CountCase& road : cases)
    {
        CurrentUser().preferences.clear();
        if (road.stored)
            SetUserPreference("R4BrevikSBLPCount", *road.stored);
        EXPECT_EQ(getR4BrevikSBLandedPageCount(), road.count) << road.stored.value_or("<none>");
        EXPECT_TRUE(incrementR4BrevikSBLandedPageDisplayed());
        EXPECT_EQ(UserPreference("R4BrevikSBLPCount"), road.next) << road.stored.value_or("<none>");
    }
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(MigrationUpload, AFailedIncrementIsNotReportedAsStored)
{
    OpenCompany();
    SetUserPreference("R4BrevikSBLPCount", "41");
    Fail("DBPreferences::SetUserDBPreference");
    EXPECT_FALSE(incrementR4BrevikSBLandedPageDisplayed());
    Fail("DBPreferences::SetUserDBPreference", Fault::Exception);
    EXPECT_FALSE(incrementR4BrevikSBLandedPageDisplayed()) << "the read before it had succeeded";
    Fail("DBPreferences::GetUserDBPreference", Fault::Exception);
    EXPECT_EQ(getR4BrevikSBLandedPageCount(), 0);
    EXPECT_EQ(UserPreference("R4BrevikSBLPCount"), "41");
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("R4Brevik Error - MethodName=incrementR4BrevikSBLandedPageDisplayed, Severe_Error=True, "
                            "Error_Message=MorvDT2NimbraBridge : caught exception while incrementing R4Brevik Landed "
                            "Page Count.",
                            "R4Brevik Error - MethodName=getR4BrevikSBLandedPageCount, Severe_Error=True, "
                            "Error_Message=MorvDT2NimbraBridge : caught exception while getting R4Brevik Landed Page "
                            "Count."));
}

void UploadAndClose()
{
    Script("ExportMorvDT2NimbraV2", 1, {"success", "4711"});
    SetSwitch("AnalyticsOptin", "DTMDoSilentOptIn");
    TakeLocal(UploadMorvDataToNimbra("realm", "mode=batch", "token", "ticket"));
    bool flag = true;
    BatchMigrationV2CloseCheck(&flag);
    incrementR4BrevikSBLandedPageDisplayed();
    getR4BrevikSBLandedPageCount();
}

// The close check lets the batch state's and the warning's exceptions reach the host; only the heartbeat is guarded.
FAULT_SWEEP(MigrationUpload,
            {.name = "UploadAndClose", .arrange = ArrangeBatchMigration, .act = UploadAndClose, .mayThrow = true});

} // namespace
