#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"
#include "tests/identity/SignInPreferences.h"
#include "tests/support/FaultSweep.h"

namespace {

using ReLogin = HostTest;

void ArrangeMasterAdmin()
{
    OpenCompanyWithRealms("core-1", "core-1", "");
    SignIn("iam-7", "auth-7");
    The<Identity>().roles["core-1"] = RealmRole::MasterAdmin;
    SetToday(IsoDate("2024-07-04"));
}

void ExpectNoSecrets()
{
    for (const auto& text : Logged())
        EXPECT_THAT(text, Not(HasSubstr("Bearer")));
    for (const auto& text : UsageTexts(242))
        EXPECT_THAT(text, Not(HasSubstr("Bearer")));
}

TEST_F(ReLogin, TheWindowIsInProgressOnlyWhileItIsOpen)
{
    std::vector<int> seen;
    OnCall("QuickSetupWindow::LaunchReloginROA", [&](const Values&) {
        seen.push_back(TovraIsReLoginInProgress());
        return Values{};
    });
    ShowReLoginROAScreen(nullptr, "Banking");
    EXPECT_THAT(seen, ElementsAre(1));
    EXPECT_EQ(TovraIsReLoginInProgress(), 0);
    EXPECT_THAT(UsageTexts(242), ElementsAre("ShowReLogin:Launching the ReLoginExp, Source=Banking"));

    Fail("QuickSetupWindow::LaunchReloginROA", Fault::Exception);
    ShowReLoginROAScreen(nullptr, "Banking");
    EXPECT_EQ(TovraIsReLoginInProgress(), 0);
    EXPECT_THAT(LoggedErrors(), ElementsAre("TovraReLoginHelper::ShowReLoginROAScreen - Failed to execute."));
}

TEST_F(ReLogin, TheCycleStartsWithTheFirstReminderOrSignIn)
{
    OpenCompany();
    SetReloginRemindMeData(Text("04/01/2024"), Text("03/15/2024"));
    SetReloginRemindMeData(Text("04/08/2024"), Text("04/01/2024"));
    EXPECT_EQ(StoredForUser("TOVRA_RELOGIN_REMINDME_DATE"), "04/08/2024");
    EXPECT_EQ(StoredForUser("TOVRA_RELOGIN_START_DATE"), "03/15/2024");
    SetReloginSignInDate(Text("04/09/2024"));
    EXPECT_EQ(StoredForUser("TOVRA_RELOGINEXP_SIGNIN_DATE"), "04/09/2024");
    EXPECT_EQ(StoredForUser("TOVRA_RELOGIN_START_DATE"), "03/15/2024");

    LogIn("Clerk");
    SetReloginSignInDate(Text("05/02/2024"));
    EXPECT_EQ(StoredForUser("TOVRA_RELOGIN_START_DATE"), "05/02/2024") << "each user has a cycle of their own";
    EXPECT_EQ(StoredForUser("TOVRA_RELOGIN_REMINDME_DATE"), "<none>");

    clearTovraReloginSignInDate();
    EXPECT_EQ(StoredForUser("TOVRA_RELOGINEXP_SIGNIN_DATE"), "");
    ClearJournal();
    clearTovraReloginSignInDate();
    EXPECT_EQ(CallCount("DBPreferences::SetUserDBPreference"), 0u) << "nothing to clear";
    EXPECT_THAT(Logged(), Contains("clearTovraReloginSignInDate: clear ReLogin Exp Signin date "));
}

TEST_F(ReLogin, TheExpiryTimeAndTheOnboardingFlagFallBackQuietly)
{
    The<Identity>().tokenExpiryTime = 3600;
    EXPECT_EQ(GetExpiryTime(), 3600);
    EXPECT_FALSE(GetRADEZEUsedForMoneyMovementOnboarding()) << "no company";
    OpenCompany();
    SetPref("RADEZEUsedForMoneyMovementOnboarding", true);
    EXPECT_TRUE(GetRADEZEUsedForMoneyMovementOnboarding());

    Fail("QuickSetupWindow::GetTokenExpiryTime", Fault::Exception);
    EXPECT_EQ(GetExpiryTime(), 0);
    EXPECT_THAT(LoggedErrors(), ElementsAre("TovraReLoginHelper::GetExpiryTime - Failed to execute."));
}

TEST_F(ReLogin, TheOwnersSignInMovesTheRightDate)
{
    struct Case
    {
        const char* name;
        RealmRole role;
        bool alsoMMA;
        const char* masterAdmin;
        const char* otherUser;
        std::size_t events;
    };
    const Case cases[] = {
        {"the master administrator", RealmRole::MasterAdmin, false, "07/04/2024", "<none>", 1},
        {"twice for the master administrator", RealmRole::MasterAdmin, true, "07/04/2024", "<none>", 2},
        {"an administrator", RealmRole::Admin, false, "<none>", "07/04/2024", 1},
        {"an administrator who was the master", RealmRole::Admin, true, "07/04/2024", "07/04/2024", 2},
    };
    for (const Case& user : cases)
    {
        The<CompanyTexts>() = CompanyTexts();
        The<Tracking>().events.clear();
        ArrangeMasterAdmin();
        The<Identity>().roles["core-1"] = user.role;
        UpdateCFTovraFlag_LastLoggedInDate(user.alsoMMA);
        EXPECT_EQ(Stored("TOVRA_MMA_LASTLOGGEDINDATE"), user.masterAdmin) << user.name;
        EXPECT_EQ(Stored("TOVRA_NON_MMA_LASTLOGGEDINDATE"), user.otherUser) << user.name;
        EXPECT_EQ(UsageTexts(242).size(), user.events) << user.name;
    }
    EXPECT_THAT(UsageTexts(242), ElementsAre("UpdateCFTovraFlag_LastLoggedInDate : Updated TOVRA_MMA_LASTLOGGEDINDATE "
                                             "= 07/04/2024",
                                             "UpdateCFTovraFlag_LastLoggedInDate : Updated "
                                             "TOVRA_NON_MMA_LASTLOGGEDINDATE = 07/04/2024"));
    ExpectNoSecrets();
}

TEST_F(ReLogin, NoDateMovesWithoutTheOwnerValidTokensOrARealm)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"another user", [] { LogIn("Clerk"); }},
        {"signed out", [] { SignOut(); }},
        {"no core realm", [] { OpenCompanyWithRealms("", "", ""); }},
    };
    for (const Case& refusal : cases)
    {
        ArrangeMasterAdmin();
        refusal.arrange();
        The<Tracking>().events.clear();
        UpdateCFTovraFlag_LastLoggedInDate(false);
        EXPECT_EQ(Stored("TOVRA_MMA_LASTLOGGEDINDATE"), "<none>") << refusal.name;
        EXPECT_EQ(Stored("TOVRA_NON_MMA_LASTLOGGEDINDATE"), "<none>") << refusal.name;
        EXPECT_THAT(UsageTexts(242), IsEmpty()) << refusal.name;
        LogIn("Admin");
    }

    // The reclaim is the realm user's, whoever is the company file's user, but it too needs a header and a realm.
    SignOut();
    UpdateCFTovraFlag_RealmReClaimDate();
    OpenCompanyWithRealms("", "", "");
    SignIn("iam-7", "auth-7");
    UpdateCFTovraFlag_RealmReClaimDate();
    EXPECT_EQ(Stored("TOVRA_REALMRECLAIMDATE"), "<none>");
    EXPECT_THAT(UsageTexts(242), IsEmpty());
}

TEST_F(ReLogin, TheReclaimDateIsTheMasterAdministratorsAlone)
{
    ArrangeMasterAdmin();
    The<Identity>().roles["core-1"] = RealmRole::Admin;
    UpdateCFTovraFlag_RealmReClaimDate();
    EXPECT_EQ(Stored("TOVRA_REALMRECLAIMDATE"), "<none>");
    EXPECT_THAT(UsageTexts(242), ElementsAre("UpdateDBWithRealmReClaimDate : IsloggedinUserMMA = false"));

    The<Identity>().roles["core-1"] = RealmRole::MasterAdmin;
    UpdateCFTovraFlag_RealmReClaimDate();
    EXPECT_EQ(Stored("TOVRA_REALMRECLAIMDATE"), "07/04/2024");
    EXPECT_THAT(UsageTexts(242),
                ElementsAre("UpdateDBWithRealmReClaimDate : IsloggedinUserMMA = false",
                            "UpdateDBWithRealmReClaimDate : Updated TOVRA_REALMRECLAIMDATE = 07/04/2024",
                            "UpdateDBWithRealmReClaimDate : IsloggedinUserMMA = true"));

    updateTovra_REALMRECLAIMREMINDMEDATE(Text("08/01/2024"));
    EXPECT_EQ(Stored("TOVRA_REALMRECLAIMREMINDMEDATE"), "08/01/2024");
    EXPECT_EQ(UsageTexts(242).back(),
              "updateTovra_REALMRECLAIMREMINDMEDATE : Updated TOVRA_REALMRECLAIMREMINDMEDATE = 08/01/2024");
    ExpectNoSecrets();
}

TEST_F(ReLogin, ExpiredAuthorityBacksTheDatesUpAndEmptiesThem)
{
    ArrangeMasterAdmin();
    SetCompanyPreference("TOVRA_MMA_LASTLOGGEDINDATE", "06/01/2024");
    SetCompanyPreference("TOVRA_NON_MMA_LASTLOGGEDINDATE", "");
    SetCompanyPreference("TOVRA_NONMMA_LASTLOGGEDINDATE_BACKUP", "01/02/2024");
    ResetMMANonMMAFactIfAuthExpired();
    EXPECT_EQ(Stored("TOVRA_MMA_LASTLOGGEDINDATE"), "06/01/2024") << "the tokens are still valid";

    SignOut();
    ResetMMANonMMAFactIfAuthExpired();
    EXPECT_EQ(Stored("TOVRA_MMA_LASTLOGGEDINDATE_BACKUP"), "06/01/2024");
    EXPECT_EQ(Stored("TOVRA_NONMMA_LASTLOGGEDINDATE_BACKUP"), "01/02/2024") << "an empty date keeps the old backup";
    EXPECT_EQ(Stored("TOVRA_MMA_LASTLOGGEDINDATE"), "");
    EXPECT_EQ(Stored("TOVRA_NON_MMA_LASTLOGGEDINDATE"), "");

    ResetMMANonMMAFactIfAuthExpired();
    EXPECT_EQ(Stored("TOVRA_MMA_LASTLOGGEDINDATE_BACKUP"), "06/01/2024");
}

TEST_F(ReLogin, ClearingTheDatesIsTheOwners)
{
    ArrangeMasterAdmin();
    SetCompanyPreference("TOVRA_MMA_LASTLOGGEDINDATE", "06/01/2024");
    SetCompanyPreference("TOVRA_NON_MMA_LASTLOGGEDINDATE", "06/02/2024");
    SetCompanyPreference("TOVRA_LASTLOGGEDINDATE", "06/03/2024");
    LogIn("Clerk");
    clearTovraLastLoggedInDate();
    EXPECT_EQ(Stored("TOVRA_MMA_LASTLOGGEDINDATE"), "06/01/2024");

    LogIn("Admin");
    clearTovraLastLoggedInDate();
    EXPECT_EQ(Stored("TOVRA_MMA_LASTLOGGEDINDATE_BACKUP"), "06/01/2024");
    EXPECT_EQ(Stored("TOVRA_NONMMA_LASTLOGGEDINDATE_BACKUP"), "<none>");
    for (const char* key : {"TOVRA_MMA_LASTLOGGEDINDATE", "TOVRA_NON_MMA_LASTLOGGEDINDATE", "TOVRA_LASTLOGGEDINDATE"})
        EXPECT_EQ(Stored(key), "") << key;

    SetCompanyPreference("TOVRA_REALMRECLAIMDATE", "06/04/2024");
    UpdateCFFactToEmpty(Text("TOVRA_REALMRECLAIMDATE"));
    EXPECT_EQ(Stored("TOVRA_REALMRECLAIMDATE"), "");
    EXPECT_THAT(Logged(), Contains("UpdateEmptyPrefValue:: for TOVRA_REALMRECLAIMDATE "));
    Fail("PrefsTag::WriteDBPreferences", Fault::Exception);
    UpdateCFFactToEmpty(Text("TOVRA_REALMRECLAIMDATE"));
    EXPECT_THAT(LoggedErrors(), ElementsAre("UpdateEmptyPrefValue: Error while updating  TOVRA_REALMRECLAIMDATE"));
}

TEST_F(ReLogin, TheActiveRealmUserFactIsOneOnlyForTheMasterAdministrator)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        const char* fact;
        const char* text;
    };
    const Case cases[] = {
        {"master administrator", [] {}, "1", "UpdateActiveRealmUserFact : updating Active Realm User Fact to 1"},
        {"administrator", [] { The<Identity>().roles["core-1"] = RealmRole::Admin; }, "0",
         "UpdateActiveRealmUserFact : oauth headers are valid but user is not an MMA and updating Active Realm User "
         "Fact to 0"},
        {"signed out", [] { SignOut(); }, "0",
         "UpdateActiveRealmUserFact : oauth headers are not present or Invalid token and updating Active Realm User "
         "Fact to 0"},
    };
    for (const Case& user : cases)
    {
        The<Tracking>().events.clear();
        ArrangeMasterAdmin();
        user.arrange();
        UpdateActiveRealmUserFact();
        EXPECT_THAT(LastCallTo("QuickSetupWindow::UpdateActiveRealmUserFact"), ElementsAre(user.fact)) << user.name;
        EXPECT_THAT(UsageTexts(242), ElementsAre(user.text)) << user.name;
    }

    OpenCompanyWithRealms("", "", "");
    ClearJournal();
    UpdateActiveRealmUserFact();
    EXPECT_THAT(LastCallTo("QuickSetupWindow::UpdateActiveRealmUserFact"), ElementsAre("0"));
    EXPECT_EQ(CallCount("OAuth2HeaderInterop::GetOAuth2Header"), 0u) << "no realm, no header asked for";
    ExpectNoSecrets();
}

TEST_F(ReLogin, TheReLoginFormAndTheManagedFacts)
{
    EXPECT_TRUE(ShowReLoginPreROAScreen(nullptr, true, false, true, false, "Reclaim"));
    EXPECT_THAT(LastCallTo("QuickSetupWindow::LaunchReLoginPreROAForm"),
                ElementsAre("<null>", "true", "false", "true", "false", "Reclaim"));
    EXPECT_THAT(UsageTexts(242), ElementsAre("ShowReLoginPreROAScreen : Launching the Preroa screen for realm exists "
                                             "case"));
    The<Installation>().online = false;
    EXPECT_FALSE(ShowReLoginPreROAScreen(nullptr, true, false, true, false, "Reclaim"));
    EXPECT_EQ(CallCount("QuickSetupWindow::LaunchReLoginPreROAForm"), 1u);

    SendEmailReminder("to the master administrator");
    UpdateHydratedNonHydratedUserFlowFact("hydrated");
    EXPECT_THAT(LastCallTo("QuickSetupWindow::SendEmailRemindertoMMA"), ElementsAre("to the master administrator"));
    EXPECT_THAT(LastCallTo("QuickSetupWindow::UpdateHydratedNonHydratedUserFlowFact"), ElementsAre("hydrated"));
}

TEST_F(ReLogin, ADateExpiresAfterItsDays)
{
    SetToday(IsoDate("2024-07-04"));
    EXPECT_FALSE(CheckForExpiry("06/04/2024", 30));
    EXPECT_TRUE(CheckForExpiry("06/03/2024", 30));
    EXPECT_TRUE(CheckForExpiry("", 30));
    EXPECT_THAT(Logged(), Contains("CheckForExpiry : Date is valid Date:06/04/2024"));
    EXPECT_THAT(Logged(), Contains("CheckForExpiry : DateExpired Date:06/03/2024"));

    Fail("QuickSetupWindow::checkForExpiry", Fault::Exception);
    EXPECT_FALSE(CheckForExpiry("06/03/2024", 30));
    EXPECT_THAT(LoggedErrors(), ElementsAre("ReLoginPreRoaHelper :: CheckForExpiry - Failed to execute."));
}

void SignInAgain()
{
    SetReloginRemindMeData(Text("04/01/2024"), Text("03/15/2024"));
    SetReloginSignInDate(Text("04/09/2024"));
    clearTovraReloginSignInDate();
    ShowReLoginROAScreen(nullptr, "Banking");
    GetExpiryTime();
    GetRADEZEUsedForMoneyMovementOnboarding();
    UpdateCFTovraFlag_LastLoggedInDate(true);
    UpdateCFTovraFlag_RealmReClaimDate();
    UpdateActiveRealmUserFact();
    CheckForExpiry("06/03/2024", 30);
    ShowReLoginPreROAScreen(nullptr, true, false, true, false, "Reclaim");
    updateTovra_REALMRECLAIMREMINDMEDATE(Text("08/01/2024"));
    clearTovraLastLoggedInDate();
    SignOut();
    ResetMMANonMMAFactIfAuthExpired();
}

FAULT_SWEEP(ReLogin, {.name = "SignInAgain", .arrange = ArrangeMasterAdmin, .act = SignInAgain});

} // namespace
