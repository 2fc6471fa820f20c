/*
 * Tests the helper beneath the lending dispatch: where page addresses come from, which command and
 * entries each launch runs, what is logged and tracked, and how the visited preference is read and
 * written. A caller first asks for an address and then passes it to a launch with a realm type
 * and, for the app shell pages, a sign-in type. The launch runs a host command and reports the
 * page as shown only if that command succeeded. Realm ids come from the company file, so the
 * fixture opens one holding both a core and a payments realm.
 */
#include "src/payroll/FundingMgrHelper.h"
#include "standin/control/Company.h"
#include "tests/payroll/lending/Lending.h"
#include "tests/support/FaultSweep.h"

namespace {

using namespace lending;
using Helper = CFundingHelper;
using Data = CFundingHelper::CMorvDTData;
using Entries = std::vector<std::pair<std::string, std::string>>;

class LendingPages : public HostTest
{
protected:
    LendingPages() { OpenCompanyWithRealms("file-1", "core-2", "payments-3"); }
};

TEST_F(LendingPages, EachCloudEnvironmentHasItsOwnAddressesAndTheBuiltInOnesFillTheGaps)
{
    // One status address lies outside any environment and one under QA, and the PPP address exists
    // under QA alone, so each row below can tell the configured source from the built-in one.
    SetRemoteValue("MorvCapital", "MorvCapitalURL", "https://plain/status");
    SetRemoteValue("MorvCapital", "QA", "MorvCapitalURL", "https://qa/status");
    SetRemoteValue("MorvCapital", "QA", "MorvCapitalPPPURL", "https://qa/ppp");
    SetRemoteValue("MorvCapital", "MorvMarketPlaceURL", "https://plain/market");
    // With no environment named the plain setting is used, and QA uses its own. PROD has nothing
    // configured and gets the built-in address, not the plain one: a named environment never falls
    // back to the plain settings.
    const struct
    {
        const char* environment;
        const char* status;
        const char* ppp;
        const char* forgiveness;
        const char* signedOut;
    } cases[] = {
        {"", "https://plain/status", kPPPPage, kForgivenessPage, kSignedOutPage},
        {"QA", "https://qa/status", "https://qa/ppp", kForgivenessPage, kSignedOutPage},
        {"PROD", kStatusPage, kPPPPage, kForgivenessPage, kSignedOutPage},
    };
    for (const auto& each : cases)
    {
        The<Installation>().appShellCloudEnvironment = each.environment;
        EXPECT_EQ(Helper::GetMorvCapitalURL(), each.status) << each.environment;
        EXPECT_EQ(Helper::GetMorvCapitalPPPURL(), each.ppp) << each.environment;
        EXPECT_EQ(Helper::GetMorvCapitalPPPForgivenessURL(), each.forgiveness) << each.environment;
        EXPECT_EQ(Helper::GetMorvCapitalUnauthenticatedURL(), each.signedOut) << each.environment;
        EXPECT_EQ(Helper::GetMorvMarketPlaceURL(), "https://plain/market") << "never by environment";
    }
    // An empty configured value counts the same as none, so the built-in address returns.
    SetRemoteValue("MorvCapital", "MorvMarketPlaceURL", "");
    EXPECT_EQ(Helper::GetMorvMarketPlaceURL(), kMarketPlace);
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(LendingPages, AnAddressThatCannotBeReadIsEmptyAfterTwoErrorLines)
{
    // An exception while reading is not the same as a value that is not there: the result is empty
    // and not the built-in page, so a caller has to expect an empty address.
    Fail("DCE::GetValue3", Fault::Exception);
    EXPECT_EQ(Helper::GetMorvCapitalUnauthenticatedURL(), "");
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("No Realm Available for MorvCapital",
                            "type=GetMorvCapitalURL source=DTAppShell realmId=NA errorMsg=Error getting Morvane "
                            "CapitalURL"));
}

TEST_F(LendingPages, EachLaunchRunsItsCommandWithItsEntries)
{
    // The entries are compared as a list, so their order matters as well as their values. The "3"
    // is the sign-in type that the launches below pass in.
    const Entries appShell = {{"url", "https://page"},      {"UseCEF", "1"},   {"isWPFModal", "0"}, {"authType", "3"},
                              {"title", "Morvane Capital"}, {"width", "1000"}, {"height", "800"}};
    // Copies the shared entries and appends the plug-in pair at the end, which is where the newer
    // shell's command is expected to carry it.
    const auto withPlugin = [&](const char* plugin, const char* context) {
        Entries entries = appShell;
        entries.insert(entries.end(), {{"pluginid", plugin}, {"plugincontext", context}});
        return entries;
    };
    const Entries browser = {{"url", "https://page"}, {"showToolbar", "n"}, {"HideURL", "y"}, {"unique", "y"}};
    // Takes its first list by value, so the shared browser entries stay as they are for the next
    // row.
    const auto plus = [](Entries entries, const Entries& more) {
        entries.insert(entries.end(), more.begin(), more.end());
        return entries;
    };
    const Util::TString url = "https://page";
    // The PPP kind is compared with regard to case: "ppp_forgiveness" gets its own plug-in
    // context, while "PPP_Forgiveness" gets the general one. On the older shell no plug-in entries
    // are sent, so the kind leaves no trace there.
    const struct
    {
        const char* name;
        bool appShellV2;
        std::function<LONG()> launch;
        const char* command;
        Entries entries;
    } cases[] = {
        {"direct lending", true, [&] { return Helper::LaunchMorvaneCapitalDirectLending(3, Data::CoreRealm, url); },
         "morvw:launch_appshell_plugin", withPlugin("MorvCapital", "LaunchMorvCapital")},
        {"direct lending, older shell", false,
         [&] { return Helper::LaunchMorvaneCapitalDirectLending(3, Data::CoreRealm, url); },
         "morvw:Launch_dt_app_shell", appShell},
        {"forgiveness", true,
         [&] { return Helper::LaunchMorvaneCapitalPPP(3, Data::CoreRealm, url, "ppp_forgiveness"); },
         "morvw:launch_appshell_plugin", withPlugin("MorvCapitalPPP", "LaunchMorvCapitalPPPForgiveness")},
        {"other PPP kind", true,
         [&] { return Helper::LaunchMorvaneCapitalPPP(3, Data::CoreRealm, url, "PPP_Forgiveness"); },
         "morvw:launch_appshell_plugin", withPlugin("MorvCapitalPPP", "LaunchMorvCapital")},
        {"forgiveness, older shell", false,
         [&] { return Helper::LaunchMorvaneCapitalPPP(3, Data::CoreRealm, url, "ppp_forgiveness"); },
         "morvw:Launch_dt_app_shell", appShell},
        {"learn more", true, [&] { return Helper::LaunchMorvaneCapitalLearnMorepage(Data::NoRealm, url); },
         "morvw:morvbrowser", plus(browser, {{"Width", "230"}, {"Height", "320"}, {"center", "y"}})},
        {"market place", true, [&] { return Helper::LaunchMorvaneCapitalMarketPlace(Data::NoRealm, url); },
         "morvw:browser", plus(browser, {{"browserSize", "fullClient"}})},
    };
    for (const auto& each : cases)
    {
        // Has to come before the launch, which reads the switch at that moment to choose between
        // the two app shell commands. The two browser pages do not depend on it.
        SetLendingSwitch("isMorvCapitalOnAppshellV2", each.appShellV2);
        EXPECT_EQ(each.launch(), 0) << each.name;
        EXPECT_EQ(LastLaunch().name, each.command) << each.name;
        EXPECT_EQ(LastLaunch().arguments, each.entries) << each.name;
    }
}

TEST_F(LendingPages, APageThatOpenedIsLoggedAndTrackedWithItsRealm)
{
    // Without a realm the event has an empty type and the id "NA". The other two launches look up
    // the id that belongs to their realm type.
    EXPECT_EQ(Helper::LaunchMorvaneCapitalLearnMorepage(Data::NoRealm, "https://page"), 0);
    EXPECT_EQ(Helper::LaunchMorvaneCapitalDirectLending(1, Data::CoreRealm, "https://page"), 0);
    EXPECT_EQ(Helper::LaunchMorvaneCapitalMarketPlace(Data::PaymentsRealm, "https://page"), 0);
    EXPECT_THAT(UsageTexts(kLendingEvent),
                ElementsAre("LaunchMorvaneCapitalLearnMorepage:MORVCAPITAL_LEARNMORE_SHOWN realmType= realmId=NA",
                            "LaunchMorvaneCapitalDirectLending:MORVCAPITAL_DIRECT_LENDING_SHOWN realmType=CORE "
                            "realmId=core-2",
                            "LaunchMorvaneCapitalMarketPlace:MORVCAPITAL_MARKETPLACE_SHOWN realmType=PAYMENT "
                            "realmId=payments-3"));
    EXPECT_THAT(Logged(Util::kLogInformation),
                Contains("LaunchMorvaneCapitalLearnMorepage:MORVCAPITAL_LEARNMORE_SHOWN"));

    // A realm type was asked for but the file has no such realm: the event keeps the type CORE
    // with an empty id, which differs from the "NA" used for no realm at all. The page still
    // opens.
    OpenCompanyWithRealms("file-1", "", "");
    EXPECT_EQ(Helper::LaunchMorvaneCapitalDirectLending(1, Data::CoreRealm, "https://page"), 0);
    EXPECT_EQ(UsageTexts(kLendingEvent).back(),
              "LaunchMorvaneCapitalDirectLending:MORVCAPITAL_DIRECT_LENDING_SHOWN realmType=CORE realmId=")
        << "without a core realm";
}

TEST_F(LendingPages, AFailedCommandIsReturnedSilentlyAndAThrowingOneGivesEFail)
{
    // A command that returns a code of its own has that code passed on unchanged, here -7, with no
    // log line and no event. The page must not be tracked as shown.
    OnCommand("morvw:browser", [](const CArguments&) -> LONG { return -7; });
    // Drops the lines logged while the test was being set up, so the empty log below speaks for
    // the launch alone.
    ClearLog();
    EXPECT_EQ(Helper::LaunchMorvaneCapitalMarketPlace(Data::CoreRealm, "https://page"), -7);
    EXPECT_THAT(Logged(), IsEmpty());
    EXPECT_THAT(UsageTexts(kLendingEvent), IsEmpty());

    // An exception from the command does not escape. It becomes E_FAIL and one error line that
    // names the realm looked up for it.
    Fail("ExecuteCommand", Fault::Exception);
    EXPECT_EQ(Helper::LaunchMorvaneCapitalLearnMorepage(Data::CoreRealm, "https://page"), E_FAIL);
    EXPECT_THAT(LoggedErrors(), ElementsAre("type=LaunchMorvaneCapitalLearnMorepage source=DTAppShell realmId=core-2 "
                                            "errorMsg=Error showing morv captial Learn More Page"));
}

TEST_F(LendingPages, TheEventNamesTheGivenRealmOrLooksItUpAndCarriesTheAccessPointOnlyWithItsTrackingCode)
{
    // A given id is used as it stands and the type is then left empty, even though PaymentsRealm
    // was passed. With no id, the type decides which realm is looked up. Source and tracking code
    // appear only as a pair: either one alone is left out.
    const struct
    {
        Data::OfferingRealmType type;
        const char* realmId;
        const char* src;
        const char* track;
        const char* payload;
    } cases[] = {
        {Data::PaymentsRealm, "given-9", "", "", "e realmType= realmId=given-9"},
        {Data::PaymentsRealm, "", "", "", "e realmType=PAYMENT realmId=payments-3"},
        {Data::CoreRealm, "", "banner", "t-1", "e Src=banner track=t-1 realmType=CORE realmId=core-2"},
        {Data::CoreRealm, "", "banner", "", "e realmType=CORE realmId=core-2"},
        {Data::NoRealm, "", "", "t-1", "e realmType= realmId=NA"},
    };
    for (const auto& each : cases)
    {
        // The lookups are counted for each case separately, so the calls of the case before have
        // to be cleared.
        ClearJournal();
        Helper::TrackEventForFundedRealm(each.type, each.realmId, "e", each.src, each.track);
        EXPECT_EQ(UsageTexts(kLendingEvent).back(), each.payload);
        // No lookup is due when an id was given or when there is no realm, and exactly one
        // otherwise. The sum covers both realm kinds, so looking up the wrong kind in addition
        // would show as 2.
        EXPECT_EQ(CallCount("IDBFileMgr::GetPaymentsAuthId") + CallCount("IDBFileMgr::GetStoredValue"),
                  *each.realmId || each.type == Data::NoRealm ? 0u : 1u)
            << each.payload;
    }
    // With no tracker the call must simply do nothing. The total stays at one event for each case,
    // since clearing the journal does not remove events.
    The<Tracking>().hasTracker = false;
    Helper::TrackEventForFundedRealm(Data::NoRealm, "", "e", "", "");
    EXPECT_EQ(UsageTexts(kLendingEvent).size(), std::size(cases));
}

TEST_F(LendingPages, OnlyAOneInThePreferenceMeansVisited)
{
    EXPECT_FALSE(Data::ReadPrefMorvCapitalVisited()) << "never written";
    // The text is compared exactly, so even "true" counts as not visited.
    for (const auto& [text, visited] : {std::pair{"1", true}, {"true", false}, {"0", false}, {"", false}})
    {
        SetCompanyPreference("MORVCAPITALDL", text);
        EXPECT_EQ(Data::ReadPrefMorvCapitalVisited(), visited) << text;
    }
    // Writing false stores "0" and does not remove the preference, so it can be told from one that
    // was never written.
    EXPECT_TRUE(Data::WritePrefMorvCapitalVisited(false).Succeeded());
    EXPECT_EQ(Visited(), "0");
    EXPECT_TRUE(Data::WritePrefMorvCapitalVisited(true).Succeeded());
    EXPECT_EQ(Visited(), "1");
}

TEST_F(LendingPages, WithoutACompanyThePreferenceIsNotVisitedAndCannotBeWritten)
{
    // The preference lives in the company file. With none open, reading falls back to not visited
    // and writing reports failure through its result, and neither logs an error.
    CloseCompany();
    EXPECT_FALSE(Data::ReadPrefMorvCapitalVisited());
    EXPECT_TRUE(Data::WritePrefMorvCapitalVisited(true).Failed());
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

// Gives the sweep the same company as the fixture, as a plain function.
void OpenCompanyWithCoreRealm()
{
    OpenCompanyWithRealms("file-1", "core-2", "payments-3");
}

FAULT_SWEEP(LendingPages,
            {.name = "LaunchDirectLending",
             .arrange = OpenCompanyWithCoreRealm,
             .act = [] { Helper::LaunchMorvaneCapitalDirectLending(1, Data::CoreRealm, Helper::GetMorvCapitalURL()); }},
            {.name = "MarkVisited", .arrange = OpenCompanyWithCoreRealm, .act = [] {
                 // Reads before writing, as the dispatch does, so that the sweep passes through
                 // both preference calls in one scenario.
                 if (!Data::ReadPrefMorvCapitalVisited())
                     Data::WritePrefMorvCapitalVisited(true);
             }});

} // namespace
