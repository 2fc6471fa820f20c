#include "src/foundation/browser/AppshellOverlayWnd.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"
#include "standin/control/Forms.h"
#include "standin/control/Windows.h"
#include "tessara/foundation/Browser.h"
#include "tessara/foundation/OverlayWnd.h"
#include "tests/support/FaultSweep.h"

#include <limits>

namespace {

constexpr short kButton = 7;
constexpr const char* kLaunch = "MorvBrowserInterop::LaunchBrowserAsModalCallOut";

// A form whose window lies at (left, 300) on the screen, with a button 100 wide and 50 high at client (100, 50): the
// button's bottom edge lies at screen y 400, and its left edge at left + 100.
FormWinTag& OpenFormWithButton(LONG left = 400)
{
    FormWinTag& form = OpenForm(nullptr, {left, 300, left + 800, 900});
    form.controls[kButton] = {.rect = {100, 50, 200, 100}};
    return form;
}

std::string Request(int width, int height, const std::string& id = "7")
{
    return R"({"CalloutControlId": )" + id + R"(, "Width": )" + std::to_string(width) + R"(, "Height": )" +
           std::to_string(height) + "}";
}

// The arrow's window, whose name is that of the class that the framework registered for it.
Window* Arrow()
{
    for (auto& [handle, window] : The<Desktop>().windows)
        if (window.name.starts_with("Afx:"))
            return &window;
    return nullptr;
}

// The rectangle that the managed browser was given.
std::string SentRectangle()
{
    return LastCallTo(kLaunch).at(1);
}

void BlockDpiScaling()
{
    PutFile(The<Installation>().programDirectory + "Components\\Skin\\morv_dpiCheck.ini", "[DPI]\nBLOCKDPI=1\n");
}

using CalloutBrowser = HostTest;

TEST_F(CalloutBrowser, HangsCentredUnderTheControlBelowItsArrow)
{
    OpenFormWithButton();
    std::optional<Window> arrow;
    OnCall(kLaunch, [&](const Values&) {
        if (Arrow())
            arrow = *Arrow();
        return Values{};
    });
    const std::string request = Request(300, 0);
    LaunchBrowserAsModalCallOut(request);

    EXPECT_THAT(LastCallTo(kLaunch), ElementsAre(request, "400,413,700,413"));
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->rect, (RECT{500, 400, 600, 450}));
    EXPECT_TRUE(arrow->visible);
    EXPECT_EQ(arrow->style, 0x88C00000u);
    EXPECT_EQ(arrow->extendedStyle, WS_EX_NOACTIVATE);
    EXPECT_EQ(arrow->parent, The<Desktop>().front);
    ASSERT_TRUE(arrow->region);
    EXPECT_EQ(arrow->region->points, (std::vector<POINT>{{50, 0}, {35, 15}, {65, 15}}));
    EXPECT_EQ(arrow->region->fillMode, WINDING);
    EXPECT_EQ(The<Desktop>().classes.at(arrow->name).style, 523u);
    EXPECT_EQ(The<Desktop>().classes.at(arrow->name).cursor, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(The<Desktop>().classes.at(arrow->name).background, GetStockObject(BLACK_BRUSH));

    EXPECT_EQ(Arrow(), nullptr);
    EXPECT_THAT(Logged(), ElementsAre("AppshellV2: Got Control ID value", "Calling Create Overlay Window",
                                      "AppshellV2: Calling LaunchBrowserAsModalCallout", "Clearing overlay effect"));

    // The next callout has an arrow of its own.
    LaunchBrowserAsModalCallOut(request);
    EXPECT_EQ(CallCount("CWnd::CreateEx"), 2u);
    EXPECT_EQ(Arrow(), nullptr);
}

// The screen's DPI is read once for the process, so each test sees one.
std::string RectangleAt144Dpi()
{
    The<Desktop>().dpiX = 144;
    The<Desktop>().dpiY = 144;
    OpenFormWithButton(300);
    LaunchBrowserAsModalCallOut(Request(300, 200));
    return SentRectangle();
}

TEST_F(CalloutBrowser, OnlyTheTopAndTheRightEdgeAreSentIn96DpiUnits)
{
    EXPECT_EQ(RectangleAt144Dpi(), "300,275,400,613");
}

TEST_F(CalloutBrowser, ABlockedDpiSendsTheRectangleAsItIs)
{
    BlockDpiScaling();
    EXPECT_EQ(RectangleAt144Dpi(), "300,413,600,613");
}

TEST_F(CalloutBrowser, TheRectangleIsKeptOnTheMonitor)
{
    The<Desktop>().monitors = {{0, 0, 1000, 800}};
    OpenFormWithButton();
    LaunchBrowserAsModalCallOut(Request(300, 500));
    EXPECT_EQ(SentRectangle(), "400,300,700,800");
}

// Sizes come from a page: one past the coordinates' range ends at its edge, and a negative one is none.
TEST_F(CalloutBrowser, ASizeOutOfRangeGivesARectangleWithinIt)
{
    OpenFormWithButton();
    LaunchBrowserAsModalCallOut(Request(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
    EXPECT_EQ(SentRectangle(), "0,0,2147483646,2147483234");
    LaunchBrowserAsModalCallOut(Request(-40, -5));
    EXPECT_EQ(SentRectangle(), "570,413,570,413");
}

TEST_F(CalloutBrowser, ACalloutThatWouldStartLeftOfTheScreenStartsAtOne)
{
    OpenFormWithButton(-50);
    LaunchBrowserAsModalCallOut(Request(300, 0));
    EXPECT_EQ(CAppShellOverlayWnd::Instance().x, 1);
}

TEST_F(CalloutBrowser, WithoutAControlIdNothingOpens)
{
    OpenFormWithButton();
    for (const std::string& request : {std::string(R"({"Width": 300})"), Request(300, 0, R"("seven")")})
        LaunchBrowserAsModalCallOut(request);
    LaunchBrowserAsModalCallOut("{not json");
    EXPECT_EQ(CallCount(kLaunch), 0u);
    EXPECT_THAT(LoggedErrors(), ElementsAre("AppshellV2: MorvBrowserBridge: Mandatory parameters are not preset",
                                            "AppshellV2: MorvBrowserBridge: Mandatory parameters are not preset",
                                            "AppshellV2: MorvBrowserBridge: Error during Launch of Browser as Modal."));
}

// The browser still opens, without an arrow, where the last callout was.
TEST_F(CalloutBrowser, WithoutItsControlTheCalloutOpensWhereTheLastOneDid)
{
    LaunchBrowserAsModalCallOut(Request(300, 0));
    EXPECT_EQ(SentRectangle(), "0,0,300,0");

    FormWinTag& form = OpenFormWithButton();
    LaunchBrowserAsModalCallOut(Request(300, 0));
    struct Case
    {
        const char* name;
        std::string request;
        std::function<void()> arrange;
        std::vector<std::string> errors;
        const char* rectangle = "400,413,600,423"; // where the last callout was
    };
    const Case cases[] = {
        {"no such control",
         Request(200, 10, "8"),
         [] {},
         {"Error: Unable to get handle to control.", "Error: Unable to create callout window"}},
        {"an id below 1", Request(200, 10, "0"), [] {}, {"Error: Unable to create callout window"}},
        {"a window that is no form",
         Request(200, 10),
         [&] { The<Desktop>().front = AddHostedWindow("plain", MainWindow(), 0, 0, 10, 10); },
         {"Error: Unable to create callout window"}},
        {"no current window",
         Request(200, 10),
         [] { The<Desktop>().front = nullptr; },
         {"Error: Unable to create callout window"}},
        {"an arrow that cannot be made",
         Request(200, 10),
         [&] {
             The<Desktop>().front = form.window;
             Fail("AfxRegisterWndClass");
         },
         {"Error: Exception while creating callout window", "Error: Unable to create callout window"},
         "450,413,650,423"}, // its place was found before the arrow failed
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        The<standin::Log>().lines.clear();
        test.arrange();
        LaunchBrowserAsModalCallOut(test.request);
        EXPECT_EQ(SentRectangle(), test.rectangle);
        EXPECT_THAT(LoggedErrors(), ElementsAreArray(test.errors));
        EXPECT_EQ(Arrow(), nullptr);
    }
}

TEST_F(CalloutBrowser, TheArrowGoesEvenWhenTheBrowserFails)
{
    OpenFormWithButton();
    for (const Fault fault : {Fault::Exception, Fault::Foreign})
    {
        Fail(kLaunch, fault);
        LaunchBrowserAsModalCallOut(Request(300, 0));
        EXPECT_EQ(Arrow(), nullptr);
    }
    EXPECT_THAT(LoggedErrors(), ElementsAre("AppshellV2: MorvBrowserBridge: Error during Launch of Browser as Modal.",
                                            "AppshellV2: MorvBrowserBridge: Error during Launch of Browser as Modal."));
}

TEST_F(CalloutBrowser, ClosingWithoutAnArrowDoesNothing)
{
    EXPECT_EQ(CAppShellOverlayWnd::Instance().CloseOverlayWindow(), 0);
    EXPECT_EQ(CallCount("ShowWindow") + CallCount("DestroyWindow"), 0u);
}

TEST_F(CalloutBrowser, TheOverlayHasAFixedBrowserWidthAndHangerHeight)
{
    EXPECT_EQ(COverlayWnd::GetBrowserWidth(), 630);
    EXPECT_EQ(COverlayWnd::GetHeightOfHanger(), 13);
}

FAULT_SWEEP(CalloutBrowser, {.name = "Callout",
                             .arrange = [] { OpenFormWithButton(); },
                             .act = [] { LaunchBrowserAsModalCallOut(Request(300, 200)); }});

} // namespace
