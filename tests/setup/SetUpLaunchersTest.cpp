#include "standin/control/Browsers.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/MessageLoop.h"
#include "standin/control/Users.h"
#include "standin/control/Windows.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

using SetUpLaunchers = HostTest;
using testing::_;

struct Ran
{
    Run way;
    std::string text;

    bool operator==(const Ran&) const = default;
};

std::vector<Ran> CommandsSoFar()
{
    PumpMessages();
    std::vector<Ran> ran;
    for (const RanCommand& command : CommandsRun())
    {
        std::string text = command.name;
        for (const auto& [key, value] : command.arguments)
            text += (&key == &command.arguments.front().first ? "?" : "&") + key + "=" + value;
        ran.push_back({command.way, text});
    }
    return ran;
}

TEST_F(SetUpLaunchers, EachWindowOpensThroughItsOwnLaunch)
{
    const std::pair<HWND (*)(HWND, int, int, int, int), Texts> cases[] = {
        {LaunchQuickSetUpUI, {"QuickSetupWindow::Launch", "<null>", "1", "2", "3", "4"}},
        {LaunchQuickSetUpBusinessInfoUI,
         {"QuickSetupWindow::LaunchBusinessInfo", "<null>", "1", "2", "3", "4", "true"}},
        {LaunchSetUpStartWorkUI, {"SetUpTasksStartWorkWindow::Launch", "<null>", "1", "2", "3", "4"}},
        {LaunchSubscriptionFeaturesSetup, {"ConfigureFeaturesWindow::Launch", "<null>", "1", "2", "3", "4"}},
    };
    for (const auto& [launch, call] : cases)
    {
        EXPECT_NE(launch(nullptr, 1, 2, 3, 4), nullptr) << call[0];
        EXPECT_EQ(LastCallTo(call[0]), Texts(call.begin() + 1, call.end()));
    }
}

TEST_F(SetUpLaunchers, CommandsRunInTheirOwnWay)
{
    struct Case
    {
        std::function<void()> call;
        std::vector<Ran> ran;
    };
    const std::string salesForm =
        "morvw:browser?modal=y&HideURL=y&unique=y&Showtoolbar=n&Center=y&relativeURL=y&Height=197&Width=300&"
        "hapID=HAP_CUSTOMIZE_FORMS&url=components/forms/customize.htm";
    const Case cases[] = {
        {[] { EXPECT_EQ(LaunchAddFavoriteReportsWindow(), 0); },
         {{Run::InCurrentContext, "morvw:leftnavcustomizereports"}}},
        {[] { EXPECT_EQ(LaunchCustomizeAccountBalancesWindow(), 0); },
         {{Run::InCurrentContext, "morvw:CustomizeAccountBalances"}}},
        {UpdateCompanyBusinessInfo, {{Run::InCurrentContext, "morvw:QuickSetup?skipSetUpUserScreen=true"}}},
        {[] { EXPECT_EQ(StartWorksCustomSalesForm(), 0); }, {{Run::InCurrentContext, salesForm}}},
        {[] { StartWorksExecuteMorvCommand("morvw:a?b=1"); }, {{Run::Now, "morvw:a?b=1"}}},
        {[] { StartWorksExecuteMorvCommandDelayed("morvw:c"); }, {{Run::Delayed, "morvw:c"}}},
        {[] { StartWorksLaunchBrowser("https://x.test/a?b"); },
         {{Run::Now, "morvw:morvbrowser?url=https://x.test/a?b"}}},
        {[] { StartWorksLaunchBrowserModal("u"); }, {{Run::Now, "morvw:morvbrowser?url=u&modal=yes"}}},
        {[] { StartWorksWin(); }, {{Run::Delayed, "morvw:HomePage"}, {Run::Delayed, "morvw:SetUpTasksStartWork"}}},
        {[] { EXPECT_EQ(ExecuteMorvCommandCmdId(0), 0); }, {}},
    };
    for (const Case& each : cases)
    {
        The<Commands>().ran.clear();
        each.call();
        EXPECT_EQ(CommandsSoFar(), each.ran) << (each.ran.empty() ? "nothing" : each.ran.front().text);
    }
    ExecuteMorvCommandCmdId(42);
    EXPECT_EQ(LastCallTo("ExecMorvBatchCommand"), Texts{"42"});
}

TEST_F(SetUpLaunchers, ANewCompanyOnlyAfterYes)
{
    Script("MessageContextContainer::YesNoMsgO", 0);
    StartNewCompany();
    EXPECT_THAT(CommandsSoFar(), IsEmpty());
    EXPECT_THAT(LastCallTo("MessageContextContainer::YesNoMsgO"), ElementsAre(_, "4900", "340", "341", "1", "false"));
    Script("MessageContextContainer::YesNoMsgO", 1);
    StartNewCompany();
    EXPECT_EQ(CommandsSoFar(), (std::vector<Ran>{{Run::InCurrentContext, "morvw:QuickSetup"}}));
}

TEST_F(SetUpLaunchers, TheLaunchPadIsForAnAdministratorOfAnUnsharedCompany)
{
    OpenCompany();
    SetMultiUser();
    EXPECT_EQ(MorvLaunchPadWin(), 0);
    EXPECT_THAT(CommandsSoFar(), IsEmpty());
    EXPECT_THAT(The<Forms>().messages, IsEmpty());

    SetMultiUser(false);
    Script("ApproveLaunchFeature::ApproveAll", false);
    MorvLaunchPadWin();
    EXPECT_THAT(CommandsSoFar(), IsEmpty());
    EXPECT_THAT(LastCallTo("ApproveLaunchFeature::ApproveAll"), ElementsAre("1080", "0", "false"));

    ClearFaults();
    Script("ApproveLaunchFeature::ApproveAll", true);
    The<CompanyState>().firstTimeOpen = true;
    MorvLaunchPadWin();
    EXPECT_EQ(CommandsSoFar(), (std::vector<Ran>{{Run::Delayed, "morvw:appLaunchPad"}}));
    EXPECT_FALSE(The<CompanyState>().firstTimeOpen);

    CurrentUser().admin = false;
    MorvLaunchPadWin();
    ASSERT_THAT(The<Forms>().messages, SizeIs(1));
    EXPECT_EQ(The<Forms>().messages[0].id, 5100);
    EXPECT_THAT(LastCallTo("WarnMsgO"), ElementsAre("0", _, "5100", "96", "false"));
}

TEST_F(SetUpLaunchers, TheMainWindowIsSteered)
{
    EXPECT_EQ(CollapseLeftNavBar(), 0);
    EXPECT_EQ(ExpandLeftNavBar(), 0);
    EXPECT_THAT(CallsTo("SetNavBarWidth"), ElementsAre(Texts{"0"}, Texts{"32767"}));
    const auto window = reinterpret_cast<HWND>(0x77);
    EXPECT_EQ(FocusWindow(window), 0);
    EXPECT_EQ(LastCallTo("ChooseWindow"), Texts{Value(window).Text()});
    EXPECT_EQ(LaunchCustomizeNavBarWindow(), 0);
    EXPECT_EQ(CallCount("EditIconbarPreferences"), 1u);
    EnableFTUForApps();
    EXPECT_EQ(CallCount("CallFTUForApps"), 1u);
    ShowMorvMessageWithLink("See the guide");
    EXPECT_EQ(LastCallTo("MorvInfoMsgO"), (Texts{"0", "See the guide", "true"}));

    const char* text = "Caf\xE9";
    The<CompanyState>().firstOpenAfterUpgrade = true;
    MorvLaunchOrbixLoginWin(&text);
    EXPECT_EQ(LastCallTo("QuickSetupWindow::LaunchOrbixLoginWindow"),
              (Texts{Value(MainWindow()).Text(), "0", "0", "0", "0", "Caf\xE9", "true"}));
}

TEST_F(SetUpLaunchers, TheCustomBrowserNeedsBothTexts)
{
    LaunchCustomBrowserForRSL(nullptr, "grid");
    LaunchCustomBrowserForRSL("u", nullptr);
    EXPECT_EQ(CallCount("SetUpTasksWindow::SetBrowserGridFromRSL"), 0u);
    EXPECT_THAT(The<AppShellBrowsers>().launched, IsEmpty());

    LaunchCustomBrowserForRSL("https://x.test", "Grid1");
    EXPECT_EQ(LastCallTo("SetUpTasksWindow::SetBrowserGridFromRSL"), Texts{"Grid1"});
    ASSERT_THAT(The<AppShellBrowsers>().launched, SizeIs(1));
    using Options = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(The<AppShellBrowsers>().launched[0].options, (Options{{"Url", "https://x.test"},
                                                                    {"modal", "n"},
                                                                    {"ShowNavigationBar", "0"},
                                                                    {"ShowProgressBar", "0"},
                                                                    {"ShowAddressBar", "0"},
                                                                    {"ShowStatusBar", "0"},
                                                                    {"HideURL", "y"},
                                                                    {"UniqueUrlSupported", "1"},
                                                                    {"IsWindowResizable", "false"},
                                                                    {"ShowCustomBrowser", "true"},
                                                                    {"CustomBrowserName", "Grid1"}}));
}

TEST_F(SetUpLaunchers, TheInternalBrowserFallsBackToTheClassicOne)
{
    EXPECT_EQ(LaunchMorvInternalBrowser("https://x.test", "extra"), 0);
    ASSERT_THAT(The<AppShellBrowsers>().launched, SizeIs(1));
    EXPECT_EQ(The<AppShellBrowsers>().launched[0].options,
              (std::vector<std::pair<std::string, std::string>>{{"url", "https://x.test"},
                                                                {"ShowNavigationBar", "0"},
                                                                {"xOffset", "0"},
                                                                {"yOffset", "0"},
                                                                {"ShowStatusBar", "0"}}));
    EXPECT_EQ(CallCount("MorvWebBrowser::NavigateEx"), 0u);

    Script("AppShellBrowserBuilder::StartCEFBrowsing", 1);
    EXPECT_EQ(LaunchMorvInternalBrowser("https://x.test", "extra"), 0);
    EXPECT_EQ(LastCallTo("MorvWebBrowser::NavigateEx"), (Texts{"https://x.test", "<null>", "extra"}));
    EXPECT_EQ(LastCallTo("AppShellBrowserBuilder::EnableCEFBrowserTracking"),
              (Texts{"IE_BROWSING", "LaunchMorvInternalBrowser", "https://x.test"}));

    Script("MorvWebBrowser::StartBrowsing", 5);
    ClearJournal();
    EXPECT_EQ(LaunchMorvInternalBrowser("u", ""), 0);
    EXPECT_EQ(CallCount("MorvWebBrowser::NavigateEx"), 0u);

    Fail("MorvWebBrowser::Create");
    EXPECT_EQ(LaunchMorvInternalBrowser("u", ""), E_FAIL);
}

FAULT_SWEEP(
    SetUpLaunchers,
    {.name = "Browsers",
     .act =
         [] {
             LaunchMorvInternalBrowser("u", "e");
             LaunchCustomBrowserForRSL("u", "g");
         },
     .mayThrow = true},
    {.name = "LaunchPad", .arrange = [] { OpenCompany(); }, .act = [] { MorvLaunchPadWin(); }, .mayThrow = true},
    {.name = "NewCompany", .act = [] { StartNewCompany(), StartWorksWin(); }, .mayThrow = true});

} // namespace
