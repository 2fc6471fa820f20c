#include "standin/control/SetUpTasks.h"
#include "platform/host/MultiMonitorEngine/MmsEngine.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/MultiMonitor.h"
#include "standin/control/Preferences.h"
#include "standin/control/Windows.h"
#include "tessara/setup.h"
#include "tessara/setup/SetUpTasksDataMgr.h"
#include "tests/support/FaultSweep.h"

namespace {

using SetUpTasksWindow = HostTest;

const Texts kRegistration = {"RegisterForExecuteMorvCommandSetUpTasks", "RegisterForSetUpTasksLoadDataCommandEvent",
                             "RegisterForSetPosition", "SetUpTasksViewModelEventWrapper"};

TEST_F(SetUpTasksWindow, EachLauncherOpensItsPageWithItsFlags)
{
    struct Case
    {
        HWND (*launch)(HWND, int, int, int, int);
        std::string call;
        Texts flags;
        bool registers;
    };
    const Case cases[] = {
        {LaunchSetUpUIFromESI, "SetUpTasksWindow::Launch", {"true", "false"}, true},
        {LaunchSetUpUINotFromESI, "SetUpTasksWindow::Launch", {"false", "false"}, true},
        {LaunchSetUpMarketingPage, "SetUpTasksWindow::LaunchMarketingPage", {"false"}, true},
        {LaunchSetUpMarketingPageShowProgress, "SetUpTasksWindow::LaunchMarketingPage", {"true"}, true},
        {LaunchImportLeadsFromSetup, "SetUpTasksWindow::Launch", {"false", "true"}, false},
    };
    for (const Case& each : cases)
    {
        ClearJournal();
        EXPECT_NE(each.launch(nullptr, 5, 6, 700, 500), nullptr) << each.call;
        Texts expected = each.registers ? kRegistration : Texts{};
        expected.push_back(each.call);
        EXPECT_EQ(CallOrder({"Register", "SetUpTasks"}), expected) << each.call;
        Texts arguments = {"<null>", "5", "6", "700", "500"};
        arguments.insert(arguments.end(), each.flags.begin(), each.flags.end());
        EXPECT_EQ(LastCallTo(each.call), arguments);
    }
}

TEST_F(SetUpTasksWindow, ImportingLeadsKeepsTheCallbacksOfAnEarlierLaunch)
{
    LaunchSetUpUINotFromESI(nullptr, 0, 0, 10, 10);
    LaunchImportLeadsFromSetup(nullptr, 0, 0, 10, 10);
    CallBack("RegisterForExecuteMorvCommandSetUpTasks", "morvw:QuickSetup");
    CallBack("RegisterForExecuteMorvCommandSetUpTasks", "");
    EXPECT_EQ(CommandTextsRun(), (std::vector<std::string>{"morvw:QuickSetup", ""}));
}

TEST_F(SetUpTasksWindow, TheParentHandleIsKeptUntilReplaced)
{
    EXPECT_EQ(GetParentWindowHandle(), nullptr);
    const auto window = reinterpret_cast<HWND>(0x4242);
    SetParentWindowHandle(window);
    EXPECT_EQ(GetParentWindowHandle(), window);
}

class SetUpTasksLists : public HostTest
{
protected:
    SetUpTasksLists()
    {
        OpenCompany();
        LaunchSetUpUINotFromESI(nullptr, 0, 0, 10, 10);
    }

    void Load() { CallBack("RegisterForSetUpTasksLoadDataCommandEvent"); }
};

TEST_F(SetUpTasksLists, TheThreeListsCrossAsXmlInListOrder)
{
    AddAccount({.name = "Checking"});
    AddAccount({.name = "Savings & Loans"});
    AddCustomer({.name = "Ada"});
    AddVendor({.name = "B\xE9la"});
    AddEmployee({.name = "Cy", .hidden = true});
    AddItem({.name = "Design"});
    SetPref("Inventory", 1);
    Load();
    EXPECT_EQ(The<SetUpTasks>().accounts, L"<MorvAccounts><MorvAccountName>Checking</MorvAccountName>"
                                          L"<MorvAccountName>Savings &amp; Loans</MorvAccountName></MorvAccounts>");
    EXPECT_EQ(The<SetUpTasks>().contacts,
              L"<MorvContacts><MorvContactName>Ada</MorvContactName><MorvContactName>"
              L"B\xE9la</MorvContactName><MorvContactName>Cy</MorvContactName></MorvContacts>");
    EXPECT_EQ(The<SetUpTasks>().items, L"<MorvItems><MorvItemName>Design</MorvItemName>"
                                       L"<MorvInventoryIsOn>1</MorvInventoryIsOn></MorvItems>");
}

TEST_F(SetUpTasksLists, EmptyListsGiveEmptyAggregatesAndNoCounts)
{
    Load();
    getData();
    EXPECT_EQ(The<SetUpTasks>().accounts, L"<MorvAccounts></MorvAccounts>");
    EXPECT_EQ(The<SetUpTasks>().contacts, L"<MorvContacts></MorvContacts>");
    EXPECT_EQ(The<SetUpTasks>().items, L"<MorvItems><MorvInventoryIsOn>0</MorvInventoryIsOn></MorvItems>");
    EXPECT_EQ(The<SetUpTasks>().contactCounts, std::nullopt);
    EXPECT_EQ(The<SetUpTasks>().accountCounts, std::nullopt);
    EXPECT_EQ(The<SetUpTasks>().itemCounts, std::nullopt);
}

TEST_F(SetUpTasksLists, CountsAreByKindAndInventoryCountsOnlyWhileOn)
{
    AddCustomer({.name = "Ada"});
    AddCustomer({.name = "Old", .hidden = true});
    AddEmployee({.name = "Cy"});
    AddAccount({.name = "Checking", .type = AccntTypeType::Bank});
    AddAccount({.name = "Visa", .type = AccntTypeType::CreditCard});
    AddAccount({.name = "Amex", .type = AccntTypeType::CreditCard});
    AddAccount({.name = "Sales", .type = AccntTypeType::Income});
    AddItem({.name = "Design", .type = ItemType::Service});
    AddItem({.name = "Bolt", .type = ItemType::NonInventory});
    AddItem({.name = "Desk", .type = ItemType::Inventory});
    AddItem({.name = "Kit", .type = ItemType::Assembly});

    getData();
    EXPECT_EQ(The<SetUpTasks>().contactCounts, (std::array{1, 0, 1}));
    EXPECT_EQ(The<SetUpTasks>().accountCounts, (std::array{1, 2}));
    EXPECT_EQ(The<SetUpTasks>().itemCounts, (std::array{1, 1, 0}));

    SetPref("Inventory", 1);
    SetUpTasksDataMgr::UpdateViewModel();
    EXPECT_EQ(The<SetUpTasks>().itemCounts, (std::array{1, 1, 1}));
}

TEST_F(SetUpTasksLists, AGroupWithNothingToCountKeepsWhatTheViewModelHad)
{
    AddAccount({.name = "Sales", .type = AccntTypeType::Income});
    AddItem({.name = "Desk", .type = ItemType::Inventory});
    The<SetUpTasks>().accountCounts = {{4, 4}};
    The<SetUpTasks>().itemCounts = {{5, 5, 5}};
    getData();
    EXPECT_EQ(The<SetUpTasks>().accountCounts, (std::array{4, 4}));
    EXPECT_EQ(The<SetUpTasks>().itemCounts, (std::array{5, 5, 5}));
    EXPECT_EQ(CallCount("SetUpTasksViewModel::SetNumberOfAccounts"), 0u);
}

class SetUpTasksPosition : public SetUpTasksLists
{
protected:
    std::optional<std::array<int, 4>> Place(RECT client)
    {
        FindWindow(MainWindow())->rect = client;
        The<SetUpTasks>().position.reset();
        CallBack("RegisterForSetPosition");
        return The<SetUpTasks>().position;
    }
};

TEST_F(SetUpTasksPosition, AShortWindowGrowsUpwardsWhileTheToolbarShows)
{
    struct Case
    {
        RECT client;
        bool toolbar;
        std::array<int, 4> placed; // top, left, width, height
    };
    const Case cases[] = {
        {{.left = 10, .top = 200, .right = 810, .bottom = 800}, true, {75, 10, 800, 725}},
        {{.left = 10, .top = 200, .right = 810, .bottom = 800}, false, {200, 10, 800, 600}},
        {{.left = 0, .top = 125, .right = 900, .bottom = 725}, true, {125, 0, 900, 600}},
        {{.left = 0, .top = 0, .right = 900, .bottom = 900}, true, {0, 0, 900, 900}},
    };
    for (const Case& each : cases)
    {
        SetPref("ShowToolbar", each.toolbar);
        EXPECT_EQ(Place(each.client), each.placed) << each.client.top << " " << each.toolbar;
    }
    Fail("GetMorvClientWind");
    EXPECT_EQ(Place({.left = 0, .top = 0, .right = 900, .bottom = 900}), std::nullopt);
}

TEST_F(SetUpTasksPosition, WithSeveralMonitorsTheHomeAreaIsUsedWhenKnown)
{
    The<MultiMonitor>().enabled = true;
    SetPref("ShowToolbar", false);
    const RECT client{.left = 100, .top = 50, .right = 1100, .bottom = 850};
    EXPECT_EQ(Place(client), (std::array{50, 100, 1000, 800}));
    EXPECT_EQ(The<MultiMonitor>().log.back().message, "Unable to get MorvHomeClientRect in SetupTasks!");
    EXPECT_EQ(The<MultiMonitor>().log.back().level, MmsLogLevel::Error);

    The<MultiMonitor>().homeClient = RECT{.left = 200, .top = 0, .right = 1000, .bottom = 800};
    EXPECT_EQ(Place(client), (std::array{50, 300, 800, 800}));
    EXPECT_EQ(LastCallTo("MorvMmsApp::GetMorvHomeClientRect"), (Texts{"0", "0", "1000", "800"}));
}

FAULT_SWEEP(SetUpTasks, {.name = "LoadCountPlace",
                         .arrange =
                             [] {
                                 OpenCompany();
                                 AddAccount({.name = "Checking"});
                                 AddCustomer({.name = "Ada"});
                                 AddItem({.name = "Design"});
                             },
                         .act =
                             [] {
                                 LaunchSetUpUIFromESI(nullptr, 0, 0, 10, 10);
                                 CallBack("RegisterForSetUpTasksLoadDataCommandEvent");
                                 CallBack("RegisterForSetPosition");
                                 getData();
                             },
                         .mayThrow = true});

} // namespace
