/*
 * Checks how the attach dialog, the document centre and the small document centre react to words
 * sent by their windows and to notices from the document service. A word goes in through CallBack
 * and a notice through Send; the outcome is read from the shared window state, the company
 * preferences, the commands run and the journal of calls. DocumentStore supplies the answers that
 * decide each path, such as plan, sign-in and migration state. The windows must be open first,
 * since opening them registers the callbacks, and they are closed again after each test.
 */
#include "platform/host/DocumentsLib/BillingPlans.h"
#include "platform/host/DocumentsLib/DocManNotices.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/DocumentWindows.h"
#include "standin/control/Documents.h"
#include "standin/control/Log.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

namespace {

// Registrations through which each window sends its words. The same word can have a different
// effect depending on which window sends it.
constexpr const char* kAttachDialog = "RegisterForExecuteAttachDialogCommand";
constexpr const char* kDocCenter = "RegisterForExecuteDocCenterCommand";
constexpr const char* kMiniDocCenter = "RegisterForExecuteMiniDocCenterCommand";
// The feature that the sign-in test denies, given as a number and cast to the enumeration.
constexpr auto kDocumentManagement = static_cast<ProgramFeature>(1041);

// Opens the company before the windows, then runs the load callbacks, which exist only once the
// windows have registered them.
void OpenTheWindows()
{
    OpenCompany();
    LaunchAttachDialog(nullptr, 0, 0, 600, 400);
    LaunchDocCenter(nullptr, 0, 0, 800, 600);
    LaunchMiniDocCenter(nullptr, 0, 0, 400, 400);
    CallBack("RegisterForLoadAttachDialogDataCommand");
    CallBack("RegisterForLoadDocDataCommand");
}

// Shared by the fixture's destructor and the sweeps, which run without the fixture and have to
// tidy up themselves.
void CloseTheWindows()
{
    AttachDialogClosedCleanUp();
    DocFormClosedCleanUp();
}

class DocumentStateTest : public HostTest
{
protected:
    DocumentStateTest()
    {
        OpenTheWindows();
        // Opening the windows leaves calls in the journal. Clearing it lets a test count only what
        // its own actions cause.
        ClearJournal();
    }

    ~DocumentStateTest() override { CloseTheWindows(); }

    // What the windows were asked to show, in turn.
    static Texts WindowsShown()
    {
        Texts shown;
        // The first argument of each call is the window name. The journal's order is kept, so
        // back() gives the latest window.
        for (const Texts& call : CallsTo("DocCenterCommonState::SetShowWindow"))
            shown.push_back(call.at(0));
        return shown;
    }

    // Reads "<unset>" when nothing has set a banner, which the tests keep apart from a banner set
    // to an empty text.
    static std::string Banner() { return CommonState("MigrationStatusBarText"); }

    DocumentStore& store = The<DocumentStore>();
};

TEST_F(DocumentStateTest, SignInIsCountedOnlyWhenTheUserFinishesIt)
{
    // An empty name plays a user who leaves the sign-in unfinished: no list is loaded and no
    // approval is asked for.
    store.signsIn = "";
    CallBack(kAttachDialog, "SignIn");
    CallBack(kMiniDocCenter, "SignIn");
    EXPECT_EQ(CallCount("DocCenterDataProvider::GetAttachDialogDocs") +
                  CallCount("DocCenterDataProvider::GetMiniDocCenterDocs"),
              0u);
    EXPECT_EQ(CallCount("ApproveLaunchFeature::ApproveAll"), 0u);

    store.signsIn = "kim@example.com";
    // With the feature denied, a finished sign-in still reloads the list once but sets neither a
    // window nor a banner.
    DenyFeature(kDocumentManagement);
    CallBack(kMiniDocCenter, "SignIn");
    EXPECT_EQ(CallCount("DocCenterDataProvider::GetMiniDocCenterDocs"), 1u);
    EXPECT_EQ(CommonState("ShowWindow"), "<unset>");
    EXPECT_EQ(Banner(), "<unset>");
}

TEST_F(DocumentStateTest, AfterTheChoiceASignInShowsHowTheMoveEnded)
{
    // Marks the choice as already made, so the sign-in looks at the stored migration state and
    // does not ask for the billing plan.
    store.recommendationDone = true;
    // Finished and Error decide the banner whatever the paused flag says. Start gives one only
    // while the move is paused, and with nothing stored the flag alone has no effect.
    const std::tuple<std::optional<std::string>, bool, const char*> cases[] = {
        {"Finished", true, "MorvADDocsDownloadDoneCancelationPending"},
        {"Error", false, "MorvADDocsLocalStorageMigrationInError"},
        {"Start", true, "MorvADLocalStorageMigrationPaused"},
        {"Start", false, "<unset>"},
        {std::nullopt, true, "<unset>"},
    };
    for (const auto& [stored, paused, banner] : cases)
    {
        // Emptied on each pass, so "<unset>" means that this sign-in set no banner, not that an
        // older one is being read.
        The<DocumentWindows>().common.clear();
        if (stored)
            SetCompanyPreference("MorvADMigrationState", *stored);
        else
            The<CompanyTexts>().byKey.clear();
        store.migrationPaused = paused;
        CallBack(kDocCenter, "SignIn");
        EXPECT_EQ(Banner(), banner) << stored.value_or("nothing stored");
    }
    EXPECT_EQ(CallCount("DocManUtil::GetBillingPlanName"), 0u);
}

TEST_F(DocumentStateTest, BeforeTheChoiceASignInShowsThePlansMessageOrTheAdvice)
{
    // One plan from each paid group and one from neither. The paid groups share a banner and
    // differ in the window; the other plan gets the recommendation and no banner.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {DocManBillingPlans::kFirstGroup[3], "TavrinCustomerMessageWindow", "PaidUserKeepOnlinePlanSelected"},
        {DocManBillingPlans::kSecondGroup[2], "QuellenCustomerMessageWindow", "PaidUserKeepOnlinePlanSelected"},
        {"MorvAD_Free", "RecommendationWindow", "<unset>"},
    };
    // Keys carry a prefix, R or A, that reappears in the window's property names: "A.title" ends
    // up as ATitle.
    store.advice.texts = {{"R.usageInterpretationVisibility", "Hidden"}, {"A.title", "Keep them online"}};
    for (const auto& [plan, window, banner] : cases)
    {
        ClearJournal();
        The<DocumentWindows>().common.clear();
        // Set again on each pass, so the sign-in takes this path whatever the pass before left in
        // the store.
        store.recommendationDone = false;
        store.billingPlan = plan;
        CallBack(kDocCenter, "SignIn");
        EXPECT_EQ(WindowsShown(), Texts{window});
        EXPECT_EQ(Banner(), banner);
    }
    EXPECT_EQ(The<DocumentWindows>().recommendation["ATitle"], "Keep them online");
    // The "Hidden" visibility reaches the window as a height of 0.
    EXPECT_EQ(The<DocumentWindows>().recommendation["RUsageInterpretation_Height"], "0");
    const Texts setters = CallOrder({"DocRecommendation::"});
    // Stops the test if the number of setters differs, since fixed positions are read next. Those
    // positions pin the order in which the properties are set.
    ASSERT_THAT(setters, SizeIs(23));
    EXPECT_EQ(setters.front(), "DocRecommendation::SetHeaderTitle");
    EXPECT_EQ(setters[11], "DocRecommendation::SetATitleAction");
    EXPECT_EQ(setters[19], "DocRecommendation::SetRUsageStatistics_OD");

    ClearJournal();
    // When the advice cannot be had, no window is shown, not even an empty one.
    store.advice.result = -1;
    CallBack(kDocCenter, "SignIn");
    EXPECT_THAT(WindowsShown(), IsEmpty());
}

TEST_F(DocumentStateTest, TheConnectBundlePlanOpensItsPageWithTheVersion)
{
    store.billingPlan = DocManBillingPlans::kConnectBundle;
    // The base address comes from this remote value, and the page's path and query are appended to
    // it.
    SetRemoteValue("DOCMAN", "AttachedDocsBaseUrl", "https://docs.test");
    CallBack(kAttachDialog, "SignIn");

    ASSERT_THAT(CommandsRun(), SizeIs(1));
    const RanCommand& page = CommandsRun()[0];
    EXPECT_EQ(page.name, "morvw:browser");
    // Compared as a whole vector, so the order of the arguments matters as well as their values.
    std::vector<std::pair<std::string, std::string>> expected = {
        {"HideURL", "y"},
        {"showToolbar", "n"},
        {"center", "y"},
        {"browserSize", "fullClient"},
        {"modal", "y"},
        {"windowTitle", "Morvane Attached Documents"},
        {"url", "https://docs.test/attacheddocs/MorvADFreeConnectBundleMessage.html?morvbrowser=y&morvVersion=34"}};
    EXPECT_EQ(page.arguments, expected);
    // For this plan the sign-in itself completes the choice and selects online storage.
    EXPECT_TRUE(store.recommendationDone && store.onlineSelected);
}

TEST_F(DocumentStateTest, ThePagesOfTheServiceOpenInTheBrowser)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"GetStartedNow", "/attacheddocs/MorvADHaldenFreeToSorrelUpgrade.html?morvbrowser=y", "y"},
        {"LearnMore", "/attacheddocs/MorvAttachedDocsLanding.html?morvbrowser=y", "y"},
    };
    // Each word is sent from two windows, and both must produce the same command text.
    for (const auto& [word, page, toolbar] : cases)
    {
        The<Commands>().ran.clear();
        CallBack(kAttachDialog, word);
        CallBack(kDocCenter, word);
        ASSERT_THAT(CommandsRun(), SizeIs(2));
        EXPECT_EQ(CommandsRun()[1].text, CommandsRun()[0].text);
        EXPECT_EQ(CommandsRun()[0].Argument("url"), std::string("https://attacheddocs.morvane.com") + page);
        EXPECT_EQ(CommandsRun()[0].Argument("showToolbar"), toolbar);
        // The third argument is browserSize here, whereas the connect bundle page has "center" in
        // that position.
        EXPECT_EQ(CommandsRun()[0].arguments[2].first, "browserSize");
    }
}

TEST_F(DocumentStateTest, KeepingDocumentsOnlineAlwaysRefreshesTheLists)
{
    // A setup with its expected outcome: who is signed in and what the service answers, then the
    // windows, the page and the extra reloads that follow.
    struct Case
    {
        bool admin;
        std::string answer;
        Texts shown;
        std::string page;
        std::size_t reloads; // of the document centre after SetMainDocListDirty
    };
    // Without administrator rights the answer does not matter. With them, one answer opens a page,
    // one completes the change with a window and an extra reload, and an unknown one shows
    // nothing.
    const Case cases[] = {
        {false, "MorvAD_Same_Fees_Apply", {"AdminPermissionsNeededWindow"}, "", 0},
        {true, "MorvAD_Marketing_Page", {}, "MorvADHaldenFreeToSorrelUpgrade.html?morvbrowser=y&morvVersion=34", 0},
        {true, "Something_Else", {}, "", 0},
        {true, "MorvAD_Same_Fees_Apply", {"KeepOnlineDoneMessageWindow"}, "", 1},
    };
    for (const Case& test : cases)
    {
        ClearJournal();
        The<Commands>().ran.clear();
        store.onlineUserIsAdmin = test.admin;
        store.keepOnlineAnswer = test.answer;
        CallBack(kAttachDialog, "KeepOnline");
        EXPECT_EQ(WindowsShown(), test.shown) << test.answer;
        EXPECT_EQ(CallCount("DocCenterDataProvider::SetMainDocListDirty"), test.reloads);
        // The forced reload of the document centre is expected in each case, including the refused
        // and unknown ones.
        EXPECT_THAT(CallsTo("DocCenterDataProvider::GetAllDocs"), Contains(ElementsAre("true")));
        // One load comes from the word itself. Marking the main list dirty adds another, so the
        // last case expects 1 + 1 = 2.
        EXPECT_THAT(CallsTo("DocCenterDataProvider::GetAttachDialogDocs"), SizeIs(1 + test.reloads));
        if (!test.page.empty())
        {
            ASSERT_THAT(CommandsRun(), SizeIs(1));
            EXPECT_THAT(CommandsRun()[0].Argument("url"), testing::EndsWith(test.page));
        }
    }
    EXPECT_EQ(Banner(), "PaidUserKeepOnlinePlanSelected");

    ClearJournal();
    // The store still holds an administrator and the accepting answer, yet from the document
    // centre this word only reloads its list, once, and opens no window.
    CallBack(kDocCenter, "KeepOnline");
    EXPECT_THAT(WindowsShown(), IsEmpty());
    EXPECT_THAT(CallsTo("DocCenterDataProvider::GetAllDocs"), ElementsAre(ElementsAre("true")));
}

TEST_F(DocumentStateTest, OnlyAnAdministratorInSingleUserModeStartsTheMove)
{
    // Rights are checked before anything else happens: each of the four words below ends in the
    // same refusal window, and the cancellation window is not reached.
    CurrentUser().admin = false;
    CallBack(kDocCenter, "Migrate");
    CallBack(kDocCenter, "SkipMigrationWithError");
    CallBack(kDocCenter, "SwitchToLocal");
    CallBack(kAttachDialog, "OpenCancelationWindow");
    // Parentheses build a vector of four equal texts.
    EXPECT_EQ(WindowsShown(), Texts(4, "AdminPermissionsNeededWindow"));
    EXPECT_EQ(CallCount("DocManUtil::ShowCancelSubscriptionWindow"), 0u);

    CurrentUser().admin = true;
    // An administrator in multi-user mode passes the first check but is stopped by the second,
    // which shows as a banner and no longer as a window.
    SetMultiUser();
    CallBack(kAttachDialog, "Migrate");
    EXPECT_EQ(Banner(), "InMigrationMUMode");
    // Nothing may be stored for a refused start, or a later sign-in would report a move that has
    // not begun.
    EXPECT_FALSE(CompanyPreference("MorvADMigrationState"));
    CallBack(kDocCenter, "SkipMigrationWithError");
    EXPECT_EQ(Banner(), "InMigrationMUMode");
    EXPECT_THAT(CommandsRun(), IsEmpty());

    SetMultiUser(false);
    // With both conditions met, the start is stored, shown in the banner and handed on as one
    // download command.
    CallBack(kDocCenter, "Migrate");
    EXPECT_EQ(CompanyPreference("MorvADMigrationState"), "Start");
    EXPECT_EQ(Banner(), "LocalStorageMigrationStarted");
    EXPECT_EQ(CommandTextsRun(), Texts{"morvw:docman_downloadall"});
    // Skipping moves the banner on to the pending cancellation, the same one a sign-in shows for a
    // finished move.
    CallBack(kDocCenter, "SkipMigrationWithError");
    EXPECT_EQ(Banner(), "MorvADDocsDownloadDoneCancelationPending");
    CallBack(kDocCenter, "SwitchToLocal");
    CallBack(kDocCenter, "OpenCancelationWindow");
    EXPECT_EQ(WindowsShown().back(), "MigrationConfirmationWindow");
    // The refused attempt at the beginning did not count, so this is the single call.
    EXPECT_EQ(CallCount("DocManUtil::ShowCancelSubscriptionWindow"), 1u);
}

TEST_F(DocumentStateTest, TheBannerComesBackAtTheNextOpeningUnlessItWasOfAMoment)
{
    // The first two states outlast a closing and come back as stored. The next two are momentary
    // and are replaced by the closed banner, while an empty text stays empty.
    const std::tuple<std::optional<std::string>, const char*> cases[] = {
        {"MorvADLocalStorageMigrationDone", "MorvADLocalStorageMigrationDone"},
        {"MorvADDocsDownloadDoneCancelationPending", "MorvADDocsDownloadDoneCancelationPending"},
        {"LocalStorageMigrationStarted", "YellowBannerClosed"},
        {"SignedInCancelledRecommendation", "YellowBannerClosed"},
        {"", ""},
    };
    for (const auto& [stored, banner] : cases)
    {
        // Dereferenced without a check, so each row of the table needs a value; the case with
        // nothing stored is tested after the loop.
        SetCompanyPreference("MorvADYellowBannerState", *stored);
        CallBack(kDocCenter, "LoadFTU");
        EXPECT_EQ(Banner(), banner);
    }
    EXPECT_TRUE(store.activated);

    The<DocumentWindows>().common.clear();
    // With the company's texts gone, loading leaves the banner untouched and activation reads as
    // false.
    The<CompanyTexts>().byKey.clear();
    CallBack(kAttachDialog, "LoadFTU");
    EXPECT_EQ(Banner(), "<unset>");
    EXPECT_FALSE(store.activated);
}

TEST_F(DocumentStateTest, TheWindowsOfferWhatTheChoiceAndTheSignInAllow)
{
    // Four inputs from the store, then the three texts the window state must hold. Sign-in
    // visibility is written with a capital, the other two without.
    struct Case
    {
        bool activated;
        bool done;
        bool online;
        bool signedIn;
        const char* signIn;
        const char* active;
        const char* addAndScan;
    };
    // The feature is inactive when it was not activated, or when the choice fell on local storage;
    // sign-in visibility is then an empty text, not "False". Adding and scanning needs activation,
    // the online choice and a sign-in together.
    const Case cases[] = {
        {true, false, false, false, "True", "true", "false"},
        {true, true, true, true, "False", "true", "true"},
        {true, true, false, true, "", "false", "false"},
        {false, true, true, true, "", "false", "false"},
    };
    for (const Case& test : cases)
    {
        store.activated = test.activated;
        store.recommendationDone = test.done;
        store.onlineSelected = test.online;
        store.signedIn = test.signedIn ? "kim@example.com" : "";
        CallBack(kDocCenter, "LoadUIState");
        EXPECT_EQ(CommonState("IsSignInVisible"), test.signIn);
        EXPECT_EQ(CommonState("IsDocManActive"), test.active);
        EXPECT_EQ(CommonState("ShowOnlineAddAndScan"), test.addAndScan);
    }
    EXPECT_EQ(The<DocumentWindows>().tipsState, "HideTips");
    // HideTips is what shows with no preference stored; a stored value replaces it at the next
    // load.
    SetCompanyPreference("TipsSectionState", "ShowTips");
    CallBack(kAttachDialog, "LoadUIState");
    EXPECT_EQ(The<DocumentWindows>().tipsState, "ShowTips");
}

TEST_F(DocumentStateTest, TheLinkForMissingFilesNeedsTwoSeparateLineBreaks)
{
    // Breaks need text between them: "one.pdf\r\n\r\n" is not enough, "one.pdf\ntwo.pdf\n" is. The
    // long rows measure a buffer of 3000 bytes. After 2999 letters only one break fits, at index
    // 2999; after 2997 letters the breaks at 2997 and 2999 both fit.
    const std::tuple<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "<unset>"},
        {"one.pdf", "<unset>"},
        {"one.pdf\r\n\r\n", "<unset>"},
        {"one.pdf\ntwo.pdf\n", "true"},
        {std::string(3000, 'x') + "\n", "<unset>"},
        // A record that fills the buffer has no terminator, and nothing after it is read.
        {std::string(2999, 'x') + "\nx\n" + std::string(50, 'y'), "<unset>"},
        {std::string(2997, 'x') + "\nx\n" + std::string(50, '\n'), "true"},
    };
    for (const auto& [record, enabled] : cases)
    {
        // Emptied so that an enabled link from an earlier row cannot pass for this one's. The row
        // without a record has to come first, because a record once stored is replaced by later
        // rows but not removed.
        The<DocumentWindows>().common.clear();
        if (record)
            The<CompanyState>().textRecords[{6, 0, 6}] = *record;
        CallBack(kDocCenter, "LoadUIState");
        EXPECT_EQ(CommonState("IsFilesMissingEnabled"), enabled) << record.value_or("no record").size();
    }
}

TEST_F(DocumentStateTest, TheCopyOfOlderAttachmentsIsOfferedAndCounted)
{
    // Loading the state also records that the offer was seen, which accounts for the LOAD text
    // expected below.
    CallBack(kDocCenter, "LoadUIState");
    EXPECT_EQ(CommonState("ShowSyncAttachments"), "true");
    EXPECT_EQ(The<DocumentWindows>().syncMessage, "Attachments are up to date");

    store.syncMessage = "Copied 3 attachments";
    CallBack(kDocCenter, "SyncAttachments");
    EXPECT_EQ(The<DocumentWindows>().syncMessage, "Copied 3 attachments");
    EXPECT_THAT(
        UsageTexts(242),
        ElementsAre("Event=PREMIGRATIONATTACHMENTS,UserAction=LOAD,AccessPoint=DOCCENTER,SessionID=<session>",
                    "Event=PREMIGRATIONATTACHMENTS,UserAction=CLICKED,AccessPoint=DOCCENTER,SessionID=<session>"));

    // A failed copy must leave the earlier message standing and log an error; the new text in the
    // store is not to reach the window.
    store.syncSucceeds = false;
    store.syncMessage = "not shown";
    CallBack(kDocCenter, "SyncAttachments");
    EXPECT_EQ(The<DocumentWindows>().syncMessage, "Copied 3 attachments");
    EXPECT_THAT(LoggedErrors(), ElementsAre("DocCenterMgr: Error: Failed to sync attachments from doc center menu"));

    store.syncOffered = false;
    CallBack(kDocCenter, "LoadUIState");
    EXPECT_EQ(CommonState("ShowSyncAttachments"), "false");
    EXPECT_THAT(UsageTexts(242), SizeIs(3));
}

TEST_F(DocumentStateTest, StateNoticesSetTheBannerAndReloadTheLists)
{
    // Codes 7 and 8 touch only the sign-in visibility, with no banner and no reload. Codes 3 and 9
    // also empty that visibility. The values 0 and 10, outside the range of the others, clear the
    // banner and still reload.
    const std::tuple<LONG, const char*, const char*, bool> cases[] = {
        {1, "LocalStorageMigrationStarted", "<unset>", true},
        {3, "MorvADLocalStorageMigrationDone", "", true},
        {4, "MorvADLocalStorageMigrationPaused", "<unset>", true},
        {6, "MorvADDocsLocalStorageMigrationInError", "<unset>", true},
        {7, "<unset>", "False", false},
        {8, "<unset>", "True", false},
        {9, "YellowBannerClosed", "", true},
        {0, "", "<unset>", true},
        {10, "", "<unset>", true},
    };
    for (const auto& [code, banner, signIn, reloads] : cases)
    {
        ClearJournal();
        The<DocumentWindows>().common.clear();
        Send(CNotifyDocManStateChange{{code}});
        EXPECT_EQ(Banner(), banner) << code;
        EXPECT_EQ(CommonState("IsSignInVisible"), signIn) << code;
        // Both lists follow the same flag: one attach dialog load and one check of the document
        // centre, or neither.
        EXPECT_EQ(CallCount("DocCenterDataProvider::GetAttachDialogDocs"), reloads ? 1u : 0u) << code;
        EXPECT_EQ(CallCount("DocCenterDataProvider::ShouldWeRefreshDocCenter"), reloads ? 1u : 0u) << code;
    }
    // The last code sent was 10 and the state was emptied before it, so activity is still unset.
    // Code 9 then switches it off together with adding and scanning.
    EXPECT_EQ(CommonState("IsDocManActive"), "<unset>");
    Send(CNotifyDocManStateChange{{9}});
    EXPECT_EQ(CommonState("IsDocManActive"), "false");
    EXPECT_EQ(CommonState("ShowOnlineAddAndScan"), "false");
}

TEST_F(DocumentStateTest, ProgressShowsWholePercentsAndAStartAsOne)
{
    // A total of 0 counts as complete and must not lead to a division. 1 of 1000 bytes is 0.1
    // percent and shows as 1, as does 0 of 1000, while 505 of 1000 is 50.5 and is cut to 50.
    const std::tuple<std::int64_t, std::int64_t, const char*> cases[] = {
        {0, 0, "100"}, {1000, 1, "1"}, {1000, 0, "1"}, {1000, 505, "50"}, {1000, 1000, "100"},
    };
    for (const auto& [total, downloaded, percentage] : cases)
    {
        Send(CNotifyDocManMigrationProgressChange{{.totalFiles = 9,
                                                   .filesDownloaded = 4,
                                                   .filesFailed = 1,
                                                   .totalBytes = total,
                                                   .bytesDownloaded = downloaded}});
        EXPECT_EQ(CommonState("MigrationProgressPercentageBytes"), percentage);
    }
    // The file count is the first of the migration values to be set.
    EXPECT_EQ(CallOrder({"DocCenterCommonState::SetMigration"}).front(),
              "DocCenterCommonState::SetMigrationProgressProcessedFileCount");
    // Only the downloaded files count as processed: 4, not the 5 that would include the failed
    // one.
    EXPECT_EQ(CommonState("MigrationProgressProcessedFileCount"), "4");
    EXPECT_EQ(CommonState("MigrationProgressTotalFileCount"), "9");
    EXPECT_EQ(CommonState("MigrationFilesFailedCount"), "1");
}

TEST_F(DocumentStateTest, SigningOutRefreshesEachWindow)
{
    // Signed in directly through the store, so no sign-in callback adds list loads to the journal.
    store.signedIn = "kim@example.com";
    CallBack(kAttachDialog, "SignOut");
    CallBack(kDocCenter, "SignOut");
    CallBack(kMiniDocCenter, "SignOut");
    EXPECT_EQ(store.signedIn, "");
    // Each window reloads its own list exactly once and forces it, although three windows sign out
    // in turn.
    EXPECT_THAT(CallsTo("DocCenterDataProvider::GetAttachDialogDocs"), ElementsAre(ElementsAre("true")));
    EXPECT_THAT(CallsTo("DocCenterDataProvider::GetAllDocs"), ElementsAre(ElementsAre("true")));
    EXPECT_THAT(CallsTo("DocCenterDataProvider::GetMiniDocCenterDocs"), ElementsAre(ElementsAre("true")));
}

// These runs do not use the fixture, so each opens the windows while arranging and closes them in
// tidy. Exceptions are permitted in all three.
FAULT_SWEEP(DocumentState,
            {.name = "SignIn",
             .arrange =
                 [] {
                     OpenTheWindows();
                     The<DocumentStore>().advice.texts = {{"R.title", "Move them"}};
                 },
             .act = [] { CallBack(kDocCenter, "SignIn"); },
             .tidy = CloseTheWindows,
             .mayThrow = true},
            {.name = "Migrate",
             .arrange = OpenTheWindows,
             .act =
                 [] {
                     CallBack(kDocCenter, "Migrate");
                     // With 10 bytes in total and none downloaded, this takes the path that shows
                     // a start as 1 percent.
                     Send(CNotifyDocManMigrationProgressChange{{.totalBytes = 10}});
                     // Code 3 reports the move as done, so the run covers its start, progress and
                     // end.
                     Send(CNotifyDocManStateChange{{3}});
                 },
             .tidy = CloseTheWindows,
             .mayThrow = true},
            {.name = "State",
             .arrange =
                 [] {
                     OpenTheWindows();
                     // Two lines with a break each, enough to enable the link for missing files
                     // when the state is loaded.
                     The<CompanyState>().textRecords[{6, 0, 6}] = "a\nb\n";
                 },
             .act =
                 [] {
                     CallBack(kDocCenter, "LoadFTU");
                     CallBack(kDocCenter, "LoadUIState");
                     // Runs after the load, in the order a user would meet them: open, see the
                     // offer, copy.
                     CallBack(kDocCenter, "SyncAttachments");
                 },
             .tidy = CloseTheWindows,
             .mayThrow = true});

} // namespace
