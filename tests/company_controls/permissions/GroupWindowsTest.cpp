#include "standin/control/Forms.h"
#include "standin/control/Windows.h"
#include "tessara/company_controls.h"
#include "tests/support/FaultSweep.h"

namespace {

using PermissionGroupWindows = HostTest;

TEST_F(PermissionGroupWindows, TheLaunchersHandTheirArgumentsOnUnchanged)
{
    const HWND window = LaunchDLPManageGroupsUI(MainWindow(), 10, 20, 640, 480, "CUSTOMER");
    EXPECT_NE(window, nullptr);
    EXPECT_THAT(LastCallTo("DLPGroupListInterop::LaunchDLPManageGroupsUI"),
                ElementsAre(testing::_, "10", "20", "640", "480", "CUSTOMER"));
    LaunchCustGroupWindow({4, "West"});
    LaunchEmployeeGroupWindow({0, ""});
    LaunchVendorGroupWindow({7, "Trades"});
    EXPECT_THAT(LastCallTo("DLPCustGroupInterop::LaunchCustGroupWindow"), ElementsAre("4", "West"));
    EXPECT_THAT(LastCallTo("DLPEmployeeGroupInterop::LaunchEmployeeGroupWindow"), ElementsAre("0", ""));
    EXPECT_THAT(LastCallTo("DLPVendorGroupInterop::LaunchVendorGroupWindow"), ElementsAre("7", "Trades"));
}

TEST_F(PermissionGroupWindows, AWindowThatThrowsIsLoggedOnce)
{
    struct Case
    {
        const char* call;
        std::function<void()> launch;
        const char* line;
    };
    for (const auto& [call, launch, line] :
         std::vector<Case>{{"DLPGroupListInterop::LaunchDLPManageGroupsUI",
                            [] { EXPECT_EQ(LaunchDLPManageGroupsUI(MainWindow(), 0, 0, 1, 1, nullptr), nullptr); },
                            "LaunchDLPManageGroupsUI : Error during Launch of DLP manage groups UI."},
                           {"DLPCustGroupInterop::LaunchCustGroupWindow",
                            [] {
                                LaunchCustGroupWindow({1, ""});
                            },
                            "DLPUIMgr: Error during Launch of customer group DLP UI."},
                           {"DLPEmployeeGroupInterop::LaunchEmployeeGroupWindow",
                            [] {
                                LaunchEmployeeGroupWindow({1, ""});
                            },
                            "DLPUIMgr: Error during Launch of employee group DLP UI."},
                           {"DLPVendorGroupInterop::LaunchVendorGroupWindow",
                            [] {
                                LaunchVendorGroupWindow({1, ""});
                            },
                            "DLPUIMgr: Error during Launch of vendor group DLP UI."}})
    {
        for (const Fault fault : {Fault::Exception, Fault::Foreign})
        {
            ClearFaults();
            Fail(call, fault);
            const std::size_t errors = LoggedErrors().size();
            launch();
            EXPECT_EQ(LoggedErrors().size(), errors + 1) << call;
            EXPECT_EQ(LoggedErrors().back(), line);
        }
    }
}

TEST_F(PermissionGroupWindows, TheOneTimeMessageCountsAsShownOnlyWhenTheHostAnswersOne)
{
    EXPECT_TRUE(ShowDLPOTMMsg(812));
    EXPECT_FALSE(ShowDLPOTMMsg(812));
    EXPECT_TRUE(The<Forms>().oneTimeMessagesAsked.contains(812));
    for (const int answer : {0, 2, -1})
    {
        Script("OneTimeMessage", answer);
        EXPECT_FALSE(ShowDLPOTMMsg(813)) << answer;
    }
    Script("OneTimeMessage", 1);
    EXPECT_TRUE(ShowDLPOTMMsg(813));
}

FAULT_SWEEP(PermissionGroupWindows, {.name = "Launch",
                                     .act =
                                         [] {
                                             LaunchDLPManageGroupsUI(MainWindow(), 0, 0, 800, 600, "");
                                             LaunchCustGroupWindow({1, "West"});
                                             LaunchEmployeeGroupWindow({1, ""});
                                             LaunchVendorGroupWindow({1, ""});
                                             ShowDLPOTMMsg(812);
                                         },
                                     .mayThrow = true});

} // namespace
