#include "platform/host/AppServicesLib/LayoutChanged.h"
#include "platform/host/AppServicesLib/NudgeHighlighter.h"
#include "standin/control/MainFrame.h"
#include "standin/control/Preferences.h"
#include "standin/control/Reports.h"
#include "standin/control/Windows.h"
#include "tessara/navigation.h"
#include "tests/navigation/FormFixture.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr RECT kNormal{100, 50, 900, 650};

class FormLayout : public FormTest
{
protected:
    FormState& form = OpenTransactionForm({.nameHistory = true});
    Window& window = *FindWindow(form.record->window);
    NoticeRecorder<CNotifyLayoutChanged> layouts;

    HWND ManagerWindow() const { return form.record->manager.window; }
};

TEST_F(FormLayout, TheFormFollowsItsRibbonAndTellsOfTheNewLayout)
{
    OnFormResizeOnRibbonExpandCollapse(false);
    EXPECT_FALSE(form.ribbonExpanded);
    EXPECT_EQ(CallOrder({"CTransactionForm::"}),
              (Texts{"CTransactionForm::OnRibbonExpandCollapse", "CTransactionForm::ResizeForRibbon"}));
    EXPECT_THAT(LastCallTo("CTransactionForm::ResizeForRibbon"), ElementsAre("false", "true"));
    ASSERT_THAT(layouts.notices, SizeIs(1));
    EXPECT_EQ(layouts.notices[0].window, ManagerWindow());
}

// The host's accessor reports a missing form manager and gives no window, and the notice goes out with none.
TEST_F(FormLayout, AFormWithoutAManagerStillFollowsItsRibbon)
{
    form.record->hasManager = false;
    OnFormResizeOnRibbonExpandCollapse(true);
    EXPECT_EQ(CallOrder({"CTransactionForm::"}),
              (Texts{"CTransactionForm::OnRibbonExpandCollapse", "CTransactionForm::ResizeForRibbon"}));
    EXPECT_THAT(LastCallTo("CTransactionForm::OnRibbonExpandCollapse"), ElementsAre("true"));
    EXPECT_THAT(LastCallTo("CTransactionForm::ResizeForRibbon"), ElementsAre("true", "true"));
    ASSERT_THAT(layouts.notices, SizeIs(1));
    EXPECT_EQ(layouts.notices[0].window, nullptr);
    EXPECT_THAT(The<standin::Log>().failedAssertions, ElementsAre("GlueValidHandle(mgr)"));

    The<Desktop>().front = MainWindow();
    OnFormResizeOnRibbonExpandCollapse(false);
    EXPECT_THAT(layouts.notices, SizeIs(1)) << "a window without a form is left alone";
}

TEST_F(FormLayout, SuperMaxModeMaximisesGrowsTheFormAndRestoresTheWindow)
{
    form.ribbonExpanded = false;
    OnSuperMaxMode(true);
    EXPECT_TRUE(window.maximized);
    EXPECT_TRUE(form.ribbonExpanded);
    EXPECT_TRUE(form.superMax);
    EXPECT_TRUE(The<MainFrame>().superMax);
    EXPECT_EQ(window.rect.Height(), kNormal.Height() + kMainFrameBars) << "the form takes the room of the bars";
    EXPECT_THAT(LastCallTo("FormMgrDoMessage"), ElementsAre("37", "0", "0", "800", "720"));

    OnSuperMaxMode(false);
    EXPECT_FALSE(window.maximized);
    EXPECT_FALSE(form.ribbonExpanded);
    EXPECT_FALSE(The<MainFrame>().superMax);
    EXPECT_EQ(window.rect, kNormal);
    EXPECT_THAT(layouts.notices, SizeIs(4));
}

// The second entry saves the placement of a window that is already maximised, and that one is not shown normally,
// so leaving leaves the window as it is.
TEST_F(FormLayout, ASecondEntryMakesLeavingRestoreNothing)
{
    OnSuperMaxMode(true);
    OnSuperMaxMode(true);
    OnSuperMaxMode(false);
    EXPECT_TRUE(window.maximized);
    EXPECT_EQ(CallCount("SetWindowPlacement"), 0u);
}

TEST_F(FormLayout, LeavingWithoutEnteringRestoresNothing)
{
    form.ribbonExpanded = false;
    OnSuperMaxMode(false);
    EXPECT_EQ(CallCount("SetWindowPos") + CallCount("SetWindowPlacement"), 0u);
    EXPECT_THAT(layouts.notices, SizeIs(1));
}

TEST_F(FormLayout, TheOneWindowPreferenceKeepsTheWindowSizeButNotTheRest)
{
    SetPref("OneWindowMode", true);
    OnSuperMaxMode(true);
    EXPECT_FALSE(window.maximized);
    EXPECT_TRUE(The<MainFrame>().superMax);
    EXPECT_EQ(window.rect.Height(), kNormal.Height() + kMainFrameBars);
}

// Without a company there is no preference to keep the size: the window is maximised.
TEST_F(FormLayout, WithoutACompanySuperMaxModeStillMaximises)
{
    SetPref("OneWindowMode", true);
    CloseCompany();
    OnSuperMaxMode(true);
    EXPECT_TRUE(window.maximized);
}

TEST_F(FormLayout, ATabChangeRepaintsTheFormOrOnlyTellsOfIt)
{
    RibbonTabSelectionChanged();
    EXPECT_THAT(CallsTo("FormMgrInval"), ElementsAre(ElementsAre(Value(ManagerWindow()).Text(), "false")));
    The<Desktop>().front = MainWindow();
    RibbonTabSelectionChanged();
    The<Desktop>().front = nullptr;
    RibbonTabSelectionChanged();
    ASSERT_THAT(layouts.notices, SizeIs(2));
    EXPECT_EQ(layouts.notices[0].window, form.record->window);
    EXPECT_EQ(layouts.notices[1].window, MainWindow());
    EXPECT_THAT(CallsTo("FormMgrInval"), SizeIs(1));
}

TEST_F(FormLayout, InvoicesAndSalesReceiptsNudgeTowardsTheShippingManager)
{
    NoticeRecorder<CNotifyNudgeHighlighter> nudges;
    ShowShippingManagerNudge();
    form.id = 729;
    ShowShippingManagerNudge();
    form.id = 730;
    ShowShippingManagerNudge();
    ASSERT_THAT(nudges.notices, SizeIs(2));
    EXPECT_EQ(nudges.notices[0].name, "ShippingManagerInvoice");
    EXPECT_EQ(nudges.notices[1].name, "ShippingManagerCashSale");
    EXPECT_EQ(nudges.notices[1].formManager, &form.record->manager);
    EXPECT_THAT(nudges.notices[1].controls, IsEmpty());
}

TEST_F(FormLayout, TheMultiMonitorRestrictionGoesToTheRibbon)
{
    ResrictSuperMaxInMultiMonitorMode(true);
    EXPECT_THAT(LastCallTo("MorvFormNavBarControl::ResrictSuperMaxInMultiMonitorMode"), ElementsAre("true"));
}

using ReportRibbon = FormTest;

TEST_F(ReportRibbon, EachControlReachesTheFrontReport)
{
    OnHandleReportRibbonButtonBar(1);
    EXPECT_EQ(CallCount("RibbonButtonBarProc"), 0u) << "no report, no call";

    OpenReportWindow("Profit & Loss");
    OnHandleReportRibbonButtonBar(1);
    OnHandleReportRibbonMenuMsg(2);
    OnHandleReportRibbonDateRange(3);
    OnHandleReportRibbonQuickControlBasis(4);
    OnHandleReportRibbonShowColumns(5);
    OnHandleReportRibbonFromDate(3, 1, 2024);
    OnHandleReportRibbonToDate(3, 31, 2024);
    OnHandleReportQuickFilter("Ada");
    EXPECT_EQ(
        CallOrder({"Ribbon", "CReportModifierForm::"}),
        (Texts{"RibbonButtonBarProc", "RibbonRptDoCommand", "RibbonRptDateRange", "RibbonRptQuickControlBasis",
               "RibbonRptShowColumns", "RibbonRptFromDate", "RibbonRptToDate", "CReportModifierForm::ModifyReport"}));
    EXPECT_THAT(LastCallTo("RibbonRptToDate"), ElementsAre("true", "3", "31", "2024"));
    EXPECT_THAT(LastCallTo("CReportModifierForm::ModifyReport"), ElementsAre("true", "Profit & Loss", "10011", "Ada"));
}

TEST_F(ReportRibbon, AQuickFilterWithoutATitleStillModifiesTheReport)
{
    OpenReportWindow("Sales").hasManager = false;
    OnHandleReportQuickFilter("x");
    EXPECT_THAT(LastCallTo("CReportModifierForm::ModifyReport"), ElementsAre("true", "", "10011", "x"));
    OpenReportWindow("Sales");
    Fail("WMGetTitle");
    OnHandleReportQuickFilter("y");
    EXPECT_THAT(LastCallTo("CReportModifierForm::ModifyReport"), ElementsAre("true", "", "10011", "y"));
}

FAULT_SWEEP(FormLayout,
            {.name = "SuperMax",
             .arrange = OpenCompany,
             .act =
                 [] {
                     OpenTransactionForm({.nameHistory = true});
                     OnSuperMaxMode(true);
                     OnSuperMaxMode(false);
                 },
             .tidy = CloseTransactionForms,
             .mayThrow = true},
            {.name = "RibbonTab",
             .arrange = OpenCompany,
             .act =
                 [] {
                     OpenTransactionForm({});
                     RibbonTabSelectionChanged();
                     ShowShippingManagerNudge();
                 },
             .tidy = CloseTransactionForms,
             .mayThrow = true},
            {.name = "RibbonWithoutManager",
             .arrange = OpenCompany,
             .act =
                 [] {
                     OpenTransactionForm({}).record->hasManager = false;
                     OnFormResizeOnRibbonExpandCollapse(false);
                 },
             .tidy = CloseTransactionForms,
             .mayThrow = true},
            {.name = "QuickFilter",
             .act = [] { OpenReportWindow("Sales"), OnHandleReportQuickFilter("x"); },
             .mayThrow = true});

} // namespace
