#include "platform/host/UtilitiesLib/Ops.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Preferences.h"
#include "standin/control/TemplateUploads.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"
#include "tests/identity/SignInPreferences.h"
#include "tests/support/FaultSweep.h"

namespace {

using SignInNudges = HostTest;

constexpr const char* kLaunchEvent = "ShowPreROAScreen:Launching the Preroa.";

void OpenWithoutRealm()
{
    OpenCompanyWithRealms("", "", "");
}

void GiveTokens()
{
    The<TemplateUploads>().storedTokens = "tok-secret";
}

void SetReminder(const char* remindMe, const char* start)
{
    SetTheReminderDate(Text(remindMe), Text(start));
}

bool ShowForAuthorizeUser()
{
    return ShowPreROAScreen(nullptr, "", "0", true, false, true, false, "PPPReports", "", true);
}

TEST_F(SignInNudges, ThePreSignInFormOpensOnTheDefaultPageOnlyWithoutTokens)
{
    OpenWithoutRealm();
    EXPECT_TRUE(LaunchTovraScreen(nullptr, true, "Banking", ""));
    EXPECT_THAT(LastCallTo("QuickSetupWindow::LaunchPreROAForm"),
                ElementsAre("<null>", "<null>", "Banking", "<null>", "true", "false", "true", "false",
                            "https://download.pellion.com/http.pellion/TovraRealm/PreROAV2.html", "true"));
    EXPECT_THAT(UsageTexts(242), ElementsAre(kLaunchEvent));

    Script("QuickSetupWindow::LaunchPreROAForm", false);
    EXPECT_FALSE(LaunchTovraScreen(nullptr, false, "Banking", "https://elsewhere/page.html"));
    EXPECT_EQ(LastCallTo("QuickSetupWindow::LaunchPreROAForm").at(8), "https://elsewhere/page.html");

    GiveTokens();
    ClearJournal();
    EXPECT_FALSE(LaunchTovraScreen(nullptr, true, "Banking", ""));
    EXPECT_EQ(CallCount("QuickSetupWindow::LaunchPreROAForm"), 0u);
    EXPECT_THAT(UsageTexts(242), SizeIs(2)) << "no event for a signed-in user";

    The<Installation>().online = false;
    The<TemplateUploads>().storedTokens.clear();
    EXPECT_FALSE(LaunchTovraScreen(nullptr, true, "Banking", ""));
    EXPECT_EQ(CallCount("QuickSetupWindow::LaunchPreROAForm"), 0u);
    EXPECT_THAT(Logged(), Contains("LaunchTovraScreen:: Internet connection is not there"));
}

TEST_F(SignInNudges, OnlyAStandardFailureOfTheFormIsLoggedAndGivesFalse)
{
    OpenWithoutRealm();
    Fail("QuickSetupWindow::LaunchPreROAForm", Fault::Exception);
    EXPECT_FALSE(LaunchTovraScreen(nullptr, true, "Banking", ""));
    EXPECT_THAT(LoggedErrors(), ElementsAre("LoginNudgeHelper::LaunchTovraScreen -Failed to execute: Unable to "
                                            "complete Tovra Sign in.Exception Occurred : injected fault"));

    // Any other failure is the caller's to handle.
    ClearFaults();
    Fail("QuickSetupWindow::LaunchPreROAForm", Fault::Foreign);
    EXPECT_ANY_THROW(LaunchTovraScreen(nullptr, true, "Banking", ""));
    EXPECT_THAT(LoggedErrors(), SizeIs(1));
}

TEST_F(SignInNudges, ThePreSignInScreenTakesItsTextsInTheFormsOrder)
{
    OpenWithoutRealm();
    EXPECT_TRUE(ShowForAuthorizeUser());
    EXPECT_THAT(LastCallTo("QuickSetupWindow::LaunchPreROAForm"),
                ElementsAre("<null>", "", "PPPReports", "0", "true", "false", "true", "false", "", "true"));
    EXPECT_THAT(UsageTexts(242), ElementsAre(kLaunchEvent));
}

TEST_F(SignInNudges, ARealmOrTokensClearTheReminderInsteadOfShowing)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"a core realm", [] { OpenCompanyWithRealms("core-1", "core-1", ""); }},
        {"tokens", [] { GiveTokens(); }},
    };
    for (const Case& signedIn : cases)
    {
        OpenWithoutRealm();
        The<TemplateUploads>().storedTokens.clear();
        SetCompanyPreference("REMINDMETOLOGIN", "04/01/2024");
        SetCompanyPreference("LOGINSKIPCOUNT", "4");
        signedIn.arrange();
        ClearJournal();
        EXPECT_FALSE(ShowForAuthorizeUser()) << signedIn.name;
        EXPECT_EQ(CallCount("QuickSetupWindow::LaunchPreROAForm"), 0u) << signedIn.name;
        EXPECT_EQ(CallCount("MorvIdentityManagerCPPWrapper::GetOauthTokens"), 1u) << signedIn.name;
        EXPECT_EQ(Stored("REMINDMETOLOGIN"), "") << signedIn.name;
        EXPECT_EQ(Stored("LOGINSKIPCOUNT"), "5") << signedIn.name << ": clearing counts as a skip";
    }
    for (const auto& text : Logged())
        EXPECT_THAT(text, Not(HasSubstr("tok-secret")));

    The<Installation>().online = false;
    SetCompanyPreference("REMINDMETOLOGIN", "04/01/2024");
    EXPECT_FALSE(ShowForAuthorizeUser());
    EXPECT_EQ(Stored("REMINDMETOLOGIN"), "04/01/2024") << "offline nothing changes";
    EXPECT_EQ(Stored("LOGINSKIPCOUNT"), "5");
    EXPECT_THAT(Logged(), Contains("ShowPreROAScreen:: Internet connection is not there"));
}

TEST_F(SignInNudges, TheNudgeWindowShowsOnlyWithoutAnyRealmAndStillAnswersFalse)
{
    OpenWithoutRealm();
    EXPECT_FALSE(ShowTheLoginScreenIfValidDate("03/15/2024"));
    EXPECT_THAT(LastCallTo("QuickSetupWindow::LaunchWindowToNudgeUser"), ElementsAre("03/15/2024"));
    EXPECT_THAT(Logged(), Contains("ShowTheLoginScreenIfValidDate:: will show the dialog as the nudge date is: "
                                   "03/15/2024 "));

    OpenCompanyWithRealms("", "", "payments-2");
    SetCompanyPreference("REMINDMETOLOGIN", "03/15/2024");
    ClearJournal();
    EXPECT_FALSE(ShowTheLoginScreenIfValidDate("03/15/2024"));
    EXPECT_EQ(CallCount("QuickSetupWindow::LaunchWindowToNudgeUser"), 0u);
    EXPECT_EQ(Stored("REMINDMETOLOGIN"), "") << "a payments realm is enough";

    OpenWithoutRealm();
    The<Installation>().online = false;
    ClearJournal();
    EXPECT_FALSE(ShowTheLoginScreenIfValidDate("03/15/2024"));
    EXPECT_EQ(CallCount("QuickSetupWindow::LaunchWindowToNudgeUser"), 0u);
    EXPECT_EQ(CallCount("IDBFileMgr::GetRealmId"), 0u) << "offline nothing is read";
}

TEST_F(SignInNudges, TheReminderKeepsTheFirstStartDateAndCountsSkips)
{
    OpenWithoutRealm();
    SetReminder("04/01/2024", "03/15/2024");
    SetReminder("04/08/2024", "04/01/2024");
    EXPECT_EQ(Stored("REMINDMETOLOGIN"), "04/08/2024");
    EXPECT_EQ(Stored("TOVRA_REMINDMESTARTDATE"), "03/15/2024");
    EXPECT_EQ(Stored("LOGINSKIPCOUNT"), "<none>") << "the count is not made here";

    struct Case
    {
        const char* stored;
        const char* raised; // null: the count cannot be raised
    };
    const Case cases[] = {{"4", "5"}, {" -3", "-2"}, {"+12abc", "13"}, {"x4", nullptr}, {"2147483648", nullptr}};
    for (const Case& count : cases)
    {
        SetCompanyPreference("LOGINSKIPCOUNT", count.stored);
        SetCompanyPreference("REMINDMETOLOGIN", "");
        The<Log>().lines.clear();
        SetReminder("05/01/2024", "");
        EXPECT_EQ(Stored("REMINDMETOLOGIN"), "05/01/2024") << count.stored;
        EXPECT_EQ(Stored("LOGINSKIPCOUNT"), count.raised ? count.raised : count.stored) << count.stored;
        EXPECT_EQ(LoggedErrors().size(), count.raised ? 0u : 1u) << count.stored;
    }
    EXPECT_THAT(LoggedErrors(), ElementsAre("LoginNudgeHelper::SetTheReminderDate - Failed to execute."));
}

TEST_F(SignInNudges, NonAdminSkipsAreCountedFromNothing)
{
    OpenWithoutRealm();
    updateTovraSkipCount(Text(""));
    updateTovraSkipCount(nullptr);
    EXPECT_EQ(Stored("TOVRA_NON_ADMIN_SKIP_COUNT"), "<none>");

    updateTovraSkipCount(Text("skip"));
    EXPECT_EQ(Stored("TOVRA_NON_ADMIN_SKIP_COUNT"), "1");
    SetCompanyPreference("TOVRA_NON_ADMIN_SKIP_COUNT", "junk");
    updateTovraSkipCount(Text("skip"));
    EXPECT_EQ(Stored("TOVRA_NON_ADMIN_SKIP_COUNT"), "1");
    updateTovraSkipCount(Text("skip"));
    EXPECT_EQ(Stored("TOVRA_NON_ADMIN_SKIP_COUNT"), "2");
    EXPECT_THAT(Logged(), Contains("updateTovraSkipCount::# total non Admin skip count = 2 "));
}

TEST_F(SignInNudges, ThePayrollNudgeFitsTheFileThenTheUser)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        bool enabled;
        std::vector<std::string> events;
    };
    const std::string fileYes = "MorvDT Payroll Tovra MFA - Nudge Eligible for Single User File";
    const std::string fileNo = "MorvDT Payroll Tovra MFA - Nudge Not Eligible for Single User File";
    const std::string userYes = "MorvDT Payroll Tovra MFA - Nudge Eligible for User Type";
    const std::string userNo = "MorvDT Payroll Tovra MFA - Nudge Not Eligible for User Type";
    const Case cases[] = {
        {"switched off", [] { The<Configuration>().switches.clear(); }, false, {}},
        {"no limits", [] {}, true, {fileYes, userYes}},
        {"one user only, two users",
         [] {
             SetRemoteValue("PAYROLLTOVRAMFA", "SingleUserFileOnly", "1");
             AddUser({.name = "Clerk"});
         },
         false,
         {fileNo}},
        {"owner only, an administrator",
         [] {
             SetRemoteValue("PAYROLLTOVRAMFA", "AdminUserOnly", "1");
             AddUser({.name = "Boss", .admin = true});
             LogIn("Boss");
         },
         false,
         {fileYes, userNo}},
        {"administrators, an administrator",
         [] {
             SetRemoteValue("PAYROLLTOVRAMFA", "AdminUserOnly", "2");
             AddUser({.name = "Boss", .admin = true});
             LogIn("Boss");
         },
         true,
         {fileYes, userYes}},
    };
    for (const Case& nudge : cases)
    {
        The<Users>() = Users();
        The<Configuration>() = Configuration();
        The<Tracking>().events.clear();
        OpenWithoutRealm();
        SetSwitch("PAYROLLTOVRAMFA", "ENABLED");
        nudge.arrange();
        EXPECT_EQ(CheckIfPayrollTovraMFAIsEnabled(), nudge.enabled) << nudge.name;
        EXPECT_EQ(UsageTexts(242), nudge.events) << nudge.name;
    }
    EXPECT_THAT(Logged(), Contains("Payroll Tovra MFA Feature is disabled by DCE"));
    EXPECT_THAT(Logged(), Contains("Payroll Tovra MFA Eligibility Check Failed. Feature is Disabled for this user"));
    EXPECT_THAT(Logged(), Contains("Payroll Tovra MFA Eligibility Check Succeeded. Feature is Enabled for this user"));
}

TEST_F(SignInNudges, AFailedEligibilityTestLeavesTheSwitchesAnswer)
{
    OpenWithoutRealm();
    SetSwitch("PAYROLLTOVRAMFA", "ENABLED");
    Fail("DCE::GetValue2", Fault::Exception);
    EXPECT_TRUE(CheckIfPayrollTovraMFAIsEnabled());
    EXPECT_THAT(LoggedErrors(), ElementsAre("Exception occured in CheckIfPayrollTovraMFAIsEnabled"));
}

TEST_F(SignInNudges, ThePaymentsRealmIsTheFileManagers)
{
    EXPECT_EQ(DoesPaymentRealmExists(), 0) << "no company";
    OpenCompanyWithRealms("core-1", "core-1", "payments-2");
    EXPECT_EQ(DoesPaymentRealmExists(), 1);
    OpenCompanyWithRealms("core-1", "core-1", "");
    EXPECT_EQ(DoesPaymentRealmExists(), 0);

    OpenCompanyWithRealms("core-1", "core-1", "payments-2");
    Fail("IDBFileMgr::GetPaymentsAuthId");
    EXPECT_EQ(DoesPaymentRealmExists(), 0);
    EXPECT_THAT(LoggedErrors(), ElementsAre("DoesPaymentRealmExists: Could not get AuthId from DB"));
    ClearFaults();
    Fail("IDBFileMgr::GetPaymentsAuthId", Fault::Foreign);
    EXPECT_EQ(DoesPaymentRealmExists(), 0);
    EXPECT_EQ(LoggedErrors().back(), "DoesPaymentRealmExists: Exception is DoesPaymentRealmExists.");
}

TEST_F(SignInNudges, TheCreateCompanySwitchAndTheRealmWindow)
{
    EXPECT_FALSE(TovraDuringCreateCompany());
    SetSwitch("CompanyfileCreate", "Enabled");
    EXPECT_TRUE(TovraDuringCreateCompany());
    CloseRealmMgmtWindow();
    EXPECT_EQ(CallCount("QuickSetupWindow::CloseTheRealmWindow"), 1u);
}

void NudgeEverything()
{
    SetReminder("04/01/2024", "03/15/2024");
    updateTovraSkipCount(Text("skip"));
    ShowForAuthorizeUser();
    ShowTheLoginScreenIfValidDate("03/15/2024");
    CheckIfPayrollTovraMFAIsEnabled();
    DoesPaymentRealmExists();
}

FAULT_SWEEP(SignInNudges,
            {.name = "WithoutRealm",
             .arrange =
                 [] {
                     OpenWithoutRealm();
                     SetCompanyPreference("LOGINSKIPCOUNT", "1");
                     SetSwitch("PAYROLLTOVRAMFA", "ENABLED");
                     SetRemoteValue("PAYROLLTOVRAMFA", "AdminUserOnly", "2");
                 },
             .act = NudgeEverything},
            {.name = "WithRealm",
             .arrange = [] { OpenCompanyWithRealms("core-1", "core-1", "payments-2"); },
             .act = NudgeEverything},
            {.name = "LaunchTovraScreen",
             .arrange = OpenWithoutRealm,
             .act = [] { LaunchTovraScreen(nullptr, true, "Banking", ""); },
             .mayThrow = true});

} // namespace
