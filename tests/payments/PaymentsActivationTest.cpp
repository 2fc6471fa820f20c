#include "standin/control/PaymentsActivation.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/TxnFormsLib/PaymentAccessPoint.h"
#include "standin/control/Clock.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Resources.h"
#include "standin/control/SetUpTasks.h"
#include "standin/control/Tracking.h"
#include "standin/control/Variables.h"
#include "standin/control/Windows.h"
#include "tessara/payments.h"
#include "tessara/payments/PAAFDataHelper.h"
#include "tests/support/FaultSweep.h"

namespace {

using PaymentsActivationTest = HostTest;

constexpr const char* kUserTypeName = "SetupUserType";

int AddBank(const std::string& name, const std::string& number, const std::string& routing, int parent = 0)
{
    return AddAccount({.name = name, .parent = parent, .bankNumber = number, .routingNumber = routing});
}

const AccountRecord* FindAccount(const std::string& name)
{
    const int recNum = FindInList(EdListTypeType::Accounts, name);
    return recNum ? &InList<AccountRecord>(recNum) : nullptr;
}

std::vector<std::string> BankEntries()
{
    std::vector<Util::TString> entries{Util::TString("left over")};
    ReadBankAccountsInfo(entries);
    std::vector<std::string> texts;
    for (const Util::TString& entry : entries)
        texts.emplace_back(entry.c_str());
    return texts;
}

// A checking account, one with online banking whose name holds a "~", a hidden one and a credit card.
void AddCompanyAccounts()
{
    AddBank("Checking", "000123456", "021000021");
    AddAccount({.name = "Savings ~ Online",
                .bankNumber = "999",
                .routingNumber = "111",
                .onlineEnabled = true,
                .onlineNumber = "ONL-778812",
                .onlineRoutingNumber = "121000248"});
    AddAccount({.name = "Old Bank", .hidden = true, .bankNumber = "1", .routingNumber = "2"});
    AddAccount({.name = "Visa", .type = AccntTypeType::CreditCard, .bankNumber = "4242"});
}

TEST_F(PaymentsActivationTest, TheCompanyDataComesAsItIsStored)
{
    EXPECT_EQ(TakeLocal(GetCompanyName()), "") << "no company: empty, never null";
    EXPECT_EQ(TakeLocal(GetCompanyAddress()), "");
    OpenCompany();
    EXPECT_EQ(TakeLocal(GetCompanyAddress()), "++++");
    SetPref("LegalName", "Ada's Bakery LLC");
    SetPref("CompanyName", "Ada's Bakery");
    SetPref("CompanyTypeForPaaf", "LLC");
    SetPref("Phone", "555-0100");
    SetPref("SocSecNum", "123-45-6789");
    SetPref("EmpID", "12-3456789");
    SetPref("Addr1", "1 Main St");
    SetPref("City", "Springfield");
    SetPref("Zip", "12345");
    SetCompanyPreference("PAAF.COMPANYSTATE", "CA");
    SetCompanyPreference("PAAF.MERCHANTORDERID", "MO-5521");
    const std::pair<char* (*)(), const char*> cases[] = {
        {GetCompanyName, "Ada's Bakery LLC"},
        {GetUserIndustryForPaaf, "Ada's Bakery LLC"},
        {GetBusinessTypeForPaaf, "LLC"},
        {GetUserPhoneNumber, "555-0100"},
        {GetUserSSNumber, "123-45-6789"},
        {GetUserTaxId, "12-3456789"},
        {GetCompanyState, "CA"},
        {GetPaafMerchantOrderID, "MO-5521"},
        {GetCompanyAddress, "1 Main St++Springfield+CA+12345"},
    };
    for (const auto& [get, expected] : cases)
        EXPECT_EQ(TakeLocal(get()), expected);
}

TEST_F(PaymentsActivationTest, TheSystemDateIsPadded)
{
    SetToday(DateType32(2024, 3, 5));
    EXPECT_EQ(TakeLocal(GetMorvSystemDate()), "2024-03-05");
}

TEST_F(PaymentsActivationTest, ThePricingPageTakesBothValuesEncoded)
{
    The<Configuration>().urls["SBS.SignupMas"] = "https://signup.morvane.com";
    LoadSeeDetailsPage("plan&b=free", "a b#c");
    OpenPricingURLinMorvBrowser("https://signup.morvane.com/pricing.wsp?appType=12");
    ASSERT_THAT(CommandsRun(), SizeIs(2));
    const RanCommand& details = CommandsRun()[0];
    EXPECT_EQ(details.name, "morvw:browser");
    using Arguments = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(details.arguments,
              (Arguments{{"url", "https://signup.morvane.com/pricing.wsp?appType=12&p=plan%26b%3Dfree&b=a%20b%23c"},
                         {"modal", "y"},
                         {"HideURL", "y"}}));
    EXPECT_EQ(CommandsRun()[1].Argument("url"), "https://signup.morvane.com/pricing.wsp?appType=12");
}

TEST_F(PaymentsActivationTest, TheTermsAndTheActivationAreHostCommands)
{
    The<Configuration>().urls["SBS.PaymentsSite"] = "https://pay.example.com";
    LoadTermsConditionsPage();
    RunPaafActivation();
    ASSERT_THAT(CommandsRun(), SizeIs(2));
    EXPECT_EQ(CommandsRun()[0].way, Run::InCurrentContext);
    EXPECT_EQ(CommandsRun()[0].Argument("url"), "https://pay.example.com/legal");
    EXPECT_EQ(CommandsRun()[0].Argument("modal"), "yes");
    EXPECT_EQ(CommandsRun()[1].name, "morvw:Morv_RevpmtsActPaaf");
    EXPECT_EQ(CommandsRun()[1].Argument("ipdprioritycode"), "paafcussnapshot2");
}

TEST_F(PaymentsActivationTest, ANewActivationStateIsStoredAndTheHomePageRefreshed)
{
    OpenCompany();
    SetPref("PaafStatus", 2);
    SetPaafStatusFromRecvPmts(2);
    EXPECT_THAT(CommandsRun(), IsEmpty());
    EXPECT_EQ(The<PaymentsActivation>().storedStatus, std::nullopt);

    SetPaafStatusFromRecvPmts(1);
    EXPECT_EQ(Pref("PaafStatus").As<int>(), 1);
    EXPECT_EQ(The<PaymentsActivation>().storedStatus, 1);
    EXPECT_THAT(CommandTextsRun(), ElementsAre("morvw:RefreshHomePage?bRefreshHomePage=HOMEPAGE_REFRESH",
                                               "morvw:refreshDashboard?WidgetId=1009",
                                               "morvw:refreshDashboard?WidgetId=1038", "morvw:refreshform"));
    EXPECT_EQ(CommandsRun()[3].way, Run::InCurrentContext);
}

TEST_F(PaymentsActivationTest, TheActivationEventFollowsTheStoredState)
{
    OpenCompany();
    for (const auto& [state, code] : {std::pair{0, "0"}, {1, "21"}, {2, "22"}, {5, "0"}})
    {
        The<Tracking>().events.clear();
        SetPref("PaafStatus", state);
        LogPaafEventFromPaymentSnapshot();
        EXPECT_THAT(UsageEvents(), ElementsAre(UsageEvent{53, code, UsageEvent::Number}));
    }
    The<Tracking>() = {.hasTracker = false};
    LogPaafEventFromPaymentSnapshot();
    EXPECT_THAT(UsageEvents(), IsEmpty());
}

TEST_F(PaymentsActivationTest, BankAccountsAreListedWithTheirOnlineNumbersWhereTheyHaveThem)
{
    OpenCompany();
    AddCompanyAccounts();
    EXPECT_THAT(BankEntries(),
                ElementsAre("Checking~000123456~021000021~0", "Savings ~ Online~ONL-778812~121000248~1"));

    DenyList(EdListTypeType::Accounts, {}, ListAction::Modify);
    EXPECT_THAT(BankEntries(), IsEmpty());
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvPAAFExperience: Permission error - Unable to read Morvane bank "
                                            "accounts"));
}

TEST_F(PaymentsActivationTest, TheWindowOpensWithTheCompanyDataPushedAndAsksForItAgain)
{
    OpenCompany();
    AddCompanyAccounts();
    The<StringResources>().texts[{0, 4350}] = kUserTypeName;
    The<ValueCache>().values[kUserTypeName] = {.type = VT_BSTR, .text = "34"};
    The<QuickSetup>().adrPage = "Retail|Restaurant|Services";
    Payment_AccessPoint = "paafcussnapshot2";

    const HWND window = LaunchReceivePaymentWindow(MainWindow(), 1, 2, 3, 4);
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(LastCallTo("ReceivePaymentWindow::Launch"), ElementsAre(HasSubstr(""), "1", "2", "3", "4"));
    const ActivationWindow& shown = The<ActivationWindow>();
    EXPECT_EQ(shown.eventHooks, 1);
    ASSERT_THAT(shown.bankAccounts, SizeIs(2));
    EXPECT_THAT(shown.bankAccounts[1], ElementsAre("Savings ~ Online", "ONL-778812", "121000248", "1"));
    EXPECT_EQ(shown.userType, "NEWUSER");
    EXPECT_EQ(shown.industryTypes, std::optional<std::string>("Retail|Restaurant|Services"));
    EXPECT_EQ(shown.accessInfo, "paafcussnapshot2");
    EXPECT_EQ(shown.liveViewModels, 0);

    CallBack("RegisterForLoadDataForPAAFExperienceCommand");
    EXPECT_THAT(shown.bankAccounts, SizeIs(4));
    EXPECT_EQ(shown.liveViewModels, 0);
}

TEST_F(PaymentsActivationTest, TheWindowOpensEvenWhenItsDataCannotBePushed)
{
    OpenCompany();
    Fail("ReceivePaymentActPaafEventWrapper", Fault::Exception);
    EXPECT_NE(LaunchReceivePaymentWindow(MainWindow(), 0, 0, 0, 0), nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre("ReceivePayments: Unable to launch Receive Payments Paaf Activation"));
    EXPECT_FALSE(The<ActivationWindow>().userType);

    ClearFaults();
    The<Log>().lines.clear();
    Fail("ReceivePaymentWindowViewModel::SetUserType", Fault::Exception);
    LaunchReceivePaymentWindow(MainWindow(), 0, 0, 0, 0);
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvPAAFExperience: Unable to read new user / upgrader information"));
    EXPECT_TRUE(The<ActivationWindow>().accessInfo) << "the next step goes on";
}

TEST_F(PaymentsActivationTest, TheUserTypeComesFromTheGlobalValue)
{
    OpenCompany();
    The<StringResources>().texts[{0, 4350}] = kUserTypeName;
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"34", "NEWUSER"},    {"12", "UPGRADER"}, {"", "UPGRADER"},
        {"soon", "UPGRADER"}, {"40", "NOTSET"},   {std::nullopt, "NOTSET"},
    };
    for (const auto& [value, type] : cases)
    {
        SCOPED_TRACE(value.value_or("none"));
        The<ValueCache>().values.clear();
        if (value)
            The<ValueCache>().values[kUserTypeName] = {.type = VT_BSTR, .text = *value};
        PAAFDataHelper().ReadAndPushNewUserInfo();
        EXPECT_EQ(The<ActivationWindow>().userType, type);
    }
}

TEST_F(PaymentsActivationTest, AGeneratedNameFollowsTheGreatestNumberOfAnyQualifiedNameWithThePrefix)
{
    OpenCompany();
    EXPECT_EQ(PAAFDataHelper().GenerateBankAccountName(), "MorvanePayment_1");
    AddBank("Checking", "1", "2");
    AddBank("MorvanePayment_1", "1", "2");
    AddBank("MorvanePayment_7", "1", "2");
    EXPECT_EQ(PAAFDataHelper().GenerateBankAccountName(), "MorvanePayment_8");
    const int parent = AddBank("Bank 10", "1", "2");
    AddBank("MorvanePayment_2", "1", "2", parent);
    EXPECT_EQ(PAAFDataHelper().GenerateBankAccountName(), "MorvanePayment_103") << "Bank 10:MorvanePayment_2 is 102";

    DenyList(EdListTypeType::Accounts, {}, ListAction::Open);
    EXPECT_EQ(PAAFDataHelper().GenerateBankAccountName(), "");
}

TEST_F(PaymentsActivationTest, ABankAccountIsSavedOnlyWhenEveryStepSucceeds)
{
    OpenCompany();
    AddBank("Checking", "000123456", "021000021");
    AddAccount({.name = "Linked", .bankNumber = "5", .routingNumber = "6", .onlineEnabled = true});

    struct Case
    {
        const char* name;
        const char* number;
        const char* routing;
        const char* account;
        std::optional<std::string> failing;
        short result;
        std::string checkingNumber;
    };
    const Case cases[] = {
        {"no routing number", "777", "", "Checking", {}, 2, "000123456"},
        {"not an account", "777", "026009593", "Savings", {}, 0, "000123456"},
        {"a refused setter", "777", "026009593", "Checking", "ABM::EDLAccount::SetRoutingNumber", 0, "000123456"},
        {"a failed open", "777", "026009593", "Checking", "ABM::EDLAccount::Create", 0, "000123456"},
        {"a routing number too long", "777", "0260095931", "Checking", {}, 0, "000123456"},
        {"updated", "777", "026009593", "Checking", {}, 4, "777"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ClearFaults();
        if (test.failing)
            Fail(*test.failing);
        EXPECT_EQ(SaveBankInformation(test.number, test.routing, test.account), test.result);
        EXPECT_EQ(FindAccount("Checking")->bankNumber, test.checkingNumber);
        EXPECT_EQ(FindAccount("Savings"), nullptr);
    }
    EXPECT_EQ(FindAccount("Checking")->routingNumber, "026009593");

    ClearFaults();
    EXPECT_EQ(SaveBankInformation("888", "026009593", "Linked"), 4);
    EXPECT_EQ(FindAccount("Linked")->bankNumber, "5") << "online banking keeps its numbers";
}

TEST_F(PaymentsActivationTest, WithoutANameTheAccountIsCreatedUnderTheNextGeneratedName)
{
    OpenCompany();
    AddBank("MorvanePayment_4", "1", "2");
    EXPECT_EQ(SaveBankInformation("31415", "026009593", ""), 3);
    const AccountRecord* created = FindAccount("MorvanePayment_5");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->type, AccntTypeType::Bank);
    EXPECT_EQ(created->bankNumber, "31415");
    EXPECT_EQ(created->routingNumber, "026009593");

    Fail("ABM::EDLAccount::Save");
    EXPECT_EQ(SaveBankInformation("27182", "026009593", nullptr), 0);
    EXPECT_EQ(FindAccount("MorvanePayment_6"), nullptr);
}

TEST_F(PaymentsActivationTest, SavingNeedsTheRightsToCreateAndModifyAccountsBeforeAnythingElse)
{
    OpenCompany();
    for (const ListAction action : {ListAction::Create, ListAction::Modify})
    {
        DenyList(EdListTypeType::Accounts, {}, action);
        EXPECT_EQ(SaveBankInformation("", "", ""), 1);
    }
}

// The activation window's road: it opens with the company's data, the web part reads the bank accounts and the user
// saves one.
void ArrangeActivation()
{
    OpenCompany();
    AddBank("Checking", "000123456", "021000021");
}

void TheActivation()
{
    LaunchReceivePaymentWindow(MainWindow(), 0, 0, 0, 0);
    std::vector<Util::TString> entries;
    ReadBankAccountsInfo(entries);
    SaveBankInformation("31415", "026009593", "");
    SaveBankInformation("27182", "026009593", "Checking");
    SetPaafStatusFromRecvPmts(1);
}

FAULT_SWEEP(PaymentsActivation,
            {.name = "TheActivation", .arrange = ArrangeActivation, .act = TheActivation, .mayThrow = true});

} // namespace
