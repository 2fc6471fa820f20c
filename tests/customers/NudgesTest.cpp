#include "standin/control/Nudges.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Forms.h"
#include "standin/control/Log.h"
#include "tessara/customers.h"
#include "tests/support/FaultSweep.h"

namespace {

class NudgeBridge : public HostTest
{
protected:
    NudgeBridge() { OpenCompany(); }

    Nudges& nudges = The<Nudges>();
};

TEST_F(NudgeBridge, ANudgesDisplayPreferenceIsReadUnderItsPrefixAndKey)
{
    SetRemoteValue("NudgeDisplayPref", "US_Invoice", "Any", "3");
    SetRemoteValue("NudgeDisplayPref", "Any_Invoice", "Any", "5");
    SetRemoteValue("NudgeDisplayPref", "Any_Invoice", "Banner", "7");
    SetRemoteValue("NudgeDisplayPref", "US_Bill", "Any", "soon");
    const std::tuple<const char*, const char*, const char*, int> cases[] = {
        {"Invoice", "", "US", 3},     {"Invoice", nullptr, nullptr, 5}, {"Invoice", "Banner", "", 7},
        {"Bill", "", "US", 0},        {"Estimate", "", "US", 0},        {"", "", "US", 0},
        {nullptr, "Banner", "US", 0},
    };
    for (const auto& [nudge, key, prefix, expected] : cases)
        EXPECT_EQ(dceGetNudgeShowPref(nudge, key, prefix), expected) << (nudge ? nudge : "<null>");

    SetSwitch("R4Brevik", "IsAnyOverloadEnabled");
    EXPECT_EQ(dceGetNudgeShowPref("Invoice", "", "US"), 5);
    Fail("DCE::GetValue3", Fault::Exception);
    EXPECT_EQ(dceGetNudgeShowPref("Invoice", "", "US"), 0);
    EXPECT_THAT(Logged(Util::kLogError),
                ElementsAre("NudgeBridge: dceGetNudgeShowPref: Exception in retrieving nudge show pref details"));
}

TEST_F(NudgeBridge, SurveysAreAnsweredAndTheirAnswersPushed)
{
    nudges.surveys["nps"] = "{\"question\":\"How likely?\"}";
    nudges.visibleSurveys = {"nps"};
    EXPECT_EQ(TakeLocal(GetSurveyDataFromId("nps")), "{\"question\":\"How likely?\"}");
    EXPECT_EQ(TakeLocal(GetSurveyDataFromId("other")), "");
    EXPECT_EQ(GetSurveyVisibility("nps"), 1);
    EXPECT_EQ(GetSurveyVisibility("other"), 0);

    char answers[] = "{\"score\":9}";
    EXPECT_EQ(PushSurveyData("nps", answers), 1);
    EXPECT_EQ(nudges.surveyAnswers["nps"], answers);
    // The host's refusal is not the caller's concern; only an exception is.
    Fail("NudgeConfig::pushSurveyData");
    EXPECT_EQ(PushSurveyData("nps", answers), 1);
    Fail("NudgeConfig::pushSurveyData", Fault::Exception);
    EXPECT_EQ(PushSurveyData("nps", answers), 0);
}

TEST_F(NudgeBridge, EachGuardedExportGivesItsNeutralValueAndLogsItsText)
{
    char name[] = "Invoicing";
    const std::vector<std::tuple<const char*, std::function<std::string()>, std::string, std::string>> cases = {
        {"NudgeConfig::GetWalkthroughName", [&] { return TakeLocal(GetDiscoveryWalkthroughName(name)); }, "",
         "FTUDashboard: GetDiscoveryWalkthroughName: Exception in getting walkthrough name"},
        {"NudgeConfig::GetDashboardConfig", [] { return TakeLocal(GetFeatureDiscoveryDashboardConfig()); }, "",
         "FTUDashboard: GetFeatureDiscoveryDashboardConfig: Exception in getting dashboard config"},
        {"NudgeConfig::getSurveyDataFromId", [] { return TakeLocal(GetSurveyDataFromId("nps")); }, "",
         "FTUDashboard: GetSurveyDataFromId : Exception in getting survey details"},
        {"NudgeConfig::GetSurveyVisibility", [] { return std::to_string(GetSurveyVisibility("nps")); }, "0",
         "NudgeBridge: GetSurveyVisibility : Exception in getting visibility of survey"},
        {"NudgeConfig::markGuidedWalkthroughSeen", [&] { return MarkGuidedWalkthroughSeen(name), std::string(); }, "",
         "FTUDashboard: MarkGuidedWalkthroughSeen: Exception in marking walkthrough section"},
        {"CategoryInterop::LaunchCategoryWelcomeScreen",
         [] { return LaunchCategoryWelcomeWindow(nullptr), std::string(); }, "",
         "CategoryUIMgr: Error during Launch of Category Welcome Screen UI."},
        {"TurnOverReportInterop::LaunchTurnOverWelcomeScreen",
         [] { return LaunchTurnOverWelcomeWindow(nullptr), std::string(); }, "",
         "TurnOverReportUIMgr: Error during Launch of TurnOver Welcome Screen UI."},
    };
    for (const auto& [call, act, neutral, log] : cases)
    {
        Fail(call, Fault::Exception);
        EXPECT_EQ(act(), neutral) << call;
        EXPECT_THAT(Logged(Util::kLogError), Contains(log)) << call;
        ClearFaults();
    }
    EXPECT_EQ(Logged(Util::kLogError).size(), cases.size());
}

TEST_F(NudgeBridge, TheDashboardAndWalkthroughsAreTheHosts)
{
    nudges.walkthroughs["Invoicing"] = "InvoiceTour";
    char section[] = "Invoicing";
    EXPECT_EQ(TakeLocal(GetDiscoveryWalkthroughName(section)), "InvoiceTour");
    EXPECT_EQ(TakeLocal(GetFeatureDiscoveryDashboardConfig()), nudges.dashboardConfig);
    char tour[] = "InvoiceTour";
    MarkGuidedWalkthroughSeen(tour);
    EXPECT_THAT(nudges.walkthroughsSeen, ElementsAre("InvoiceTour"));
    EXPECT_EQ(TakeLocal(GetMorvVersionYear()), "2024");
}

TEST_F(NudgeBridge, EachWelcomeScreenRemembersOnlyItsOwnDontShowBox)
{
    LaunchCategoryWelcomeWindow(nullptr);
    LaunchTurnOverWelcomeWindow(nullptr);
    EXPECT_EQ(CallCount("CategoryInterop::LaunchCategoryWelcomeScreen"), 1u);
    EXPECT_EQ(CallCount("TurnOverReportInterop::LaunchTurnOverWelcomeScreen"), 1u);
    SetWelcomeScreenDontShowCheckBox();
    EXPECT_EQ(The<Forms>().oneTimeMessagesAsked, (std::set<int>{2670}));
    SetTurnOverWelcomeScreenDontShowCheckBox();
    EXPECT_EQ(The<Forms>().oneTimeMessagesAsked, (std::set<int>{2670, 2675}));
}

TEST_F(NudgeBridge, TheHelpArticleOpensInTheHostsBrowser)
{
    NavigateURL();
    ASSERT_THAT(CommandsRun(), SizeIs(1));
    const RanCommand& command = CommandsRun()[0];
    EXPECT_EQ(command.name, "morvw:morvbrowser");
    EXPECT_EQ(command.arguments,
              (std::vector<std::pair<std::string, std::string>>{
                  {"url", "https://download.pellion.com/http.pellion/MORVDT_HELP/MorvDTUrlRedirect.html?"
                          "MorvURL_ID=article000775"},
                  {"HideURL", "y"},
                  {"unique", "y"},
                  {"modal", "y"},
                  {"Showtoolbar", "n"}}));
}

TEST_F(NudgeBridge, TheManagedAnswersPassThrough)
{
    Script("NudgeInterop::CanShowSurvey", false);
    EXPECT_FALSE(CanShowSurvey("nps", "home", "US"));
    EXPECT_THAT(LastCallTo("NudgeInterop::CanShowSurvey"), ElementsAre("nps", "home", "US"));
    Script("NudgeInterop::EligibleForOnlineTargetting", true);
    EXPECT_TRUE(EligibleForOnlineTargetting("a", "b", true));
    std::map<std::string, std::string> facts{{"Country", "US"}};
    EXPECT_FALSE(EligibleForOnlineTargettingV7(facts));
    Script("NudgeInterop::GetWPFControlRect", 0, {10, 20, 30, 40});
    std::string control = "SaveButton";
    const RECT rect = GetWPFControlRect(nullptr, control);
    EXPECT_EQ(std::tuple(rect.left, rect.top, rect.right, rect.bottom), std::tuple(10, 20, 30, 40));
    std::string config;
    NudgeConfigReader(config);
    EXPECT_EQ(config, "{}");
}

FAULT_SWEEP(Nudges,
            {.name = "ShowPreference",
             .arrange =
                 [] {
                     OpenCompany();
                     SetRemoteValue("NudgeDisplayPref", "US_Invoice", "Any", "3");
                 },
             .act = [] { dceGetNudgeShowPref("Invoice", "", "US"); }},
            {.name = "Survey",
             .arrange =
                 [] {
                     OpenCompany();
                     The<Nudges>().surveys["nps"] = "{}";
                 },
             .act =
                 [] {
                     char answers[] = "{}";
                     TakeLocal(GetSurveyDataFromId("nps")), GetSurveyVisibility("nps"), PushSurveyData("nps", answers);
                 }});

} // namespace
