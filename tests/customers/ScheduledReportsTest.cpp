#include "standin/control/ScheduledReports.h"
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/Mail.h"
#include "standin/control/Messages.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "tessara/customers.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr const char* kBlocking =
    "A setting in your Morvane preference is blocking the scheduled reports.<br><br> To unblock:<br><br>";
constexpr const char* kAdministrator =
    "Exit Morvane, right-click the Morvane icon, and select <b>Run as administrator.</b><br><br>";

class ScheduledReportsBridge : public HostTest
{
protected:
    // The company is opened here, before a test body runs, so the listener test can start with
    // closing it.
    ScheduledReportsBridge() { OpenCompany(); }

    ScheduledReports& reports = The<ScheduledReports>();
};

TEST_F(ScheduledReportsBridge, WithoutTheTaskOrTheRightsToMakeItTheSetUpWindowStaysClosed)
{
    // Neither the task nor the rights exist, so the first launch shows the administrator advice
    // alone. With the preference set, the second launch puts the preference advice in front of it.
    // Both launches leave the window closed, hence two messages and no openings.
    LaunchScheduleSetupWindow();
    SetPref("KeepRunningForQuickStartups", 1);
    LaunchScheduleSetupWindow();
    ASSERT_THAT(ShownMessages(), SizeIs(2));
    EXPECT_EQ(ShownMessages()[0].text, std::string(kBlocking) + kAdministrator);
    // The text is compared exactly, so the padding in front of "And" must be exactly 68 entities,
    // which is 408 characters of markup.
    std::string spaces;
    for (int space = 0; space < 68; ++space)
        spaces += "&nbsp;";
    EXPECT_EQ(ShownMessages()[1].text, std::string(kBlocking) +
                                           "Select <b>Preferences > General > My Preferences</b> and clear the <b>Keep "
                                           "Morvane loaded in the background</b> option.<br><br>" +
                                           spaces + " And <br><br>" + kAdministrator);
    EXPECT_EQ(reports.setupWindowOpenings, 0);

    // Administrator rights are enough on their own: the task is still missing and the preference
    // is still 1, yet the window opens and the message count stays at two.
    reports.runningAsAdmin = true;
    LaunchScheduleSetupWindow();
    EXPECT_THAT(ShownMessages(), SizeIs(2));
    EXPECT_EQ(reports.setupWindowOpenings, 1);
}

TEST_F(ScheduledReportsBridge, TheInformationalMessageIsOfferedUntilItIsAcknowledged)
{
    reports.taskExists = true;
    AddMessage({.context = "SRInfoMsgURL", .value = "https://morvane.example/scheduled"});
    // The first launch offers the message and it is not acknowledged, the second offers it again
    // and it is, and the third no longer offers it. That makes two offers but three openings, so a
    // message left unacknowledged does not hold the window back.
    reports.acknowledgesMessage = false;
    LaunchScheduleSetupWindow();
    reports.acknowledgesMessage = true;
    LaunchScheduleSetupWindow();
    LaunchScheduleSetupWindow();

    EXPECT_THAT(reports.offeredMessages,
                ElementsAre("https://morvane.example/scheduled", "https://morvane.example/scheduled"));
    EXPECT_TRUE(The<Forms>().oneTimeMessagesAsked.contains(2621));
    EXPECT_EQ(reports.setupWindowOpenings, 3);
    EXPECT_THAT(ShownMessages(), IsEmpty());
}

TEST_F(ScheduledReportsBridge, AnAddressThatCannotBeReadIsOfferedEmptyAndLogged)
{
    reports.taskExists = true;
    // A failed lookup must not stop the launch. The offer is still made, with an empty address,
    // and only the error log tells that the read failed.
    Fail("IMessageDatabase::Lookup");
    LaunchScheduleSetupWindow();
    EXPECT_THAT(reports.offeredMessages, ElementsAre(""));
    EXPECT_EQ(reports.setupWindowOpenings, 1);
    EXPECT_THAT(Logged(Util::kLogError),
                ElementsAre(StartsWith("Error in ScheduledReportsBridge::GetInfoMsgURLfromOCD(): ")));
}

TEST_F(ScheduledReportsBridge, TheTaskAndTheMemorisedReportsAreTheHosts)
{
    // The steps build on each other: with no task there is nothing to enable, setting up creates
    // it, and deleting it makes the existence check false again.
    EXPECT_FALSE(ScheduleReportTaskExists());
    EXPECT_FALSE(EnableScheduleReportTaskIfDisabled());
    EXPECT_TRUE(SetupScheduleReportTask());
    EXPECT_TRUE(ScheduleReportTaskExists());
    EXPECT_TRUE(DeleteScheduleReportTask());
    EXPECT_FALSE(ScheduleReportTaskExists());
    reports.deactivatedFromOcd = true;
    EXPECT_TRUE(IsScheduledReportDeactivatedFromOCD());

    for (const char* name : {"Sales by Customer", "Profit & Loss", "Aged Receivables"})
        AddToList(MemorizedReportRecord{.name = name});
    int count = 0;
    GetNumberOfMemorizedReports(count);
    EXPECT_EQ(count, 3);
    // Positions count from zero, so 1 is the second of the three names. Both 3, one past the end,
    // and -1 fall outside 0 to 2 and give an empty text.
    EXPECT_EQ(TakeTask(GetNameOfNthMemorizedReport(1)), "Profit & Loss");
    EXPECT_EQ(TakeTask(GetNameOfNthMemorizedReport(3)), "");
    EXPECT_EQ(TakeTask(GetNameOfNthMemorizedReport(-1)), "");

    RefreshMemorizedRptDetails();
    // The size is asserted first because the next line indexes the third entry. The name is the
    // second element of each tuple.
    ASSERT_THAT(reports.windowReports, SizeIs(3));
    EXPECT_EQ(std::get<1>(reports.windowReports[2]), "Aged Receivables");
}

TEST_F(ScheduledReportsBridge, TheDefaultMailAccountIsHandedOverCutToItsRoom)
{
    Mail& mail = The<Mail>();
    mail.webMailIds = {"reports@belanger.example", "renee@belanger.example"};
    mail.defaultWebMailId = "reports@belanger.example";
    // The account is looked up under the default id, so the key must equal defaultWebMailId. The
    // token is made 600 characters long to exceed the 512 that the caller provides.
    mail.webMailAccounts["reports@belanger.example"] = {.server = "smtp.belanger.example",
                                                        .serverKind = "SMTP",
                                                        .encryptedPassword = EncryptedPassword("s3cret&more"),
                                                        .token = std::string(600, 't'),
                                                        .identityUser = "renee",
                                                        .port = 587,
                                                        .ssl = 1,
                                                        .extendedSecurity = 2};
    EXPECT_TRUE(HasEmailIdSet());

    char server[16], kind[16], id[16], password[16], token[512], user[256];
    // The numbers start at -1 so that a value left unwritten would show. The reserved one comes
    // back as 0.
    int port = -1, ssl = -1, reserved = -1, security = -1;
    // The single size at the end, 16 here, covers the first four buffers. The 21 characters of the
    // server name are therefore cut to 15 plus the terminator. The token is cut to 511 although
    // its size is not passed, so a caller must bring 512 characters of room for it.
    LoadEMailData(server, kind, id, password, token, user, &port, &ssl, &reserved, &security, sizeof server);
    EXPECT_STREQ(server, "smtp.belanger.e");
    EXPECT_STREQ(kind, "SMTP");
    EXPECT_STREQ(id, "reports@belange");
    EXPECT_STREQ(password, "s3cret&more");
    EXPECT_EQ(std::string(token), std::string(511, 't'));
    EXPECT_STREQ(user, "renee");
    EXPECT_EQ(std::tuple(port, ssl, reserved, security), std::tuple(587, 1, 0, 2));

    mail = {};
    EXPECT_FALSE(HasEmailIdSet());
    LoadEMailData(server, kind, id, password, token, user, &port, &ssl, &reserved, &security, sizeof server);
    EXPECT_STREQ(server, "");
    EXPECT_STREQ(password, "");
    EXPECT_EQ(std::tuple(port, ssl, reserved, security), std::tuple(0, 0, 0, 0));
}

TEST_F(ScheduledReportsBridge, TheListenerEndsTheSchedulingLayerWhenTheFileCloses)
{
    // Ending a listener that was never started does nothing, and starting it twice still gives one
    // notification per close: the count is 1, not 2. Once it is ended, closing the company again
    // leaves the count where it was.
    TerminateDataChangeListener();
    InitDataChangeListener();
    InitDataChangeListener();
    CloseCompany();
    EXPECT_EQ(reports.uninitialized, 1);
    TerminateDataChangeListener();
    OpenCompany();
    CloseCompany();
    EXPECT_EQ(reports.uninitialized, 1);
}

TEST_F(ScheduledReportsBridge, SmallForwardersReachTheirHosts)
{
    SetIniValue("SCHEDULED_REPORTS", "REPORTSTOFAIL", "Profit & Loss");
    EXPECT_EQ(TakeLocal(DebugGetMemorizedReportsToFail()), "Profit & Loss");
    // A null text sends no event, so the list below holds only the second call's.
    TrackScheduledReportInfo(nullptr);
    TrackScheduledReportInfo("Scheduled=3");
    EXPECT_THAT(UsageEvents(), ElementsAre(UsageEvent{226, "Scheduled=3"}));
    InfoMsgHTMLForDotNet("<b>Sent</b>");
    EXPECT_THAT(ShownMessages(), ElementsAre(ShownMessage{ShownMessage::Information, 0, "", "<b>Sent</b>"}));
    CreateEmailErrorDialog();
    CreateMorvEmailErrorDialog();
    EXPECT_EQ(CallCount("ShowErrorDialog") + CallCount("ShowMorvEmailErrorDialog"), 2u);

    The<ScheduledReports>().activeSchedules = 2;
    EXPECT_EQ(GetNumberOfActiveSchedulesSetup(), 2);
    EXPECT_TRUE(RunScheduledReports());
    // Making the schedules inactive brings the count from 2 to 0, so the first count must be read
    // before this call.
    MakeSchedulesInactive();
    EXPECT_EQ(GetNumberOfActiveSchedulesSetup(), 0);
    EXPECT_TRUE(ScheduledReportsCompanyFileUpgrade(3));
    EXPECT_TRUE(LaunchScheduleReportCenter(nullptr, 0, 0, 600, 400));
}

FAULT_SWEEP(ScheduledReports,
            {.name = "SetUpWindow",
             .arrange =
                 [] {
                     OpenCompany();
                     The<ScheduledReports>().taskExists = true;
                     AddMessage({.context = "SRInfoMsgURL", .value = "https://morvane.example/scheduled"});
                 },
             .act = [] { LaunchScheduleSetupWindow(); },
             .mayThrow = true},
            {.name = "MailAccount",
             .arrange =
                 [] {
                     OpenCompany();
                     // The default id and the key of the account must match, otherwise the call
                     // would take the path without an account.
                     The<Mail>().defaultWebMailId = "a@b.example";
                     The<Mail>().webMailAccounts["a@b.example"] = {.server = "smtp.b.example", .port = 25};
                 },
             .act =
                 [] {
                     // Each of the four texts has 32 characters, the size passed as the last
                     // argument. The token and user buffers keep the same room as in the test
                     // above.
                     char text[4][32], token[512], user[256];
                     int numbers[4];
                     LoadEMailData(text[0], text[1], text[2], text[3], token, user, &numbers[0], &numbers[1],
                                   &numbers[2], &numbers[3], 32);
                 },
             .mayThrow = true});

} // namespace
