#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Windows.h"
#include "tessara/foundation/Browser.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr const char* kSwitches = "MorvBrowserPlatform";

using BrowserBridge = HostTest;

TEST_F(BrowserBridge, EachExportHandsItsTextsOnUnchanged)
{
    Script("MorvBrowserInterop::EvaluateJavaScript", "42");
    Script("MorvBrowserInterop::OnPreClose", false);
    Script("MorvBrowserInterop::IsAppShellV2Enabled", false);

    EXPECT_TRUE(CreateCustomBrowser("ecobox", "https://learn.example/"));
    EXPECT_EQ(WideFromAnsi("42"), EvaluateJavaScript("ecobox", "6*7"));
    ExecuteJavaScript("ecobox", "go()");
    EXPECT_FALSE(OnPreClose("ecobox"));
    EXPECT_FALSE(IsAppShellV2Enabled());
    DisposeUserControl("ecobox");
    InitializeMorvaneBrowserPlatform();
    doMorvDTODHydration("realm", "ticket", 3, "page");
    doMorvDTODHydrationAsync("realm", "ticket", 4, "page");
    const HWND window = LaunchBrowserMDI(MainWindow(), 10, 20, 300, 200, "{\"url\":\"x\"}");
    ASSERT_NE(FindWindow(window), nullptr);
    EXPECT_EQ(FindWindow(window)->rect, (RECT{10, 20, 310, 220}));

    EXPECT_THAT(LastCallTo("MorvBrowserInterop::CreateCustomBrowser"), ElementsAre("ecobox", "https://learn.example/"));
    EXPECT_THAT(LastCallTo("MorvBrowserInterop::EvaluateJavaScript"), ElementsAre("ecobox", "6*7"));
    EXPECT_THAT(LastCallTo("MorvBrowserInterop::ExecuteJavaScript"), ElementsAre("ecobox", "go()"));
    EXPECT_THAT(LastCallTo("MorvBrowserInterop::DisposeUserControl"), ElementsAre("ecobox"));
    EXPECT_THAT(LastCallTo("MorvBrowserODHydrationInterop::DoMorvDTODHydration"),
                ElementsAre("realm", "ticket", "3", "page"));
    EXPECT_THAT(LastCallTo("MorvBrowserODHydrationInterop::DoMorvDTODHydrationAsync"),
                ElementsAre("realm", "ticket", "4", "page"));
    EXPECT_EQ(CallCount("MorvBrowserInterop::InitializeMorvaneBrowserPlatform"), 1u);
    EXPECT_THAT(Logged(Util::kLogTrace),
                ElementsAre("AppshellV2: Calling CreateEcoLASBrowser", "AppshellV2: Calling LaunchBrowserAsMDI"));
}

TEST_F(BrowserBridge, AModalLaunchAnswersNothingEvenWhenItFails)
{
    Fail("MorvBrowserInterop::LaunchBrowserAsModal");
    LaunchBrowserAsModal("{\"url\":\"x\"}");
    EXPECT_THAT(LastCallTo("MorvBrowserInterop::LaunchBrowserAsModal"), ElementsAre("{\"url\":\"x\"}"));
    EXPECT_THAT(Logged(), ElementsAre("AppshellV2: Calling LaunchBrowserAsModal"));
}

// After a managed failure each export gives its own neutral value, which the host relies on.
TEST_F(BrowserBridge, AFailureIsLoggedAndAnsweredWithTheExportsNeutralValue)
{
    struct Case
    {
        const char* call;
        std::function<std::string()> run; // the export's answer as text
        std::string neutral;
        const char* error;
    };
    const auto text = [](bool value) { return std::string(value ? "true" : "false"); };
    const Case cases[] = {
        {"MorvBrowserInterop::IsAppShellV2Enabled", [&] { return text(IsAppShellV2Enabled()); }, "true",
         "AppshellV2: MorvBrowserBridge: Error during GetAppShellV2Switch"},
        {"MorvBrowserInterop::OnPreClose", [&] { return text(OnPreClose("b")); }, "true",
         "AppshellV2: MorvBrowserBridge: Error during Invoking of OnPreClose"},
        {"MorvBrowserInterop::CreateCustomBrowser", [&] { return text(CreateCustomBrowser("a", "b")); }, "false",
         "AppshellV2: MorvBrowserBridge: Error during CreateEcoLASBrowser."},
        {"MorvBrowserInterop::EvaluateJavaScript",
         [] { return std::to_string(EvaluateJavaScript("b", "s") == nullptr); }, "1",
         "AppshellV2: MorvBrowserBridge: Error during Evaluate of JavaScript"},
        {"MorvBrowserInterop::LaunchBrowserAsMDI",
         [] { return std::to_string(LaunchBrowserMDI(MainWindow(), 0, 0, 1, 1, "x") == nullptr); }, "1",
         "AppshellV2: MorvBrowserBridge: Error during Launch of Browser as MDI."},
        {"MorvBrowserInterop::LaunchBrowserAsModal", [] { return LaunchBrowserAsModal("x"), "-"; }, "-",
         "AppshellV2: MorvBrowserBridge: Error during Launch of Browser as Modal."},
        {"MorvBrowserInterop::ExecuteJavaScript", [] { return ExecuteJavaScript("b", "s"), "-"; }, "-",
         "AppshellV2: MorvBrowserBridge: Error during Invoking of JavaScript"},
        {"MorvBrowserInterop::DisposeUserControl", [] { return DisposeUserControl("b"), "-"; }, "-",
         "AppshellV2: MorvBrowserBridge: Error during RemoveControlAndDispose"},
        {"MorvBrowserInterop::InitializeMorvaneBrowserPlatform", [] { return InitializeMorvaneBrowserPlatform(), "-"; },
         "-", "AppshellV2: MorvBrowserBridge: Error during InitializeMorvaneBrowserPlatform"},
        {"MorvBrowserODHydrationInterop::DoMorvDTODHydration",
         [] { return doMorvDTODHydration("a", "b", 1, "c"), "-"; }, "-",
         "MorvBrowserBridge: Error during doMorvDTODHydration"},
        {"MorvBrowserODHydrationInterop::DoMorvDTODHydrationAsync",
         [] { return doMorvDTODHydrationAsync("a", "b", 1, "c"), "-"; }, "-",
         "MorvBrowserBridge: Error during doMorvDTODHydrationAsync"},
    };
    for (const Case& test : cases)
    {
        for (const Fault fault : {Fault::Exception, Fault::Foreign})
        {
            SCOPED_TRACE(test.call);
            The<standin::Log>().lines.clear();
            ClearFaults();
            Fail(test.call, fault);
            EXPECT_EQ(test.run(), test.neutral);
            EXPECT_THAT(LoggedErrors(), ElementsAre(test.error));
        }
    }
}

TEST_F(BrowserBridge, TheCacheIsClearedOnlyWhenSwitchedOnAlsoAtClose)
{
    OpenCompany();
    AppShellClearCache();
    CloseCompany();
    EXPECT_EQ(CallCount("MorvBrowserInterop::ClearCache"), 0u);

    SetSwitch(kSwitches, "isBrowserClearCacheEnabled");
    AppShellClearCache();
    OpenCompany();
    CloseCompany();
    EXPECT_EQ(CallCount("MorvBrowserInterop::ClearCache"), 2u);

    Fail("MorvBrowserInterop::ClearCache", Fault::Exception);
    AppShellClearCache();
    OpenCompany();
    CloseCompany();
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvBrowserBridge: Error during ClearCache",
                                            "MorvBrowserBridge: Error during ClearCache on System close"));
}

TEST_F(BrowserBridge, ThePlatformShutsDownOnlyWhenAllowedAndNotKilled)
{
    struct Case
    {
        bool killed;
        bool allowed;
        std::size_t shutdowns;
    };
    for (const Case test : {Case{true, true, 0}, Case{true, false, 0}, Case{false, false, 0}, Case{false, true, 1}})
    {
        SCOPED_TRACE(testing::Message() << "killed " << test.killed << ", allowed " << test.allowed);
        ClearJournal();
        SetSwitch(kSwitches, "isKillswitchEnabled", test.killed);
        SetSwitch(kSwitches, "isBrowserShutdownEnabled", test.allowed);
        ShutdownBrowser();
        EXPECT_EQ(CallCount("MorvBrowserInterop::ShutdownBrowser"), test.shutdowns);
    }
    Fail("MorvBrowserInterop::ShutdownBrowser", Fault::Exception);
    ShutdownBrowser();
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvBrowserBridge: Error during ShutdownBrowser"));
}

void DriveTheBrowser()
{
    SetSwitch(kSwitches, "isBrowserClearCacheEnabled");
    SetSwitch(kSwitches, "isBrowserShutdownEnabled");
    InitializeMorvaneBrowserPlatform();
    if (IsAppShellV2Enabled() && CreateCustomBrowser("ecobox", "u"))
        EvaluateJavaScript("ecobox", "1");
    LaunchBrowserAsModal("{}");
    DestroyWindow(LaunchBrowserMDI(MainWindow(), 0, 0, 10, 10, "{}"));
    if (OnPreClose("ecobox"))
        DisposeUserControl("ecobox");
    AppShellClearCache();
    ShutdownBrowser();
}

FAULT_SWEEP(BrowserBridge, {.name = "Drive", .act = DriveTheBrowser});

} // namespace
