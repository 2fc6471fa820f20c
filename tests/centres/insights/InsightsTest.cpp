#include "standin/control/Insights.h"
#include "standin/control/Browsers.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Ledger.h"
#include "standin/control/Modules.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "standin/control/ValueStores.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

namespace {

// Opening a file loads other libraries too; these count the dashboard's loads alone.
std::size_t DashboardLoads()
{
    std::size_t loads = 0;
    for (const Texts& call : CallsTo("LoadLibraryA"))
        loads += call == Texts{"HomeDashboardLib.dll"} ? 1 : 0;
    return loads;
}

using Insights = HostTest;

constexpr const char* kOpened = "HomePageInsightsWindow::CoFileOpened";
constexpr const char* kClosed = "HomePageInsightsWindow::CoFileClosed";

TEST_F(Insights, OnlyAPermittedUserIsShownThemOrRefreshed)
{
    struct Case
    {
        const char* user;
        bool denied;
        bool multiCurrency;
        bool permitted;
    };
    const Case cases[] = {
        {"Admin", false, false, true}, {"Admin", true, false, true}, {"Admin", false, true, false},
        {"Zo", false, false, true},    {"Zo", true, false, false},   {"Ola", false, true, false},
    };
    OpenCompany();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(test.user) + (test.denied ? " denied" : "") + (test.multiCurrency ? " multi" : ""));
        LogIn(test.user);
        if (test.denied)
            DenyFeature(ProgramFeature::Insights, UserAction::View);
        SetPref("UseMultiCurrency", test.multiCurrency);
        ClearJournal();

        EXPECT_NE(LaunchHomePageInsights(nullptr, 1, 2, 3, 4), nullptr);
        InsightsRefreshDirtyWidgets();
        InsightsRefreshOnHomePageLoad(false);
        MarkWidgetDirty(7);

        EXPECT_THAT(LastCallTo("HomePageInsightsWindow::LaunchHomePageInsightsTab"),
                    ElementsAre("<null>", "1", "2", "3", "4", test.permitted ? "true" : "false"));
        const auto onlyIfPermitted = [&](Texts arguments) {
            return test.permitted ? std::vector<Texts>{arguments} : std::vector<Texts>{};
        };
        EXPECT_EQ(CallsTo("HomePageInsightsWindow::RefreshDirtyWidgets"), onlyIfPermitted({"true"}));
        EXPECT_EQ(CallsTo("HomePageInsightsWindow::HomePageLoad"), onlyIfPermitted({"false", "true"}));
        EXPECT_EQ(CallCount("HomePageInsightsWindow::MarkWidgetDirty"), test.permitted ? 1u : 0u);
    }
}

TEST_F(Insights, TheOtherCallsReachTheTabWhateverTheRights)
{
    OpenCompany();
    SetPref("UseMultiCurrency", true);
    Script("HomePageInsightsWindow::GetFTURect", nullptr, {10, 20, 30, 40});

    InsightsRefreshOnHomePageResize(640, 480);
    PrintInsightsTab(true);
    LogInsightsTabClickInfo(3);
    SetLeftNavStatus(false);
    LONG left = 0, top = 0, right = 0, bottom = 0;
    GetFtuRectInsights(5, &left, &top, &right, &bottom);

    EXPECT_THAT(LastCallTo("HomePageInsightsWindow::HomePageResized"), ElementsAre("640", "480"));
    EXPECT_THAT(LastCallTo("HomePageInsightsWindow::PrintInsightsTab"), ElementsAre("true"));
    EXPECT_THAT(LastCallTo("HomePageInsightsWindow::LogInsightsTabClickInfo"), ElementsAre("3"));
    EXPECT_THAT(LastCallTo("HomePageInsightsWindow::SetLeftNavStatus"), ElementsAre("false"));
    EXPECT_THAT(LastCallTo("HomePageInsightsWindow::GetFTURect"), ElementsAre("5"));
    EXPECT_THAT((std::vector<LONG>{left, top, right, bottom}), ElementsAre(10, 20, 30, 40));
}

TEST_F(Insights, TheTabHearsOfTheFileUnlessTheIniOrTheRightsSayNo)
{
    struct Case
    {
        std::optional<std::string> loadOnOpen;
        bool multiCurrency;
        bool heard;
    };
    const Case cases[] = {
        {std::nullopt, false, true}, {"1", false, true},   {"", false, true},           {"yes", false, true},
        {"0", false, false},         {"0x", false, false}, {std::nullopt, true, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.loadOnOpen.value_or("<none>"));
        The<Configuration>().dataIni.clear();
        if (test.loadOnOpen)
            SetIniValue("INSIGHTS", "LoadOnCoOpen", *test.loadOnOpen);
        SetPref("UseMultiCurrency", test.multiCurrency);
        ClearJournal();

        OpenCompany();
        CloseCompany();

        EXPECT_EQ(CallCount(kOpened), test.heard ? 1u : 0u);
        EXPECT_EQ(CallCount(kClosed), test.heard ? 1u : 0u);
        EXPECT_EQ(DashboardLoads(), test.heard ? 1u : 0u);
    }
}

TEST_F(Insights, TheDashboardIsLookedForUntilFoundThenKeptAndReleasedAtEachClose)
{
    AllowOutstanding("library");
    for (int close = 0; close < 2; ++close)
        OpenCompany(), CloseCompany();
    EXPECT_EQ(DashboardLoads(), 2u);

    InstallHomeDashboard();
    for (int close = 0; close < 2; ++close)
        OpenCompany(), CloseCompany();
    EXPECT_EQ(DashboardLoads(), 3u);
    EXPECT_EQ(CallCount("ReleaseController"), 2u);
    EXPECT_EQ(LoadCount("HomeDashboardLib"), 1);
    EXPECT_EQ(CallOrder({kClosed, "ReleaseController"}),
              (Texts{kClosed, kClosed, kClosed, "ReleaseController", kClosed, "ReleaseController"}));
}

void NotReleaseController() {}

TEST_F(Insights, ADashboardWithoutItsFunctionIsNotAskedAgain)
{
    AllowOutstanding("library");
    const LibraryFunction other("HomeDashboardLib", "Other", NotReleaseController);
    for (int close = 0; close < 2; ++close)
        OpenCompany(), CloseCompany();
    EXPECT_EQ(DashboardLoads(), 1u);
    EXPECT_EQ(CallCount(kClosed), 2u);
}

TEST_F(Insights, ComponentStateIsKeptForEachUserUnderOneUpperCaseKey)
{
    EXPECT_FALSE(ComponentIsMaximized("home", "sales", true));
    EXPECT_FALSE(IsComponentMaximized("home", "sales", true)) << "no current user";

    OpenCompany();
    EXPECT_TRUE(ComponentIsMaximized("home", "sales", true));
    EXPECT_TRUE(ComponentIsMaximized("Home", "bank", false));
    auto& admins = The<ValueStores>().byUser[CurrentUser().id];
    EXPECT_EQ(admins["MX_HOME_SALES"], (PersistentValue{VT_BOOL, 1}));
    EXPECT_EQ(admins["MX_HOME_BANK"], (PersistentValue{VT_BOOL, 0}));
    EXPECT_TRUE(IsComponentMaximized("HOME", "Sales", false));
    EXPECT_FALSE(IsComponentMaximized("home", "bank", true));

    // Only a stored 1 is maximised; a value of another type, or none, gives the default.
    admins["MX_A_TRUE"] = {VT_BOOL, VARIANT_TRUE};
    admins["MX_A_NUMBER"] = {VT_I4, 1};
    EXPECT_FALSE(IsComponentMaximized("a", "true", true));
    EXPECT_TRUE(IsComponentMaximized("a", "number", true));
    EXPECT_FALSE(IsComponentMaximized("a", "number", false));
    EXPECT_TRUE(IsComponentMaximized("a", "missing", true));
    Fail("CPersistentAggregateValueManager::GetValue");
    EXPECT_TRUE(IsComponentMaximized("home", "bank", true));
    Fail("CPersistentAggregateValueManager::SetValue");
    EXPECT_FALSE(ComponentIsMaximized("home", "bank", true));
    ClearFaults();

    LogIn("Zo");
    EXPECT_TRUE(IsComponentMaximized("home", "bank", true)) << "another user has a store of their own";
    The<ValueStores>().usersWithout.insert(CurrentUser().id);
    EXPECT_FALSE(ComponentIsMaximized("home", "bank", true));
    EXPECT_TRUE(IsComponentMaximized("home", "sales", true));
    EXPECT_FALSE(IsComponentMaximized("home", "sales", false));
}

TEST_F(Insights, PreferencesAnswerFromTheCompanyAndFalseWithoutOne)
{
    const std::pair<bool (*)(), const char*> flags[] = {
        {GetAccNumInAccNamePref, "UseANumbers"},  {GetDisableOTMMs, "DisableOTMMs"},
        {IsInProductMessagingEnabled, "ShowIPM"}, {IsSalesTaxEnabled, "SalesTaxEnabled"},
        {IsTen99Enabled, "1099Enabled"},
    };
    for (const auto& [getter, name] : flags)
        SetPref(name, true);
    SetPref("PayrollState", 3);

    for (const auto& [getter, name] : flags)
        EXPECT_FALSE(getter()) << name;
    EXPECT_EQ(GetPayrollState(), 0);
    EXPECT_FALSE(IsCompanyFileOpen());
    SetDisableOTMMs(false);
    EXPECT_EQ(CallCount("PrefsTag::SetDisableOTMMs"), 0u);

    OpenCompany();
    for (const auto& [getter, name] : flags)
        EXPECT_TRUE(getter()) << name;
    EXPECT_EQ(GetPayrollState(), 3);
    EXPECT_TRUE(IsCompanyFileOpen());
    SetDisableOTMMs(false);
    EXPECT_FALSE(GetDisableOTMMs());
}

TEST_F(Insights, AConfigFlagIsOnUnlessItBeginsWithZero)
{
    const std::pair<const char*, bool> cases[] = {{"0", false}, {"007", false}, {"1", true}, {"no", true}, {"", true}};
    for (const auto& [value, expected] : cases)
    {
        SetIniValue("INSIGHTS", "Flag", value);
        EXPECT_EQ(ReadConfigFlag("Flag"), expected) << '"' << value << '"';
    }
    EXPECT_FALSE(ReadConfigFlag("Missing"));
    EXPECT_FALSE(ReadConfigFlag(nullptr));
}

TEST_F(Insights, TheLearnAndSupportBrowserHasItsOwnOptions)
{
    LaunchCustomBrowserForInsightsLASBox("https://learn.example/?a=1&b=2", "InsightsGrid", "token=Zo\xEB");

    EXPECT_THAT(LastCallTo("HomePageInsightsWindow::SetBrowserGridFromInsightsLasBox"), ElementsAre("InsightsGrid"));
    ASSERT_THAT(The<AppShellBrowsers>().launched, SizeIs(1));
    const AppShellBrowsers::Launched& browser = The<AppShellBrowsers>().launched.front();
    using Option = std::pair<std::string, std::string>;
    EXPECT_THAT(browser.options,
                ElementsAre(Option{"Url", "https://learn.example/?a=1&b=2"}, Option{"modal", "n"},
                            Option{"ShowNavigationBar", "0"}, Option{"ShowProgressBar", "0"},
                            Option{"ShowAddressBar", "0"}, Option{"ShowStatusBar", "0"}, Option{"HideURL", "y"},
                            Option{"UniqueUrlSupported", "1"}, Option{"IsWindowResizable", "false"},
                            Option{"PostData", "token=Zo\xEB"}, Option{"ShowCustomBrowser", "true"},
                            Option{"CustomBrowserName", "InsightsGrid"}));
    EXPECT_EQ(browser.callback, nullptr);

    ClearJournal();
    LaunchCustomBrowserForInsightsLASBox(nullptr, "InsightsGrid", "");
    LaunchCustomBrowserForInsightsLASBox("https://learn.example", nullptr, "");
    LaunchCustomBrowserForInsightsLASBox("https://learn.example", "InsightsGrid", nullptr);
    EXPECT_THAT(The<AppShellBrowsers>().launched, SizeIs(1));
    EXPECT_EQ(CallCount("HomePageInsightsWindow::SetBrowserGridFromInsightsLasBox"), 0u);
}

FAULT_SWEEP(Insights,
            {.name = "OpenAndClose",
             .arrange = [] { InstallHomeDashboard(), AllowOutstanding("library"); },
             .act = [] { OpenCompany(), CloseCompany(); },
             .mayThrow = true},
            {.name = "Maximised",
             .arrange = OpenCompany,
             .act = [] { ComponentIsMaximized("home", "sales", true), IsComponentMaximized("home", "sales", false); },
             .mayThrow = true},
            {.name = "Browser",
             .act = [] { LaunchCustomBrowserForInsightsLASBox("https://learn.example", "Grid", ""); },
             .mayThrow = true});

} // namespace
