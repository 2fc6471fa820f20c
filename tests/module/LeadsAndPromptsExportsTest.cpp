#include "standin/control/Company.h"
#include "standin/control/Library.h"
#include "standin/control/Users.h"
#include "tests/support/HostTest.h"

namespace {

using LeadsAndPromptsExports = HostTest;

// The lead centre's, the scheduled reports' and the nudges' plain exports, each by its name.
TEST_F(LeadsAndPromptsExports, TheyAreInTheLibraryUnderTheirNames)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name : {"AddContact",
                             "CloseMorvForm",
                             "DBGetUTCTime",
                             "DeleteCustomerContact",
                             "DeleteMoreContactsForm",
                             "FixLeads",
                             "GetAllUserDetails",
                             "GetConvertedCustomerLeadID",
                             "GetCurrentUserDetails",
                             "GetLeadCount",
                             "GetLogFileDirectory",
                             "GetNextAbmId",
                             "IsDefaultTxnEmailFromContactsEnabled",
                             "IsLeadEditPermissionAvailable",
                             "IsMultiUserMode",
                             "LaunchImportLeads",
                             "LaunchLeadCenter",
                             "LaunchLeadForm",
                             "RefreshMoreContacts",
                             "SaveLeadRPTState",
                             "SetMoreContactsParameters",
                             "SubscribeToCoFileOpenClose",
                             "TrackLeadEvent",
                             "UpdateExistingContactDefaultTransactionType",
                             "VerifyLeads",
                             "LaunchCustomerCenterAfterConvert",
                             "OnConvertLead",
                             "RefreshCustomerCenter",
                             "RefreshCustomerContact",
                             "GetLockPreferences",
                             "IsLeadFeatureLocked",
                             "ReadPreferencesFromDB",
                             "ReleaseLock",
                             "SetLockingPreferences",
                             "UserHasValidLock",
                             "WritePreferencesToDB",
                             "CreateEmailErrorDialog",
                             "CreateMorvEmailErrorDialog",
                             "DebugGetMemorizedReportsToFail",
                             "DeleteScheduleReportTask",
                             "EnableScheduleReportTaskIfDisabled",
                             "GetNameOfNthMemorizedReport",
                             "GetNumberOfActiveSchedulesSetup",
                             "GetNumberOfMemorizedReports",
                             "HasEmailIdSet",
                             "InfoMsgHTMLForDotNet",
                             "InitDataChangeListener",
                             "IsScheduledReportDeactivatedFromOCD",
                             "LaunchScheduleReportCenter",
                             "LaunchScheduleSetupWindow",
                             "LoadEMailData",
                             "MakeSchedulesInactive",
                             "RefreshMemorizedRptDetails",
                             "RunScheduledReports",
                             "ScheduleReportTaskExists",
                             "ScheduledReportsCompanyFileUpgrade",
                             "SetupScheduleReportTask",
                             "TerminateDataChangeListener",
                             "TrackScheduledReportInfo",
                             "CanShowSurvey",
                             "EligibleForOnlineTargetting",
                             "EligibleForOnlineTargettingV7",
                             "GetDiscoveryWalkthroughName",
                             "GetFeatureDiscoveryDashboardConfig",
                             "GetMorvVersionYear",
                             "GetSurveyDataFromId",
                             "GetSurveyVisibility",
                             "GetWPFControlRect",
                             "LaunchCategoryWelcomeWindow",
                             "LaunchTurnOverWelcomeWindow",
                             "MarkGuidedWalkthroughSeen",
                             "NavigateURL",
                             "NudgeConfigReader",
                             "PushSurveyData",
                             "SetTurnOverWelcomeScreenDontShowCheckBox",
                             "SetWelcomeScreenDontShowCheckBox",
                             "dceGetNudgeShowPref"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;

    // The loaded library keeps its lock in the company file, where another user's reading finds it.
    OpenCompany();
    SetMultiUser();
    LogIn("Bob");
    const int ann = SignInOtherUser("Ann").id;
    EXPECT_TRUE(library.Export<bool(std::string, int)>("SetLockingPreferences")("Ann", ann));
    EXPECT_TRUE(library.Export<bool()>("IsLeadFeatureLocked")());
    library.Export<void()>("ReleaseLock")();
    EXPECT_FALSE(library.Export<bool()>("IsLeadFeatureLocked")());
}

} // namespace
