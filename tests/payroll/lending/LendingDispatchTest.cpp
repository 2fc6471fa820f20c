/*
 * Follows a funding request from the entry point to the page that opens, and checks how the user,
 * the realm, the switches and the file's visited mark steer it. An empty loan type takes the
 * general lending route, which can fall back to a market place page, while the PPP types take a
 * route without that fallback. The fixture gives a state in which everything is allowed, and each
 * test takes something away. Results are read from the launched commands, the usage events, the
 * log and the stored mark, which a first successful visit writes and later requests read.
 */
#include "standin/control/Company.h"
#include "standin/control/Payments.h"
#include "standin/control/Users.h"
#include "tessara/payroll.h"
#include "tests/payroll/lending/Lending.h"
#include "tests/support/FaultSweep.h"

namespace {

using namespace lending;

// A company file with a core realm whose owner is signed in. Every lending switch is on unless a test says otherwise.
class LendingDispatch : public HostTest
{
protected:
    LendingDispatch()
    {
        OpenCompanyWithRealms("file-1", "core-2", "payments-3");
        SignIn("user-4", "auth-4");
    }

    // The fixed source and tracking code reappear in the expected addresses and events as "banner"
    // and "t-1".
    static LONG Dispatch(const char* loanType = "") { return launchFundingSupport("banner", "t-1", loanType); }

    // Empties the sign-in header alone. The realms stay on the file, so a dispatch still knows
    // which realm to name.
    static void Expire() { The<Identity>().oauthHeader.clear(); }

    static std::vector<std::string> Launched()
    {
        std::vector<std::string> names;
        for (const RanCommand& command : CommandsRun())
            names.push_back(command.name + " " + command.Argument("url"));
        return names;
    }
};

TEST_F(LendingDispatch, AnOutsideAccountantGetsNoPage)
{
    // The refusal comes before any realm is reported: the file has a core realm, yet the log and
    // the events say "NA". The click is tracked first and the refusal after it, on both routes.
    CurrentUser().accountant = true;
    EXPECT_EQ(Dispatch(), E_FAIL);
    EXPECT_EQ(Dispatch("ppp"), E_FAIL);
    EXPECT_THAT(CommandsRun(), IsEmpty());
    EXPECT_THAT(LoggedErrors(), Contains("type=MorvaneCapital source=DTAppShell realmId=NA "
                                         "errorMsg=Enterprise Accountant is not allowed to use MorvCapital"));
    EXPECT_THAT(UsageTexts(kLendingEvent),
                ElementsAre("User clicked Get Started Src=banner track=t-1 realmType= realmId=NA",
                            "External Accountant is not allowed to use MorvCapital Src=banner track=t-1 realmType= "
                            "realmId=NA",
                            "MorvCapitalPPP: User clicked Get Started for PPP Src=banner track=t-1 realmType= "
                            "realmId=NA",
                            "External Accountant is not allowed to use MorvCapital PPP Src=banner track=t-1 "
                            "realmType= realmId=NA"));
}

TEST_F(LendingDispatch, TheFirstStatusPageMarksTheFileAndLaterOnesDoNotWriteAgain)
{
    EXPECT_EQ(Dispatch(), 0);
    const RanCommand& launch = LastLaunch();
    EXPECT_EQ(launch.name, "morvw:launch_appshell_plugin");
    // The status address carries the market place address as its "failed" value, with the tracking
    // code and source following that inner address.
    EXPECT_EQ(launch.Argument("url"), std::string(kStatusPage) + "?failed=" + kMarketPlace + "?track=t-1&src=banner");
    EXPECT_EQ(launch.Argument("authType"), "1");
    EXPECT_EQ(launch.Argument("pluginid"), "MorvCapital");
    EXPECT_EQ(Visited(), "1");
    EXPECT_THAT(UsageTexts(kLendingEvent),
                Contains("MorvaneCapital:MORVCAPITALDL set to true Src=banner track=t-1 realmType= realmId=core-2"));

    // Leaves only the second dispatch in the call record, so the zero writes checked below cannot
    // be confused with the first one's write.
    ClearJournal();
    // Without the mark this switch decides whether the core realm counts. With the mark already
    // set to 1 the dispatch succeeds all the same and does not write it again.
    SetLendingSwitch("isMorvCapitalEnabledForCore", false);
    EXPECT_EQ(Dispatch(), 0) << "the mark finds the core realm without its switch";
    EXPECT_EQ(CallCount("PrefsTag::WriteDBPreferences"), 0u);
    EXPECT_EQ(LastLaunch().name, "morvw:launch_appshell_plugin");
}

TEST_F(LendingDispatch, ASignedOutUserGetsTheSignedOutPageForTheRealm)
{
    Expire();
    EXPECT_EQ(Dispatch(), 0);
    // An expired sign-in still succeeds, but with the signed-out page. The realm and the user's
    // rights then travel in the address: the owner is an administrator with accounting permission.
    EXPECT_EQ(LastLaunch().Argument("url"), std::string(kSignedOutPage) +
                                                "?realmid=core-2&realmtype=core&src=banner&track=t-1&isAdmin=true"
                                                "&hasAccountingPermission=yes");
    EXPECT_EQ(LastLaunch().Argument("authType"), "3");

    // A merchant-services account makes it the payments realm, on the older app shell too.
    The<PaymentsSignIn>().merchantAccount = true;
    SetLendingSwitch("isMorvCapitalOnAppshellV2", false);
    // Each of these two lines turns one flag of the address: the clerk gives isAdmin=false and the
    // denied feature gives hasAccountingPermission=no.
    LogIn("Clerk");
    DenyFeature(ProgramFeature::Accounting);
    EXPECT_EQ(Dispatch(), 0);
    EXPECT_EQ(LastLaunch().name, "morvw:Launch_dt_app_shell");
    EXPECT_EQ(LastLaunch().Argument("url"), std::string(kSignedOutPage) +
                                                "?realmid=payments-3&realmtype=payments&src=banner&track=t-1"
                                                "&isAdmin=false&hasAccountingPermission=no");
    EXPECT_EQ(LastLaunch().Argument("authType"), "3");
    EXPECT_THAT(UsageTexts(kLendingEvent),
                Contains("MorvCapital: MORVCAPITAL_UNAUTHENTICATEDPAGE_SHOWN Src=banner track=t-1 realmType= "
                         "realmId=payments-3"));
    EXPECT_EQ(Visited(), "<none>") << "the signed-out page does not mark the file";
}

TEST_F(LendingDispatch, WithTheMasterSwitchOffTheMarketPlaceOpensUnlessThePagesWereShownBefore)
{
    SetLendingSwitch("isEnabled", false);
    // A null loan type is accepted and takes the general route. Both texts are encoded in the
    // address, "t#1" as "t%231" and "a&b=c" as "a%26b%3Dc", so they cannot break up its query.
    EXPECT_EQ(launchFundingSupport("a&b=c", "t#1", nullptr), 0);
    EXPECT_EQ(LastLaunch().name, "morvw:browser");
    EXPECT_EQ(LastLaunch().Argument("url"), std::string(kMarketPlace) + "?track=t%231&src=a%26b%3Dc");
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("MorvaneCapital is not enabled in DCE. MorvaneCapital:Launch Morv Captial Market Place."));

    // With the mark in place the status page opens even though the master switch is still off.
    SetCompanyPreference("MORVCAPITALDL", "1");
    EXPECT_EQ(Dispatch(), 0);
    EXPECT_EQ(LastLaunch().name, "morvw:Launch_dt_app_shell") << "the newer app shell is under the master switch";
    EXPECT_THAT(LastLaunch().Argument("url"), StartsWith(std::string(kStatusPage) + "?failed="));
}

TEST_F(LendingDispatch, WithoutARealmTheOwnerGetsTheShellsRealmCreationAndOthersTheLearnMorePage)
{
    OpenCompanyWithRealms("file-1", "", "");
    // Realm creation is left to the plug-in, which opens the bare status address without a
    // "failed" part. The result is E_FAIL all the same, so a caller cannot read it as "nothing
    // opened".
    EXPECT_EQ(Dispatch(), E_FAIL) << "although the plug-in opened";
    EXPECT_THAT(Launched(), ElementsAre(std::string("morvw:launch_appshell_plugin ") + kStatusPage));
    EXPECT_EQ(LastLaunch().Argument("pluginid"), "MorvCapital");
    EXPECT_EQ(LastLaunch().Argument("plugincontext"), "LaunchMorvCapital");

    // The same owner and file, but the older shell does not end in failure here: the market place
    // opens and the result is 0.
    SetLendingSwitch("isMorvCapitalOnAppshellV2", false);
    EXPECT_EQ(Dispatch(), 0);
    EXPECT_EQ(LastLaunch().name, "morvw:browser") << "the older shell falls back to the market place";
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("MorvaneCapital:Launch Morv Captial Market Place. Realm "
                                                        "Criteria is not matching or internal error occured"));

    // A user who is not the owner gets the small learn-more window instead. None of the three
    // dispatches in this test marks the file as visited.
    LogIn("Clerk");
    EXPECT_EQ(Dispatch(), 0);
    EXPECT_EQ(LastLaunch().name, "morvw:morvbrowser");
    EXPECT_EQ(LastLaunch().Argument("url"), kLearnMore);
    EXPECT_EQ(LastLaunch().Argument("Width"), "230");
    EXPECT_EQ(Visited(), "<none>");
}

TEST_F(LendingDispatch, ARealmWithoutAShellSignInIsTreatedAsNoRealmButStillOpensItsPage)
{
    SetLendingSwitch("isMorvCapitalOnAppshellV2", false);
    // The lookup of the sign-in type answers 0. The dispatch then logs that there is no realm on
    // file, but still opens the page, passing that 0 on as the authType.
    Script("NativeShellWindow::GetAuthTypeForTovra", 0);
    EXPECT_EQ(Dispatch(), 0);
    EXPECT_EQ(LastLaunch().name, "morvw:Launch_dt_app_shell");
    EXPECT_EQ(LastLaunch().Argument("authType"), "0");
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("MorvaneCapital: No Realm on File. Performing Realm Creation before starting Morv Capital "
                         "Direct Lending."));
}

TEST_F(LendingDispatch, AMarkThatCannotBeWrittenSendsTheUserToTheMarketPlace)
{
    // The mark is written before the status page opens. When the write fails, the market place is
    // the only page launched, and the result is still 0.
    Fail("PrefsTag::WriteDBPreferences");
    EXPECT_EQ(Dispatch(), 0);
    EXPECT_THAT(Launched(), ElementsAre(std::string("morvw:browser ") + kMarketPlace + "?track=t-1&src=banner"));
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvaneCapital:MORVCAPITALDL Failed to set value"));
}

TEST_F(LendingDispatch, APPPUserWhoseSignInExpiredGoesThroughThePPPScreen)
{
    Expire();
    OnCall("ManagedCommonHelper::LaunchPPPForm", [](const Values&) -> Values {
        SignIn("user-4", "auth-4");
        return {true};
    });
    EXPECT_EQ(Dispatch("ppp_forgiveness"), 0);
    EXPECT_THAT(LastCallTo("ManagedCommonHelper::LaunchPPPForm"),
                ElementsAre(testing::_, "", "true", "true", "ppp_forgiveness"));
    EXPECT_THAT(Launched(), ElementsAre(std::string("morvw:launch_appshell_plugin ") + kForgivenessPage));
    EXPECT_EQ(LastLaunch().Argument("plugincontext"), "LaunchMorvCapitalPPPForgiveness");
    EXPECT_THAT(UsageTexts(kLendingEvent),
                Contains("MorvCapitalPPP: MORVCAPITAL_PPP_HOMEPAGE_SHOWN on Sign In Src=banner track=t-1 "
                         "realmType= realmId=core-2"));

    ClearJournal();
    Expire();
    // This time the screen reports that it was closed, and nobody is signed in. The dispatch ends
    // with E_FAIL and tracks the closing.
    OnCall("ManagedCommonHelper::LaunchPPPForm", [](const Values&) -> Values { return {false}; });
    EXPECT_EQ(Dispatch("ppp_forgiveness"), E_FAIL);
    // The one command is the forgiveness page from the first dispatch: clearing the journal does
    // not empty the list of commands.
    EXPECT_THAT(CommandsRun(), SizeIs(1u)) << "nothing more opened";
    EXPECT_THAT(UsageTexts(kLendingEvent), Contains(HasSubstr("MorvCapitalPPP: User closed PPP preSign in Window")));

    // A failure that the screen does not report ends the dispatch, which logs it against the realm.
    ClearJournal();
    Fail("ManagedCommonHelper::LaunchPPPForm", Fault::Foreign);
    EXPECT_EQ(Dispatch("ppp"), E_FAIL);
    EXPECT_THAT(LoggedErrors(), ElementsAre("type=MorvCapitalPPP source=DTAppShell realmId=core-2 "
                                            "errorMsg=Error showing morv captial financing"));
}

TEST_F(LendingDispatch, ThePPPDispatchOpensThePageOfItsKindAndHasNoMarketPlace)
{
    EXPECT_EQ(Dispatch("ppp"), 0);
    EXPECT_THAT(Launched(), ElementsAre(std::string("morvw:launch_appshell_plugin ") + kPPPPage));
    EXPECT_EQ(LastLaunch().Argument("plugincontext"), "LaunchMorvCapital");
    EXPECT_EQ(Visited(), "1");

    // The first dispatch set the mark to 1. It is put back because a mark can make up for a switch
    // that is off, as it does on the general route, and this step is about the switch alone.
    SetCompanyPreference("MORVCAPITALDL", "0");
    SetLendingSwitch("isMorvCapitalPPPEnabled", false);
    EXPECT_EQ(Dispatch("ppp"), E_FAIL);
    // Now the switch is on but the file has no realm and the older shell is in use. Where the
    // general route would open the market place, this one logs a failed login and returns E_FAIL.
    OpenCompanyWithRealms("file-1", "", "");
    SetLendingSwitch("isMorvCapitalPPPEnabled", true);
    SetLendingSwitch("isMorvCapitalOnAppshellV2", false);
    EXPECT_EQ(Dispatch("ppp"), E_FAIL);
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("MorvCapitalPPP: Login Failed during Realm Creation."));
    // Still the single page of the first dispatch, so neither failure opened anything.
    EXPECT_THAT(CommandsRun(), SizeIs(1u));
}

TEST_F(LendingDispatch, TheExploreBannerIsSizedByTheConfiguration)
{
    // The width is left out on purpose and arrives as 0, while the configured height and address
    // arrive as given.
    SetRemoteValue("MorvCapital", "Banner", "FormHeight", "600");
    SetRemoteValue("MorvCapital", "Banner", "ExploreURL", "https://explore");
    LaunchMorvCapExplore(nullptr);
    EXPECT_THAT(LastCallTo("ManagedCommonHelper::LaunchMorvCapExplore"),
                ElementsAre(testing::_, "600", "0", "https://explore"));

    // The fault strikes after the height has been read, so 600 is kept and the address stays
    // empty. The banner is launched anyway, after one error line.
    Fail("DCE::GetValue3", Fault::Exception, 1);
    LaunchMorvCapExplore(nullptr);
    EXPECT_THAT(LastCallTo("ManagedCommonHelper::LaunchMorvCapExplore"), ElementsAre(testing::_, "600", "0", ""));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("Exception in reading DCE values for Form Height, Width & URL for Morv Capital Banner"));
}

// Repeats the fixture's state as a plain function for the sweep scenarios that need a signed-in
// owner with a realm.
void OwnerWithCoreRealm()
{
    OpenCompanyWithRealms("file-1", "core-2", "payments-3");
    SignIn("user-4", "auth-4");
}

// The scenarios cover the different ends of the dispatch: the status page, the PPP page, realm
// creation, the learn-more page and the market place. Each arranges its own company, so none
// depends on the state another leaves behind.
FAULT_SWEEP(LendingDispatch,
            {.name = "StatusPage", .arrange = OwnerWithCoreRealm, .act = [] { launchFundingSupport("b", "t", ""); }},
            {.name = "PPPPage", .arrange = OwnerWithCoreRealm, .act = [] { launchFundingSupport("b", "t", "ppp"); }},
            {.name = "NoRealm",
             .arrange = [] { OpenCompanyWithRealms("file-1", "", ""); },
             .act = [] { launchFundingSupport("b", "t", ""); }},
            {.name = "LearnMorePage",
             .arrange =
                 [] {
                     OpenCompanyWithRealms("file-1", "", "");
                     // The clerk is what separates this scenario from the one before: the same
                     // file without realms leads an owner to realm creation.
                     LogIn("Clerk");
                 },
             .act = [] { launchFundingSupport("b", "t", ""); }},
            {.name = "MarketPlace",
             .arrange =
                 [] {
                     OwnerWithCoreRealm();
                     // Turned off on a file that has not been marked, where the switch still
                     // decides, so the dispatch ends at the market place.
                     SetLendingSwitch("isMorvCapitalEnabledForCore", false);
                 },
             .act = [] { launchFundingSupport("b", "t", ""); }});

} // namespace
