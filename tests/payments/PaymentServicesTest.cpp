#include "platform/host/TxnFormsLib/PaymentAccessPoint.h"
#include "platform/windows/Heaps.h"
#include "standin/control/CardPayments.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Payroll.h"
#include "standin/control/Preferences.h"
#include "standin/control/Variables.h"
#include "standin/control/Windows.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

#include <string>

namespace {

using PaymentServicesTest = HostTest;

std::string BrowserArguments()
{
    const RanCommand& ran = CommandsRun().back();
    std::string all = ran.name;
    for (const auto& [key, value] : ran.arguments)
        all += " " + key + "=" + value;
    return all;
}

constexpr const char* kLook = "morvw:morvbrowser url=https://pay.example/a?b=1&c=2 hideMaximizeButton=y "
                              "hideMinimizeButton=y mimicAppCard=y showToolbar=n modal=y HideURL=y ";
constexpr const char* kBehaviour = " center=y hideGlobeIcon=y restrictResizing=y";

TEST_F(PaymentServicesTest, TheBrowserIsSizedByTheRemoteConfiguration)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, const char*>> remote;
        int engineStatus;
        std::string size;
    };
    const Case cases[] = {
        {"nothing configured", {}, 2, "Height=593 Width=1013"},
        {"full client", {{"FullClient", "1"}, {"Height", "700"}}, 2, "browserSize=fullClient"},
        {"full client other than 1", {{"FullClient", "true"}}, 2, "Height=593 Width=1013"},
        {"an empty width keeps its own", {{"Width", ""}, {"Height", "640"}}, 2, "Height=640 Width=1013"},
        {"sizes kept as texts", {{"Width", "80%"}, {"Height", "0x20"}}, 2, "Height=0x20 Width=80%"},
        {"configuration not ready", {{"Width", "900"}, {"FullClient", "1"}}, 1, "Height=593 Width=1013"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        The<Configuration>() = {};
        The<Configuration>().engineStatus = test.engineStatus;
        for (const auto& [key, value] : test.remote)
            SetRemoteValue("PaymentsOnboarding", "BrowserWindow", key, value);
        OpenURLinMorvBrowser("https://pay.example/a?b=1&c=2");
        EXPECT_EQ(BrowserArguments(), kLook + test.size + kBehaviour);
    }
    EXPECT_EQ(CallCount("DCE::GetValue3"), 15u) << "three reads each time the configuration is ready";
}

TEST_F(PaymentServicesTest, TheClientAreaIsGivenInScreenCoordinates)
{
    FindWindow(MainWindow())->rect = {120, 45, 1320, 845};
    int32_t x = -1, y = -1, width = -1, height = -1;
    FullClientWindowCoordinates(&x, &y, &width, &height);
    EXPECT_EQ(std::vector<int32_t>({x, y, width, height}), std::vector<int32_t>({120, 45, 1200, 800}));
}

TEST_F(PaymentServicesTest, TheSignUpWindowGetsThePriorityCodeAndOpensEvenWhenThePushFails)
{
    Payment_AccessPoint = "RCVPMT-Caf\xE9";
    LaunchSPAWindow();
    EXPECT_THAT(CallsTo("SPAWindowViewModel::SetSPAPriorityCdInfo"), ElementsAre(ElementsAre("RCVPMT-Caf\xE9")));
    EXPECT_EQ(CallCount("SPAWindowViewModel::LaunchSPA"), 1u);
    EXPECT_EQ(CallCount("SPAWindowViewModel::~SPAWindowViewModel"), 1u);
    EXPECT_THAT(Logged(), IsEmpty());

    Fail("SPAWindowViewModel::SetSPAPriorityCdInfo", Fault::Exception);
    Fail("SPAWindowViewModel::LaunchSPA", Fault::Exception);
    LaunchSPAWindow();
    EXPECT_EQ(CallCount("SPAWindowViewModel::LaunchSPA"), 2u);
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvSPAExperience: Unable to read priority code information",
                                            " Unable to Launch SPA Signup Wizard "));
    EXPECT_EQ(CallCount("SPAWindowViewModel::~SPAWindowViewModel"), 2u);
}

TEST_F(PaymentServicesTest, TheSignUpStatusIsTheEvaluatorsTextOrEmpty)
{
    EXPECT_EQ(TakeLocal(GetSPAStatus()), "");
    The<Variables>().values["PaymentServices.UserSPAStatus"] = std::string("ACTIVE");
    EXPECT_EQ(TakeLocal(GetSPAStatus()), "ACTIVE");
    Fail("Util::SystemObjectRegistrar::Find");
    EXPECT_EQ(TakeLocal(GetSPAStatus()), "");
}

TEST_F(PaymentServicesTest, CardPaymentRowsAreCountedInTheCompanyFile)
{
    OpenCompany();
    EXPECT_EQ(CreditCardPaymentRowsInDBTable(), 0u) << "no card payment stored yet";
    StoreCardPayment("Bayview Cafe", 12500);
    StoreCardPayment("Harbour Books", 4000);
    StoreCardPayment("Bayview Cafe", 990);
    EXPECT_EQ(CreditCardPaymentRowsInDBTable(), 3u);
    Fail("DMDatabase::GetNumberOfRowsInTable");
    EXPECT_EQ(CreditCardPaymentRowsInDBTable(), 0u);
}

TEST_F(PaymentServicesTest, TheRecordedRowCountReadsAsCDoesInBaseZero)
{
    OpenCompany();
    SetCreditCardPaymentRowCount(25);
    EXPECT_EQ(CompanyPreference("PAYMENTSERVICES.SPATRANSACTIONCOUNT"), "25");
    EXPECT_EQ(GetCreditCardPaymentRowCount(), 25u);
    SetCreditCardPaymentRowCount(4294967295u);
    EXPECT_EQ(GetCreditCardPaymentRowCount(), 4294967295u);

    const std::pair<const char*, ULONG> stored[] = {{"", 0},
                                                    {"0", 0},
                                                    {"010", 8},
                                                    {"0x1F", 31},
                                                    {"12 rows", 12},
                                                    {"rows", 0},
                                                    {"4294967296", 4294967295u},
                                                    {"-1", 4294967295u}};
    for (const auto& [text, count] : stored)
    {
        SetCompanyPreference("PAYMENTSERVICES.SPATRANSACTIONCOUNT", text);
        EXPECT_EQ(GetCreditCardPaymentRowCount(), count) << text;
    }
    CloseCompany();
    EXPECT_EQ(GetCreditCardPaymentRowCount(), 0u) << "no company file";
}

TEST_F(PaymentServicesTest, AccountSettingsAndDirectDepositComeFromTheHost)
{
    OpenCompany();
    EXPECT_EQ(TakeLocal(GetMasterAccountId()), "");
    SetUserPreference("MASTERACCOUNTID", "MA-99120");
    EXPECT_EQ(TakeLocal(GetMasterAccountId()), "MA-99120");

    The<Configuration>().urls["SBS.Signup"] = "https://sbs.example/signup";
    EXPECT_EQ(TakeLocal(GetSBSSettingsFor("SBS.Signup")), "https://sbs.example/signup");
    EXPECT_EQ(TakeLocal(LookupSBSSettingsFor("SBS.Signup")), "https://sbs.example/signup");
    EXPECT_EQ(TakeLocal(GetSBSSettingsFor("SBS.Unknown")), "");

    EXPECT_FALSE(CheckDDEnabled(true));
    The<Payroll>().directDepositActive = true;
    EXPECT_TRUE(CheckDDEnabled(false));
    EXPECT_THAT(CallsTo("IsDirectDepositActive"), ElementsAre(ElementsAre("true"), ElementsAre("false")));
}

FAULT_SWEEP(PaymentServices, {.name = "BrowserAndSignUp",
                              .arrange =
                                  [] {
                                      OpenCompany();
                                      SetRemoteValue("PaymentsOnboarding", "BrowserWindow", "FullClient", "1");
                                      StoreCardPayment("Bayview Cafe", 100);
                                  },
                              .act =
                                  [] {
                                      OpenURLinMorvBrowser("https://pay.example/");
                                      LaunchSPAWindow();
                                      LocalFree(GetSPAStatus());
                                      CreditCardPaymentRowsInDBTable();
                                      SetCreditCardPaymentRowCount(CreditCardPaymentRowsInDBTable());
                                      LocalFree(GetMasterAccountId());
                                      CheckDDEnabled(true);
                                  },
                              .mayThrow = true});

} // namespace
