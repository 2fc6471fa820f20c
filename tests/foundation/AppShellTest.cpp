#include "platform/host/BrowserLib/AppShellBrowserBuilder.h"
#include "platform/windows/Com.h"
#include "standin/control/Browsers.h"
#include "standin/control/Modules.h"
#include "standin/control/Windows.h"
#include "tessara/foundation/Browser.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr const char* kForward = "AppShellNativeCallbackManager::ForwardBrowserEvent";
constexpr const char* kHide = "SidebarLearnLinklistManager::hideWPFLASControl";

// An event's text as the browser hands it over: a block of its own, which the forwarder does not free.
struct Event
{
    explicit Event(const char* text) : owned(text ? std::make_unique<std::string>(text) : nullptr), data(Text()) {}
    char* Text() const { return owned ? owned->data() : nullptr; }

    std::unique_ptr<std::string> owned;
    char* data;
};

using AppShell = HostTest;

TEST_F(AppShell, AnEventsReplyComesBackAsALocalBlock)
{
    struct Case
    {
        const char* sent;
        Value reply; // null leaves the text as it was
        std::string expected;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"ping",
         "pong",
         "pong",
         {"AppShellBridge::GetStringOnHeap content size=4ld",
          "AppShellBridge::GetStringOnHeap LocalAlloc allocated 5ld bytes"}},
        {"ping",
         "",
         "",
         {"AppShellBridge::GetStringOnHeap content size=0ld",
          "AppShellBridge::GetStringOnHeap LocalAlloc allocated 1ld bytes"}},
        {nullptr,
         nullptr,
         "",
         {"AppShellBridge::GetStringOnHeap content size=0ld",
          "AppShellBridge::GetStringOnHeap LocalAlloc allocated 1ld bytes"}},
        {"ping",
         nullptr,
         "ping",
         {"AppShellBridge::GetStringOnHeap content size=4ld",
          "AppShellBridge::GetStringOnHeap LocalAlloc allocated 5ld bytes"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.sent ? test.sent : "<null>");
        The<standin::Log>().lines.clear();
        Script(kForward, 7, {test.reply});
        Event event(test.sent);
        char second[] = "context";
        EXPECT_EQ(BrowserEventForwarder(3, &event.data, second), 7);
        EXPECT_NE(event.data, event.Text());
        EXPECT_EQ(TakeLocal(event.data), test.expected);
        EXPECT_THAT(LastCallTo(kForward), ElementsAre("3", test.sent ? test.sent : "", "context"));
        EXPECT_THAT(Logged(), ElementsAreArray(test.logged));
    }
}

TEST_F(AppShell, AnEventThatCannotBeForwardedLeavesItsTextAlone)
{
    char second[] = "context";
    Event event("ping");
    EXPECT_EQ(BrowserEventForwarder(3, nullptr, second), 1);
    EXPECT_EQ(BrowserEventForwarder(3, &event.data, nullptr), 1);
    EXPECT_EQ(CallCount(kForward), 0u);

    Fail(kForward, Fault::Exception);
    EXPECT_EQ(BrowserEventForwarder(3, &event.data, second), 1);
    Fail(kForward, Fault::Foreign);
    EXPECT_EQ(BrowserEventForwarder(3, &event.data, second), 1);
    EXPECT_EQ(event.data, event.Text());
    EXPECT_THAT(Logged(), ElementsAre("AppShellBridge::BrowserEventForwarder forwarded parameters are invalid",
                                      "AppShellBridge::BrowserEventForwarder forwarded parameters are invalid",
                                      "AppShellBridge::BrowserEventForwarder Exception occurred, trace=injected fault",
                                      "AppShellBridge::BrowserEventForwarder Exception occurred"));
}

TEST_F(AppShell, WithoutMemoryTheReplyIsNullButTheCodeStands)
{
    Script(kForward, 9, {"pong"});
    Fail("LocalAlloc");
    Event event("ping");
    char second[] = "";
    EXPECT_EQ(BrowserEventForwarder(3, &event.data, second), 9);
    EXPECT_EQ(event.data, nullptr);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("AppShellBridge::GetStringOnHeap LocalAlloc returned NULL, GetLastError = 8"));
}

TEST_F(AppShell, PluginsUpgradesAndTheBenefitsCentreAreHandedOn)
{
    char plugin[] = "payroll";
    char context[] = "{\"tab\":1}";
    Script("AppShellInterop::LaunchPlugin", false);
    EXPECT_FALSE(LaunchAppShellPlugin(plugin, context));
    EXPECT_THAT(LastCallTo("AppShellInterop::LaunchPlugin"), ElementsAre("payroll", "{\"tab\":1}"));

    StartEasyUpgrdr1("Gold \xE9");
    EXPECT_THAT(LastCallTo("EasyUpgraderInterop::StartEasyUpgrdr"), ElementsAre("Gold \xE9"));
    Fail("SysAllocStringLen");
    EXPECT_THROW(StartEasyUpgrdr1("Gold"), _com_error);

    const HWND centre = LaunchEmployeeBenefitsCenter(MainWindow(), 5, 6, 70, 80);
    ASSERT_NE(FindWindow(centre), nullptr);
    EXPECT_EQ(FindWindow(centre)->rect, (RECT{5, 6, 75, 86}));
}

TEST_F(AppShell, TheBoxOpensAsACustomBrowserWithItsOptionsInOrder)
{
    char name[] = "LASBox";
    char post[] = "a=1";
    LaunchCustomBrowserForLASBox("https://learn.example/", name, post);
    LaunchCustomBrowserForLASBox(nullptr, name, nullptr);

    EXPECT_THAT(CallOrder({"LASBoxMgr::", "AppShellBrowserBuilder::LaunchBrowser"}),
                ElementsAre("LASBoxMgr::SetBrowserGridFromLasBox", "AppShellBrowserBuilder::LaunchBrowser",
                            "LASBoxMgr::SetBrowserGridFromLasBox", "AppShellBrowserBuilder::LaunchBrowser"));
    const auto& launched = The<AppShellBrowsers>().launched;
    ASSERT_THAT(launched, SizeIs(2));
    using Option = std::pair<std::string, std::string>;
    EXPECT_THAT(launched[0].options,
                ElementsAre(Option{"url", "https://learn.example/"}, Option{"modal", "n"},
                            Option{"ShowNavigationBar", "n"}, Option{"ShowProgressBar", "n"},
                            Option{"ShowAddressBar", "n"}, Option{"ShowStatusBar", "n"}, Option{"HideURL", "y"},
                            Option{"unique", "y"}, Option{"IsWindowResizable", "false"}, Option{"PostData", "a=1"},
                            Option{"ShowCustomBrowser", "true"}, Option{"CustomBrowserName", "LASBox"}));
    EXPECT_EQ(launched[1].options.front(), (Option{"url", ""}));
    EXPECT_EQ(launched[1].options[9], (Option{"PostData", ""}));
}

TEST_F(AppShell, OnlyALoadErrorHidesTheHostsControl)
{
    char name[] = "LASBox";
    char post[] = "";
    LaunchCustomBrowserForLASBox("u", name, post);
    const AppShellBrowserCallback callback = The<AppShellBrowsers>().launched.at(0).callback;
    std::string data = "x";
    for (const int event : {0, 1, 3, 4})
        EXPECT_EQ(callback(static_cast<CEF_BROWSER_EVENT_CODE>(event), data, nullptr), CEF_RC_HANDLED);
    EXPECT_EQ(CallCount("LoadLibraryA"), 0u);

    EXPECT_EQ(callback(CEF_EV_ON_LOAD_ERROR, data, nullptr), CEF_RC_HANDLED);
    EXPECT_EQ(CallCount(kHide), 1u);
    EXPECT_EQ(LoadCount("DomainLib"), 0);

    for (const char* missing : {"LoadLibraryA", "GetProcAddress"})
    {
        ClearFaults();
        Fail(missing);
        EXPECT_EQ(callback(CEF_EV_ON_LOAD_ERROR, data, nullptr), CEF_RC_HANDLED);
    }
    EXPECT_EQ(CallCount(kHide), 1u);

    ClearFaults();
    Fail(kHide, Fault::Exception);
    EXPECT_EQ(callback(CEF_EV_ON_LOAD_ERROR, data, nullptr), CEF_RC_HANDLED);
    Fail(kHide, Fault::Foreign);
    EXPECT_EQ(callback(CEF_EV_ON_LOAD_ERROR, data, nullptr), CEF_RC_HANDLED);
    EXPECT_THAT(LoggedErrors(), ElementsAre("Exception on CEF_EV_ON_LOAD_ERROR event injected fault ",
                                            "Exception on CEF_EV_ON_LOAD_ERROR event Unknown exception "));
    EXPECT_EQ(LoadCount("DomainLib"), 0);
}

TEST_F(AppShell, BothNamesDisposeOfTheBox)
{
    char ecobox[] = "ecobox";
    char lasbox[] = "lasbox";
    DisposeEcobox(ecobox);
    DisposeLasbox(lasbox);
    EXPECT_THAT(CallsTo("MorvBrowserInterop::DisposeUserControl"),
                ElementsAre(ElementsAre("ecobox"), ElementsAre("lasbox")));
}

void ForwardAndOpenTheBox()
{
    Script(kForward, 1, {"pong"});
    Event event("ping");
    char second[] = "context";
    BrowserEventForwarder(3, &event.data, second);
    if (event.data != event.Text())
        TakeLocal(event.data);
    char name[] = "LASBox";
    LaunchCustomBrowserForLASBox("u", name, second);
    std::string data;
    for (const auto& launched : The<AppShellBrowsers>().launched)
        launched.callback(CEF_EV_ON_LOAD_ERROR, data, nullptr);
}

FAULT_SWEEP(AppShell, {.name = "ForwardAndOpenTheBox", .act = ForwardAndOpenTheBox, .mayThrow = true});

} // namespace
