/*
 * Checks the simulated window geometry: MulDiv, regions, device contexts, monitors and window
 * classes. Regions and contexts are counted from creation to release, and Audit reports what was
 * not given back, so ownership is tested along with the shapes. A region passed to SetWindowRgn
 * changes hands only if the call succeeds. Points in a region are relative to its window, while
 * ShowsPoint takes screen coordinates.
 */
#include "platform/host/CommandsUiLib/Monitors.h"
#include "platform/windows/CWnd.h"
#include "standin/control/Windows.h"
#include "tessara/owner.h"
#include "tests/support/HostTest.h"

namespace {

using Geometry = HostTest;

TEST_F(Geometry, MulDivRoundsHalvesAwayFromZero)
{
    struct Case
    {
        int number, numerator, denominator, result;
    };
    const Case cases[] = {
        {100, 144, 96, 150},
        {3, 120, 96, 4},
        {5, 1, 2, 3},
        {-5, 1, 2, -3},
        {5, -1, 2, -3},
        {-5, -1, 2, 3},
        {7, 1, 4, 2},
        {-7, 1, 4, -2},
        {5, 3, -2, -8},
        {613, 96, 144, 409},
        {1, 1, 0, -1},
        {0, 5, 7, 0},
        {0x7FFFFFFF, 2, 2, 0x7FFFFFFF},
        {0x7FFFFFFF, 2, 1, -1},
    };
    // The product must be formed in more than 32 bits, since 0x7FFFFFFF * 2 / 2 has to come back
    // whole. A zero denominator or a result that does not fit gives -1. 5 * 3 / -2 is -7.5 and
    // rounds to -8.
    for (const auto& [number, numerator, denominator, result] : cases)
        EXPECT_EQ(MulDiv(number, numerator, denominator), result)
            << number << " * " << numerator << " / " << denominator;
}

TEST_F(Geometry, AWindowShowsOnlyItsRegionAndTakesItOver)
{
    const HWND window = AddWindow({.name = "arrow", .rect = {100, 100, 200, 150}});
    const POINT triangle[] = {{50, 0}, {35, 15}, {65, 15}};
    const HRGN region = CreatePolygonRgn(triangle, 3, WINDING);
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(PtInRegion(region, 50, 10));
    // The triangle has its tip at (50, 0) and widens downwards, so near the top only a narrow
    // strip around x = 50 lies inside.
    EXPECT_FALSE(PtInRegion(region, 36, 1));

    ASSERT_NE(SetWindowRgn(window, region, TRUE), 0);
    EXPECT_EQ(FindWindow(window)->region, (Polygon{{{50, 0}, {35, 15}, {65, 15}}, WINDING}));
    // The window starts at (100, 100), so screen point (150, 110) is (50, 10) in the region and
    // (101, 101) is (1, 1), outside the triangle.
    EXPECT_TRUE(ShowsPoint(window, {150, 110}));
    EXPECT_FALSE(ShowsPoint(window, {101, 101}));
    EXPECT_FALSE(PtInRegion(region, 50, 10)) << "the window owns it now";
    EXPECT_FALSE(DeleteObject(region));

    // A null region removes the shape, and the full rectangle shows again.
    SetWindowRgn(window, nullptr, TRUE);
    EXPECT_TRUE(ShowsPoint(window, {101, 101}));
}

TEST_F(Geometry, FillModesDifferOnAnOutlineThatCrossesItself)
{
    // A five-pointed star drawn in one stroke: its centre is wound twice.
    const POINT star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    // These regions are never given to a window, so the owners have to delete them.
    Owner<HGDIOBJ, DeleteObject> alternate(CreatePolygonRgn(star, 5, ALTERNATE));
    Owner<HGDIOBJ, DeleteObject> winding(CreatePolygonRgn(star, 5, WINDING));
    // ALTERNATE leaves out points wound an even number of times, while WINDING keeps those whose
    // count is not zero. The centre has the count 2 and the tip at (50, 10) the count 1, so only
    // the centre tells the two modes apart.
    EXPECT_FALSE(PtInRegion(static_cast<HRGN>(alternate.Get()), 50, 50));
    EXPECT_TRUE(PtInRegion(static_cast<HRGN>(winding.Get()), 50, 50));
    EXPECT_TRUE(PtInRegion(static_cast<HRGN>(alternate.Get()), 50, 10));
    EXPECT_EQ(CreatePolygonRgn(star, 1, WINDING), nullptr);
    EXPECT_EQ(CreatePolygonRgn(star, 5, 3), nullptr);
}

TEST_F(Geometry, ARegionThatNoOneTookIsALeak)
{
    const POINT line[] = {{0, 0}, {1, 1}};
    const HRGN region = CreatePolygonRgn(line, 2, ALTERNATE);
    // The call fails without a window, so the region still belongs to the caller, who must delete
    // it.
    EXPECT_EQ(SetWindowRgn(nullptr, region, TRUE), 0);
    EXPECT_THAT(Audit(), ElementsAre("GDI region: 1 not given back"));
    DeleteObject(region);
    EXPECT_THAT(Audit(), IsEmpty());
}

TEST_F(Geometry, TheScreensContextGivesItsDpi)
{
    The<Desktop>().dpiX = 144;
    The<Desktop>().dpiY = 120;
    const HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 144);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 120);
    EXPECT_EQ(GetDeviceCaps(screen, HORZRES), 1920);
    EXPECT_THAT(Audit(), ElementsAre("device context: 1 not given back"));
    // A context can be released only with the window it was taken for, here none. The failed
    // attempt leaves it open for the next line.
    EXPECT_EQ(ReleaseDC(MainWindow(), screen), 0) << "not the window it belongs to";
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 0);
    EXPECT_THAT(Audit(), IsEmpty());
}

TEST_F(Geometry, ARectangleIsMovedOntoTheMonitorThatHoldsMostOfIt)
{
    struct Case
    {
        RECT rect;
        UINT flags;
        RECT fitted;
    };
    const Case cases[] = {
        {{300, 413, 600, 613}, MONITOR_CLIP, {300, 413, 600, 613}},
        {{1800, 1000, 2000, 1200}, MONITOR_CLIP, {1720, 880, 1920, 1080}},
        {{-50, -20, 50, 80}, MONITOR_CLIP, {0, 0, 100, 100}},
        {{2100, 10, 2300, 110}, MONITOR_CLIP, {2100, 10, 2300, 110}},
        {{1900, 10, 2100, 110}, MONITOR_CLIP, {1920, 10, 2120, 110}},
        {{5000, 10, 5200, 110}, MONITOR_CLIP, {3000, 10, 3200, 110}},
        {{0, 0, 100, 100}, MONITOR_CENTER, {910, 490, 1010, 590}},
    };
    // The second monitor begins at x = 1920 and is less high than the first. The rectangle from
    // 1900 to 2100 has 180 of its 200 columns there and moves right to 1920; the one at 5000
    // touches neither and goes to the nearer monitor. Centring on the first gives (1920 - 100) / 2
    // = 910 and (1080 - 100) / 2 = 490.
    The<Desktop>().monitors = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
    for (const auto& [rect, flags, fitted] : cases)
    {
        RECT moved = rect;
        ClipOrCenterRectToMonitor(&moved, flags);
        EXPECT_EQ(moved, fitted) << rect.left << "," << rect.top;
    }
}

TEST_F(Geometry, AWindowClassIsRegisteredOnceForItsTraits)
{
    const auto cursor = LoadCursorA(nullptr, IDC_ARROW);
    const auto brush = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const char* name = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW, cursor, brush);
    // The pointers are compared, not the characters: equal traits must give back the same name,
    // and a name must stay valid after later registrations.
    EXPECT_EQ(AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW, cursor, brush), name);
    EXPECT_NE(AfxRegisterWndClass(CS_VREDRAW, cursor, brush), name);
    const WindowClass& registered = The<Desktop>().classes.at(name);
    EXPECT_EQ(registered.cursor, cursor);
    EXPECT_EQ(registered.background, brush);
    EXPECT_NE(cursor, nullptr);
    EXPECT_TRUE(DeleteObject(brush)) << "a stock object is never deleted, and that is no error";

    Fail("AfxRegisterWndClass");
    try
    {
        AfxRegisterWndClass(0);
        ADD_FAILURE() << "registered";
    }
    catch (CResourceException* exception)
    {
        // The exception arrives as a pointer, so the handler has to free it.
        delete exception;
    }
}

} // namespace
