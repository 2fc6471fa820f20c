#include "platform/host/DomainLib/MorvWPFForm.h"
#include "platform/host/PermissionsEngine/DLPEngine.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Library.h"
#include "standin/control/Lists.h"
#include "standin/control/MessageLoop.h"
#include "standin/control/Variables.h"
#include "standin/control/Windows.h"
#include "tessara/capture.h"
#include "tessara/foundation.h"
#include "tessara/identity.h"
#include "tests/support/HostTest.h"

namespace {

using Exports = HostTest;

TEST_F(Exports, TheFoundationsPlainExportsAreInTheLibraryUnderTheirNames)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name : {"DBMessageHandler",
                             "SendRequest",
                             "SendRequestWithTimeout",
                             "SendRequestWithTimeoutAndGetHttpStausCode",
                             "SendRequestWithTimeoutAndGetHttpStatusCodeAndResponseHeaders",
                             "SendCommandForNextVersionEoC",
                             "UploadFileToAWSS3UsingPreSignedUrl",
                             "FetchPreSignedUrlFromMorvDM",
                             "CreateZip",
                             "ExtractZipFile",
                             "GenerateProgramErrorCode",
                             "GetFileContentMD5HashForAwsS3",
                             "ComputeCryptoHash",
                             "GetCoreV2HydrationURL",
                             "GetCoreV2HydrationURLEx",
                             "GetCoreV2HydrationURLAsync",
                             "GetCoreV2HydrationURLAsyncEx",
                             "GetHydrationURLFromIAM",
                             "GetHydrationURLFromIAM2",
                             "ScaleX",
                             "ScaleY",
                             "GetHelpUrl",
                             "GetInternalRecNumFromListID",
                             "GetListIDFromInternalRecNum",
                             "GetACEVariableValue",
                             "InitializeMorvaneBrowserPlatform",
                             "ShutdownBrowser",
                             "AppShellClearCache",
                             "IsAppShellV2Enabled",
                             "CreateCustomBrowser",
                             "DisposeUserControl",
                             "EvaluateJavaScript",
                             "ExecuteJavaScript",
                             "OnPreClose",
                             "LaunchBrowserAsModal",
                             "LaunchBrowserAsModalCallOut",
                             "LaunchBrowserMDI",
                             "doMorvDTODHydration",
                             "doMorvDTODHydrationAsync",
                             "BrowserEventForwarder",
                             "LaunchAppShellPlugin",
                             "StartEasyUpgrdr1",
                             "LaunchCustomBrowserForLASBox",
                             "DisposeEcobox",
                             "DisposeLasbox",
                             "LaunchEmployeeBenefitsCenter"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;
    // The form's members, the DPI helper's initialisation and the overlay's measures, by their names in this ABI.
    for (const char* name :
         {"_ZN11MorvWPFFormC1ERKS_", "_ZN11MorvWPFFormaSERKS_", "_ZNK11MorvWPFForm7GetHWndEv",
          "_ZN11MorvWPFForm7SetHwndEP12WindowHandle", "_ZN11MorvWPFForm16SetFormWinHandleEP10FormWinTag",
          "_ZN11MorvWPFForm8FormProcEP10FormWinTag13FormEventTypeP10FormObjTagsll", "_ZN7CXTPDpi5_InitEv",
          "_ZN11COverlayWnd15GetBrowserWidthEv", "_ZN11COverlayWnd17GetHeightOfHangerEv"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;
}

// The approvals exports, and the members of the trigger models that the bridge defines, by their names in this ABI.
TEST_F(Exports, TheApprovalsExportsAndTheTriggerModelsMembersAreInTheLibrary)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name : {"WASEvaluateTriggerCall",
                             "EditTxn",
                             "ApproveTxn",
                             "RejectTxn",
                             "DeleteApprovalTxn",
                             "syncAutoRejectedData",
                             "StartApprovalsScheduler",
                             "StopApprovalsScheduler",
                             "ShowApprovalsTaskReminder",
                             "TrackApprovalsRelatedActivities",
                             "IsApprovalApplicableFlag",
                             "IsSyncManagerDisabled",
                             "ShowPendingApprovalNotification",
                             "UpdateAutoApprovedTaskStatusInDB",
                             "SaveWorkflowMetadata",
                             "EditWorkflowMetadata",
                             "SetWorkflowsEnablement",
                             "DeleteWorkflowMetadata",
                             "DoesWorkflowHasPendingApprovals",
                             "GetApprovalData",
                             "GetApproversList",
                             "_ZN9BillModelC1Ev",
                             "_ZN9BillModelC1Ei",
                             "_ZN9BillModelC1EP8TargType",
                             "_ZN9BillModelC1ERKS_",
                             "_ZN9BillModelC1EOS_",
                             "_ZN9BillModelaSERKS_",
                             "_ZN9BillModelaSEOS_",
                             "_ZN9BillModelD1Ev",
                             "_ZN9BillModel11GetJsonTreeB5cxx11E16EntityChangeType",
                             "_ZN8TxnModelC1ERKS_",
                             "_ZN8TxnModelaSERKS_",
                             "_ZN8TxnModelD1Ev",
                             "_ZN16EventHeaderModelC1Ev",
                             "_ZN16EventHeaderModelC1ERKS_",
                             "_ZN16EventHeaderModelC1EOS_",
                             "_ZN16EventHeaderModelaSERKS_",
                             "_ZN16EventHeaderModelaSEOS_",
                             "_ZN16EventHeaderModelD1Ev",
                             "_ZN12TriggerModelC1EP16EventHeaderModelP8TxnModel9TViewType16EntityChangeType",
                             "_ZN12TriggerModelD1Ev",
                             "_ZN12TriggerModel11GetTxnModelEv",
                             "_ZN12TriggerModel14SetEventHeaderEP16EventHeaderModel",
                             "_ZN12TriggerModel23SetEntityChangeTypeTypeE16EntityChangeType"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;
}

// The helpers that the host builds on its own stack need their construction and destruction from the library.
TEST_F(Exports, TheDataHelpersMadeByTheHostCanBeBuiltAndDestroyed)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name :
         {"_ZN18CalendarDataHelperC1Ev", "_ZN18CalendarDataHelperD1Ev", "_ZN19MorvCalendarDataMgrC1Ev",
          "_ZN19MorvCalendarDataMgrD1Ev", "_ZN19MorvCalendarDataMgraSERKS_", "_ZN17LeftNavDataHelperC1Ev",
          "_ZN17LeftNavDataHelperD1Ev", "_ZN17LeftNavDataHelperaSERKS_", "_ZN12InvoiceDataHC1Ev",
          "_ZN12InvoiceDataHC1ERKS_", "_ZN12InvoiceDataHaSERKS_", "_ZN12InvoiceDataHD1Ev",
          // The recommendations' abstract bases, which the host derives from.
          "_ZN14RecommendationC2Ev", "_ZN14RecommendationC2ERKS_", "_ZN14RecommendationD2Ev",
          "_ZN24IRecommendationLibNativeC2Ev", "_ZN24IRecommendationLibNativeC2ERKS_",
          "_ZN24IRecommendationLibNativeD2Ev", "_ZN27ComplianceInteropDataHelperC1Ev",
          "_ZN27ComplianceInteropDataHelperC1ERKS_", "_ZN27ComplianceInteropDataHelperaSERKS_",
          "_ZN27ComplianceInteropDataHelperD1Ev"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;
}

// The expense tracker's data manager holds nothing, but the host builds and copies it; the permissions engine's
// destructor, which the host calls on its engine, frees the engine's cache.
TEST_F(Exports, TheExpenseTrackersClassMembersAreInTheLibrary)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name :
         {"_ZN21ExpenseTrackerDataMgrC1Ev", "_ZN21ExpenseTrackerDataMgrD1Ev", "_ZN21ExpenseTrackerDataMgraSERKS_"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;

    auto* const destroy = library.Export<void(DLPEngine*)>("_ZN9DLPEngineD1Ev");
    // Without a cache, and with one made by a question: the sanitiser's leak check sees a cache left behind.
    for (const bool asked : {false, true})
    {
        void* const place = ::operator new(sizeof(DLPEngine));
        auto* const engine = new (place) DLPEngine();
        if (asked)
            engine->IsAccessAllowed(2, 7, 1);
        destroy(engine);
        ::operator delete(place);
    }
}

TEST_F(Exports, TheLoadedLibraryDoesTheWork)
{
    OpenCompany();
    const int ada = AddCustomer({.name = "Ada"});
    SetExportableId(EdListTypeType::Names, ada, 0x1A, 5);
    The<Variables>().values = {{"Trial", true}};
    The<Desktop>().dpiX = 144;
    const LoadedLibrary library(TESSARA_LIBRARY);
    EdListTag* names = EdListTypeToList(EdListTypeType::Names);

    EXPECT_EQ(EXPORTED(library, GetInternalRecNumFromListID)("1A-5", names), ada);
    EXPECT_EQ(TakeLocal(EXPORTED(library, GetListIDFromInternalRecNum)(ada, names)), "1A-5");
    EXPECT_EQ(TakeTask(EXPORTED(library, GetACEVariableValue)(const_cast<char*>("Trial"))), "-1");
    EXPECT_EQ(EXPORTED(library, ScaleX)(100), 150);

    Script("NetworkCalls::sendCommand", 3, {"{}"});
    Util::TString reply;
    EXPECT_EQ(EXPORTED(library, SendRequest)("u", "b", "h", "POST", reply), 3);
    EXPECT_EQ(reply, "{}");

    char request[] = "DOADR";
    EXPORTED(library, DBMessageHandler)(0, 5, request);
    PumpMessages();
    EXPECT_EQ(CallCount("ADRInterop::StartADR"), 1u);

    using FormProcedure = decltype(MorvWPFForm::FormProc);
    const auto formProc =
        library.Export<FormProcedure>("_ZN11MorvWPFForm8FormProcEP10FormWinTag13FormEventTypeP10FormObjTagsll");
    EXPECT_EQ(formProc(nullptr, kFormEventHandledByProcedure, nullptr, 0, 0, 0), 0);
}

TEST_F(Exports, TheIdentityExportsAreInTheLibraryAndAStepUpRunsThroughThem)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name : {"GetRealmId",
                             "UpdateOath2Header",
                             "IsUserPartOfRealm",
                             "IsUserMasterAdminOfRealm",
                             "IsUserAdminOfRealm",
                             "IsInternalUser",
                             "isStepUpEnabled",
                             "doMFAFlow",
                             "doMFAFlowAndRedirect",
                             "performPluginStepUp",
                             "setMFAComplete",
                             "isStepUpAllowedForLoggedInTovraUser",
                             "getAuthId",
                             "getPhoneStatus",
                             "getRegisteredPhoneCount",
                             "getStatusForStepUpDiscovery",
                             "getDiscoveryNameForFlow",
                             "isLoggedInUserSteppedUp",
                             "isPhoneCriteriaSatisfied",
                             "isTicketSteppedUpForUser",
                             "revokeTicketForUser",
                             "IsAdminUser",
                             "GetIAMUserId",
                             "CheckIdentityManagerOAuthTokensExist",
                             "GetIdentityManagerOAuthTokens",
                             "PromptUserToLogin",
                             "OrbixLoginAccountant",
                             "GetSecondaryUserAuthId",
                             "GetSecondaryUserOAuthTokens",
                             "GetEncryptedUserContext",
                             "HelpConfigDownloader",
                             "_ZN19OAuth2HeaderInteropC1ERKS_",
                             "_ZN29MorvIdentityManagerCPPWrapperC1ERKS_",
                             "_ZN24AccountantToolboxInteropC1ERKS_",
                             "GetPluginContext",
                             "ExecuteWebmailAuthorizationWindow",
                             "GetAccessToken",
                             "OrbixLoginWebMail",
                             "InitialiseCef",
                             "IsMorvWebmailSecuredEnabled",
                             "IsReauthorizationReq",
                             "TrackEvent",
                             "IsRFAOccurrenceOnCFOpen",
                             "LaunchRFAWorkflowOnCFOpen",
                             "CheckEligibilityOfNonAdminUserForRFA",
                             "CheckTheTypeOfRoleAssignedToNonAdminUser",
                             "HasInviteBeenSentForCurrentSybaseUser",
                             "GetUserEmailForWhichInviteWasSent",
                             "GetMMAUserIdOfRealmInSybaseNonAdminMode"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;

    SetSwitch("StepUp", "Enabled");
    OpenCompanyWithRealms("core-1", "core-1", "");
    SignIn("iam-7", "auth-7");
    const auto complete = EXPORTED(library, setMFAComplete);
    OnCommand("morvw:launch_appshell_plugin", [&](const CArguments&) -> LONG {
        complete(true, nullptr, "ticket-1", true, 1, false, nullptr);
        return 0;
    });
    BSTR ticket = nullptr;
    BSTR authId = nullptr;
    bool oneTime = true;
    int code = -9;
    EXPECT_TRUE(EXPORTED(library, doMFAFlow)(nullptr, nullptr, ticket, authId, oneTime, code));
    EXPECT_EQ(TakeBstr(ticket), "ticket-1");
    EXPECT_EQ(TakeBstr(authId), "auth-7");
    EXPECT_FALSE(oneTime);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(TakeLocal(EXPORTED(library, GetRealmId)()), "core-1");
    EXPECT_FALSE(EXPORTED(library, IsInternalUser)());
}

} // namespace

TEST_F(Exports, TheSignInNudgeReLoginAndExpiryExportsAreInTheLibrary)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name : {"LaunchTovraScreen",
                             "ShowPreROAScreen",
                             "ShowTheLoginScreenIfValidDate",
                             "CloseRealmMgmtWindow",
                             "SetTheReminderDate",
                             "updateTovraSkipCount",
                             "TovraDuringCreateCompany",
                             "CheckIfPayrollTovraMFAIsEnabled",
                             "DoesPaymentRealmExists",
                             "UpdateCFTovraFlag_RealmCreatedDetails",
                             "UpdateBlockFlagForCF",
                             "UpdateSourceforTovraSign",
                             "SetIsSignUpFlow",
                             "GetFlagCharacterCount",
                             "GetTheAdminEmailID",
                             "SetTheAdminEmailID",
                             "ReadDBPreference",
                             "ReadUserDBPreferences",
                             "WriteUserPreferencesToDB",
                             "GetCompanyNameForRM",
                             "GetCompanyNameForEmail",
                             "IsPayrollEnabled",
                             "IsWC3AppsConfigured",
                             "GetKillSwitchValue",
                             "IsTandryActivated",
                             "IsTandryWebConnectorIntegrated",
                             "MorvConfirmMessage",
                             "MorvInfoMessage",
                             "ShowReLoginROAScreen",
                             "TovraIsReLoginInProgress",
                             "SetReloginRemindMeData",
                             "SetReloginSignInDate",
                             "clearTovraReloginSignInDate",
                             "GetExpiryTime",
                             "GetRADEZEUsedForMoneyMovementOnboarding",
                             "CheckForExpiry",
                             "ResetMMANonMMAFactIfAuthExpired",
                             "SendEmailReminder",
                             "ShowReLoginPreROAScreen",
                             "UpdateActiveRealmUserFact",
                             "UpdateCFFactToEmpty",
                             "UpdateCFTovraFlag_LastLoggedInDate",
                             "UpdateCFTovraFlag_RealmReClaimDate",
                             "UpdateHydratedNonHydratedUserFlowFact",
                             "clearTovraLastLoggedInDate",
                             "updateTovra_REALMRECLAIMREMINDMEDATE",
                             "GetExpiryType",
                             "GetNumberOfDaysForTokenAlert",
                             "GetOCDVersionValueFromMessageDB",
                             "GetVersionValue",
                             "IsTokenExpiredViaOCD",
                             "SetVersionToDB"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;

    OpenCompany();
    char remindMe[] = "04/01/2024";
    char start[] = "03/15/2024";
    EXPORTED(library, SetTheReminderDate)(remindMe, start);
    EXPECT_EQ(TakeTask(EXPORTED(library, ReadDBPreference)(const_cast<char*>("REMINDMETOLOGIN"))), "04/01/2024");
}

TEST_F(Exports, TheCaptureExportsAreInTheLibraryAndAnswerThroughIt)
{
    const LoadedLibrary library(TESSARA_LIBRARY);
    for (const char* name : {"SNSAddDoc",
                             "SNSAttachDocToBill",
                             "SNSAttachDocToTxn",
                             "SNSCreateNewTxn",
                             "SNSLaunchPrefilledEnterBillsWindow",
                             "SNSOpenTxn",
                             "SNSGetAccountsData",
                             "SNSGetClassesData",
                             "SNSGetTermsData",
                             "SNSGetUserControlError",
                             "SNSGetUserData",
                             "SNSGetClosingDate",
                             "SNSGetInitData",
                             "SNSGetBatchDataForDocuments",
                             "SNSGetMatchingTxns",
                             "SNSGetMatchingTxnsForBatch",
                             "ExecuteJS",
                             "IsAddDocFeatureEnabled",
                             "IsInMultiUserMode",
                             "IsSNSFeatureUsed",
                             "SetSNSFeatureFlagToDB",
                             "ShowAllDocuments",
                             "ShowBillsPermissionWarningMessage",
                             "TrackDuzivadu",
                             "TrackMorvData"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;
    // The capture interface's records copy through the library, and its stateless classes assign through it.
    for (const char* name : {"_ZN6SNSTxnC1ERKS_", "_ZN6SNSTxnaSERKS_", "_ZN10SNSTxnUserC1ERKS_",
                             "_ZN10SNSTxnUseraSERKS_", "_ZN12SNSTxnWorkeraSERKS_", "_ZN12SNSTxnWorkeraSEOS_",
                             "_ZN16SNSNativeInteropaSERKS_", "_ZN16SNSNativeInteropaSEOS_"})
        EXPECT_NO_THROW(library.Export<void()>(name)) << name;

    EXPECT_EQ(TakeLocal(EXPORTED(library, SNSGetUserControlError)()),
              "{\"Success\":\"Failed\",\"ErrorCode\":\"5\",\"NativeResponse\":\"\"}\n");
}
