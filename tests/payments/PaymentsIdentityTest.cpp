#include "src/payments/identity/PaymentsIdentity.h"

#include "platform/host/MerchantLib/PaymentsIdentitySetup.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Payments.h"
#include "standin/control/Preferences.h"
#include "tests/support/FaultSweep.h"

#include <algorithm>

namespace {

const char* const kCount = "PAYMENTS_IDENTITY_COMPANYFILE_COUNT";
const char* const kResetVersion = "PAYMENTS_IDENTITY_RESET_VERSION";

class PaymentsIdentity : public HostTest
{
protected:
    PaymentsIdentity() { The<PaymentsSignIn>().merchantAccount = true; }

    static void Reopen()
    {
        CloseCompany();
        OpenCompany();
    }

    static std::vector<std::string> Shown() { return The<PaymentsSignIn>().setupWindowsShown; }

    static std::vector<std::string> Orchid()
    {
        std::vector<std::string> lines;
        for (const std::string& line : Logged(Util::kLogInformation))
            if (line.starts_with("ORCHID: ") && !line.starts_with("ORCHID: PIC Feature") &&
                line != "ORCHID: Company file open notified")
                lines.push_back(line);
        return lines;
    }
};

TEST_F(PaymentsIdentity, AFirstOpenWithTheDefaultsCountsButShowsNothing)
{
    OpenCompany();
    EXPECT_EQ(UserPreference(kResetVersion), "0");
    EXPECT_EQ(UserPreference(kCount), "1");
    EXPECT_THAT(Orchid(), ElementsAre("ORCHID: Company file open Trigger disabled"));
    EXPECT_EQ(The<PaymentsSignIn>().realmAccessChecksScheduled, 1);
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("ORCHID: PIC Feature status : 1 "));
}

TEST_F(PaymentsIdentity, WithTheTriggerOnTheThirdAndEveryLaterOpenShowsTheWindow)
{
    SetRemoteValue("PIC", "ShowOnCompanyFileOpen", "1");
    OpenCompany();
    Reopen();
    EXPECT_THAT(Shown(), IsEmpty());
    Reopen();
    Reopen();
    EXPECT_THAT(Shown(), ElementsAre("COMPANY_FILE_OPEN", "COMPANY_FILE_OPEN"));
    EXPECT_EQ(UserPreference(kCount), "4") << "showing the window resets nothing";
    EXPECT_THAT(Orchid(), ElementsAre("ORCHID: Company file open frequency NOT matched",
                                      "ORCHID: Company file open frequency NOT matched",
                                      "ORCHID: Company file open frequency matched",
                                      "ORCHID: Company file open frequency matched"));
}

TEST_F(PaymentsIdentity, RemoteTextsReadAsTheirLeadingNumber)
{
    struct Case
    {
        const char* trigger;
        const char* threshold;
        bool shown;
    };
    const Case cases[] = {
        {"01", "0", true},    {"1.5", "-2", true}, {"1", "abc", true},
        {"true", "0", false}, {"2", "0", false},   {"1", "2", false},
    };
    for (const Case& test : cases)
    {
        The<PaymentsSignIn>().setupWindowsShown.clear();
        SetRemoteValue("PIC", "ShowOnCompanyFileOpen", test.trigger);
        SetRemoteValue("PIC", "Frequency", "CompanyFileOpen", test.threshold);
        SetUserPreference(kCount, "");
        Reopen();
        EXPECT_EQ(Shown().size(), test.shown ? 1u : 0u) << test.trigger << " " << test.threshold;
    }
}

TEST_F(PaymentsIdentity, ARaisedResetVersionClearsTheCountsOnce)
{
    OpenCompany();
    SetUserPreference(kCount, "7");
    SetUserPreference("PAYMENTS_IDENTITY_SKIP_COUNT", "2");
    SetUserPreference("PAYMENTS_IDENTITY_LAST_SKIP_DAY", "2026-03-01");
    SetRemoteValue("PIC", "ResetVersion", "2");
    Reopen();
    EXPECT_EQ(UserPreference("PAYMENTS_IDENTITY_SKIP_COUNT"), "");
    EXPECT_EQ(UserPreference("PAYMENTS_IDENTITY_LAST_SKIP_DAY"), "");
    EXPECT_EQ(UserPreference(kResetVersion), "2");
    EXPECT_EQ(UserPreference(kCount), "1") << "the open that reset counts";
    Reopen();
    SetRemoteValue("PIC", "ResetVersion", "1");
    Reopen();
    EXPECT_EQ(UserPreference(kCount), "3");
    EXPECT_EQ(UserPreference(kResetVersion), "2");
    const auto lines = Logged(Util::kLogInformation);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "ORCHID: Resetting frequency counts"), 1);
}

TEST_F(PaymentsIdentity, AnUnreadableRemoteValueIsLoggedAndItsDefaultUsed)
{
    OpenCompany();
    SetRemoteValue("PIC", "ShowOnCompanyFileOpen", "1");
    SetRemoteValue("PIC", "Frequency", "CompanyFileOpen", "0");
    SetRemoteValue("PIC", "ResetVersion", "5");
    ClearLog();
    Fail("DCE::GetValue2", Fault::Exception);
    Fail("DCE::GetValue3", Fault::Exception);
    CPaymentsIdentity& identity = *CPaymentsIdentity::GetInstance();
    EXPECT_FALSE(identity.IsCompanyFileTriggerEnabled());
    EXPECT_EQ(identity.GetMaxCFOpenCount(), 3);
    identity.HandleFrequencyReset();
    EXPECT_EQ(UserPreference(kResetVersion), "0") << "an unread version resets nothing";
    EXPECT_EQ(UserPreference(kCount), "1");
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("Failed to read ShowOnCompanyFileOpen value from DCE"));
    EXPECT_THAT(LoggedErrors(), ElementsAre("Failed to read Company File Open count Value from DCE",
                                            "Failed to read Reset Version Value from DCE"));
}

TEST_F(PaymentsIdentity, EachRefusedConditionLogsOneLineAndCountsNothing)
{
    struct Case
    {
        const char* line;
        void (*arrange)();
    };
    const Case cases[] = {
        {"ORCHID: Don't show: Payments not enabled", [] { The<PaymentsSignIn>().merchantAccount = false; }},
        {"ORCHID: Don't show: SDK Mode", [] { The<CompanyState>().serverMode = true; }},
        {"ORCHID: Don't show: No Internet connectivity", [] { The<Installation>().online = false; }},
        {"ORCHID: Don't show: Accountant copy", [] { SetPref("IsAccntntCopy", true); }},
    };
    SetRemoteValue("PIC", "ShowOnCompanyFileOpen", "1");
    SetRemoteValue("PIC", "Frequency", "CompanyFileOpen", "0");
    for (const Case& test : cases)
    {
        CloseCompany();
        The<PaymentsSignIn>() = {.merchantAccount = true};
        The<CompanyState>().serverMode = false;
        The<Installation>().online = true;
        SetPref("IsAccntntCopy", false);
        ClearJournal();
        ClearLog();
        test.arrange();
        OpenCompany();
        EXPECT_THAT(Orchid(), ElementsAre(test.line));
        EXPECT_EQ(UserPreference(kCount), std::nullopt) << test.line;
        EXPECT_EQ(UserPreference(kResetVersion), std::nullopt) << test.line;
        EXPECT_EQ(The<PaymentsSignIn>().realmAccessChecksScheduled, 0) << test.line;
        EXPECT_THAT(Shown(), IsEmpty()) << test.line;
    }
}

TEST_F(PaymentsIdentity, TheFeatureSwitchRunsTheChecksOnlyWhenItReadsAsOne)
{
    struct Case
    {
        const char* value; // null: not configured
        int status;
        bool checked;
    };
    const Case cases[] = {{nullptr, 1, true}, {"1", 1, true}, {"0", 0, false}, {"2", 2, false}, {"yes", 0, false}};
    for (const Case& test : cases)
    {
        CloseCompany();
        The<Configuration>().remoteValues.clear();
        if (test.value)
            SetRemoteValue("PIC", "EnableFeature", test.value);
        ClearLog();
        const int before = The<PaymentsSignIn>().realmAccessChecksScheduled;
        OpenCompany();
        const std::string value = test.value ? test.value : "<none>";
        EXPECT_EQ(The<PaymentsSignIn>().realmAccessChecksScheduled - before, test.checked ? 1 : 0) << value;
        EXPECT_THAT(Logged(Util::kLogInformation),
                    Contains("ORCHID: PIC Feature status : " + std::to_string(test.status) + " "))
            << value;
        EXPECT_EQ(LoggedErrors().size(), test.value ? 0u : 1u) << value;
    }
}

TEST_F(PaymentsIdentity, AFailureInTheChecksIsLoggedAndTheOpenGoesOn)
{
    SetRemoteValue("PIC", "EnableFeature", "1");
    Fail("PaymentsIdentityViewModel::ScheduleRealmAccessCheck", Fault::Exception);
    OpenCompany();
    EXPECT_THAT(LoggedErrors(), ElementsAre("ORCHID: Exception in PaymentsIdentityListener"));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("ORCHID: PIC Feature status : 1 "));
    EXPECT_TRUE(MorvCommands.Exists("morvw:paymentlinks"));
}

TEST_F(PaymentsIdentity, TheEightCommandsAreRegisteredOnceAndLeaveOthersInPlace)
{
    bool othersRan = false;
    OnCommand("morvw:PaymentsSignIn", [&](const CArguments&) -> LONG {
        othersRan = true;
        return 5;
    });
    OpenCompany();
    Reopen();
    const char* const names[] = {"morvw:PaymentsIdentitySetup", "morvw:PaymentsSignOut",       "morvw:PaymentsSignIn",
                                 "morvw:LinkPaymentsAccount",   "morvw:PaymentsIdentityReset", "morvw:OmbraSignout",
                                 "morvw:launch_instantfunding", "morvw:paymentlinks"};
    for (const char* name : names)
        EXPECT_TRUE(MorvCommands.Exists(name)) << name;
    EXPECT_EQ(The<Commands>().added.size(), 9u)
        << "seven of ours beside the one that was there, and the pre-sign-in result command of the open's checks";
    EXPECT_TRUE(MorvCommands.Exists("morvw:morvdtprechoice"));
    EXPECT_EQ(ExecuteCommand(CCommandAndArgs(Util::TString("morvw:PaymentsSignIn"))), 5);
    EXPECT_TRUE(othersRan);
}

TEST_F(PaymentsIdentity, EachCommandHasItsVisibleNameAndHalfRunWhileAModalWindowIsOpen)
{
    OpenCompany();
    The<Commands>().modal = true;
    struct Case
    {
        const char* name;
        const char* visibleName;
        bool modal;
    };
    const Case cases[] = {
        {"morvw:PaymentsIdentitySetup", "morvdt setup payments identity", true},
        {"morvw:PaymentsSignOut", "morvdt payments signout", true},
        {"morvw:PaymentsSignIn", "morvdt payments signin", true},
        {"morvw:LinkPaymentsAccount", "morvdt link payments account", true},
        {"morvw:PaymentsIdentityReset", "morvdt payments identity data reset", false},
        {"morvw:OmbraSignout", "morvdt ombra signout", false},
        {"morvw:launch_instantfunding", "Launch InstantFunding", false},
        {"morvw:paymentlinks", "Launch workflow to create payment links", false},
    };
    for (const Case& test : cases)
    {
        EXPECT_EQ(MorvCommands.IsExecutableFromModalState(CCommandAndArgs(Util::TString(test.name))), test.modal)
            << test.name;
        const auto& added = The<Commands>().added;
        const auto command = std::find_if(added.begin(), added.end(), [&](const auto& command) {
            return std::string_view(command->Name()) == test.name;
        });
        ASSERT_NE(command, added.end()) << test.name << " with its name's letter case";
        EXPECT_EQ((*command)->VisibleName(), test.visibleName);
        EXPECT_EQ((*command)->Tooltip(), "") << test.name;
    }
}

TEST_F(PaymentsIdentity, ClosingDropsTheIdentityEvenWhenNothingIsOpen)
{
    OpenCompany();
    ASSERT_NE(CPaymentsIdentity::Find(), nullptr);
    ASSERT_TRUE(The<PaymentsSignIn>().identityManagerLive);
    CloseCompany();
    EXPECT_EQ(CPaymentsIdentity::Find(), nullptr);
    EXPECT_FALSE(The<PaymentsSignIn>().identityManagerLive);
    Send<CNotifyDataCloseSystem>();
    EXPECT_EQ(The<PaymentsSignIn>().identityManagerDrops, 2);
    EXPECT_EQ(CPaymentsIdentity::Find(), nullptr);
}

TEST_F(PaymentsIdentity, TheSetUpNoticePassesItsAccessPointThroughTheConditions)
{
    OpenCompany();
    Send(CNotifyPaymentsIdentitySetup{"Invoice"});
    Send(CNotifyPaymentsIdentitySetup{""});
    The<Installation>().online = false;
    Send(CNotifyPaymentsIdentitySetup{"Banking"});
    EXPECT_THAT(Shown(), ElementsAre("Invoice", ""));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("ORCHID: Don't show: No Internet connectivity"));
}

FAULT_SWEEP(PaymentsIdentity,
            {.name = "OpenWithTheTriggerOn",
             .arrange =
                 [] {
                     The<PaymentsSignIn>().merchantAccount = true;
                     SetRemoteValue("PIC", "ShowOnCompanyFileOpen", "1");
                     SetRemoteValue("PIC", "Frequency", "CompanyFileOpen", "1");
                     SetRemoteValue("PIC", "ResetVersion", "1");
                 },
             .act = [] { OpenCompany(); },
             .mayThrow = true},
            {.name = "Close", .arrange = [] { OpenCompany(); }, .act = [] { CloseCompany(); }, .mayThrow = true});

} // namespace
