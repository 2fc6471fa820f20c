#include "standin/control/Company.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

#include <functional>

namespace {

using MerchantExports = HostTest;

wchar_t kFirst[] = L"first";
wchar_t kSecond[] = L"sec\u00e9nd";
wchar_t kThird[] = L"third";

struct Forward
{
    const char* call;
    std::function<void()> act;
    std::vector<std::string> arguments;
};

// Every forward reaches its managed call once, with its arguments as they came.
TEST_F(MerchantExports, EachForwardMakesItsOneManagedCall)
{
    int number = 4;
    const auto window = reinterpret_cast<HWND>(0x1234);
    const Forward forwards[] = {
        {"EMVViewModel::CancelCheckCard", [] { CancelCheckCard(); }, {}},
        {"EMVViewModel::ConnectDevice", [] { ConnectDevice(); }, {}},
        {"EMVViewModel::DisconnectDevice", [] { DisconnectDevice(); }, {}},
        {"EMVViewModel::EMVGetBatchData", [] { EMVGetBatchData(); }, {}},
        {"EMVViewModel::EMVGetCardParameters", [] { EMVGetCardParameters(); }, {}},
        {"EMVViewModel::EMVIsDeviceConnected", [] { EMVIsDeviceConnected(); }, {}},
        {"EMVViewModel::EMVProcessorResult", [] { EMVProcessorResult(); }, {}},
        {"EMVViewModel::GetConnectionMode", [] { GetConnectionMode(); }, {}},
        {"EMVViewModel::GetDecodedTlvData", [] { GetDecodedTlvData(kFirst, kSecond); }, {"first", "sec\xe9nd"}},
        {"EMVViewModel::GetEmvDeviceInfo", [] { GetEmvDeviceInfo(); }, {}},
        {"EMVViewModel::GetEmvTransactionData", [] { GetEmvTransactionData(kFirst); }, {"first"}},
        {"EMVViewModel::HandleAidSelecttion", [] { HandleAidSelecttion(); }, {}},
        {"EMVViewModel::InitializeSession", [] { InitializeSession(); }, {}},
        {"EMVViewModel::ProcessCardRead", [&] { ProcessCardRead(kFirst, window); }, {"first", "0x1234"}},
        {"EMVViewModel::ResetSession", [] { ResetSession(); }, {}},
        {"EMVViewModel::SendOnlineProcessResult", [] { SendOnlineProcessResult(kThird); }, {"third"}},
        {"EMVViewModel::ShowFinalConfirmationWindow", [] { ShowFinalConfirmationWindow(); }, {}},
        {"EMVViewModel::StartEMV", [] { StartEMV(kSecond); }, {"sec\xe9nd"}},
        {"EMVViewModel::isDeviceHere", [] { isDeviceHere(); }, {}},
        {"EInvoiceViewModel::CancelSPAUpgradeProcess", [] { CancelSPAUpgradeProcess(); }, {}},
        {"EInvoiceViewModel::GetEInvoiceL3MerchantConsent", [] { GetEInvoiceL3MerchantConsent(kFirst); }, {"first"}},
        {"EInvoiceViewModel::GetInvoiceUriFromSelvo", [] { GetInvoiceURI(kFirst, kSecond); }, {"first", "sec\xe9nd"}},
        {"EInvoiceViewModel::GetUpdateInvoiceUri",
         [&] { GetUpdateInvoiceURI(kFirst, kThird, &number); },
         {"first", "third", "4"}},
        {"EInvoiceViewModel::InitalizePaymentCache", [] { InitalizePaymentCache(); }, {}},
        {"EInvoiceViewModel::IsSignedInToPayments", [] { IsSignedInToPayments(true); }, {"true"}},
        {"EInvoiceViewModel::SPAEngineCleanUp", [] { SPAEngineCleanUp(); }, {}},
        {"EInvoiceViewModel::SendDeleteInvoiceStatus", [] { SendDeleteInvoiceStatus(kThird); }, {"third"}},
        {"EInvoiceViewModel::SendVoidInvoiceStatus", [] { SendVoidInvoiceStatus(kFirst, kThird); }, {"first", "third"}},
        {"EInvoiceViewModel::SetEInvoiceL3MerchantConsent",
         [] { SetEInvoiceL3MerchantConsent(kFirst, kSecond); },
         {"first", "sec\xe9nd"}},
        {"EInvoiceViewModel::StartSPAMigrationCheck", [] { StartSPAMigrationCheck(); }, {}},
        {"EInvoiceViewModel::StartSPAMigrationEligibilityCheck", [] { StartSPAMigrationEligibilityCheck(); }, {}},
        {"EInvoiceViewModel::UpdatePaymentsCacheOnPreferenceChange",
         [] { UpdatePaymentsCacheOnPreferenceChange(false); },
         {"false"}},
        {"EInvoiceViewModel::UploadInvoiceToSelvo",
         [] { UploadInvoiceToSelvo(kSecond, kFirst); },
         {"sec\xe9nd", "first"}},
        {"InvoicePellionViewModel::ShowInvoicePellionWindow", [] { ShowInvoicePellionWindow(); }, {}},
        {"MorvPaymentsReceiptHandlerModel::UpdatePaymentsReceiptToPayAPI",
         [] { UpdatePaymentsReceiptToPayAPI(kFirst, kSecond, kThird); },
         {"first", "sec\xe9nd", "third"}},
        {"LeftNavPaneViewModel::GetLoginStateForMyApps", [] { GetLoginStateForMyApps(); }, {}},
    };
    for (const Forward& forward : forwards)
    {
        ClearJournal();
        forward.act();
        EXPECT_EQ(CallCount(forward.call), 1u) << forward.call;
        EXPECT_EQ(LastCallTo(forward.call), forward.arguments) << forward.call;
    }
}

TEST_F(MerchantExports, ResultsComeBackAsTheManagedLayerGaveThem)
{
    Script("EMVViewModel::ProcessCardRead", "{\"approved\":true}");
    const wchar_t* read = ProcessCardRead(kFirst, nullptr);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read, L"{\"approved\":true}");
    Script("EMVViewModel::GetConnectionMode", nullptr);
    EXPECT_EQ(GetConnectionMode(), nullptr);

    Script("EInvoiceViewModel::GetUpdateInvoiceUri", "https://invoice/7", {11});
    int version = 4;
    EXPECT_STREQ(GetUpdateInvoiceURI(kFirst, kSecond, &version), L"https://invoice/7");
    EXPECT_EQ(version, 11) << "the third argument is the managed call's own";
    EXPECT_STREQ(GetUpdateInvoiceURI(kFirst, kSecond, nullptr), L"https://invoice/7");

    Script("EMVViewModel::EMVIsDeviceConnected", true);
    EXPECT_TRUE(EMVIsDeviceConnected());
    Script("EInvoiceViewModel::SendVoidInvoiceStatus", false);
    EXPECT_FALSE(SendVoidInvoiceStatus(kFirst, kSecond));
    for (const int state : {0, 1, 2})
    {
        Script("LeftNavPaneViewModel::GetLoginStateForMyApps", state);
        EXPECT_EQ(GetLoginStateForMyApps(), state);
        EXPECT_EQ(GetMorvUserLoginState(), state);
    }

    Fail("EMVViewModel::StartEMV", Fault::Exception);
    EXPECT_THROW(StartEMV(kFirst), InjectedFault) << "the forwards do not catch";
}

TEST_F(MerchantExports, EachCompanyFileThatOpensStartsTheReadersDownload)
{
    EXPECT_EQ(CallCount("EMVViewModel::InitEMVParameterDownloader"), 0u);
    OpenCompany();
    EXPECT_EQ(CallCount("EMVViewModel::InitEMVParameterDownloader"), 1u);
    CloseCompany();
    OpenCompany();
    EXPECT_EQ(CallCount("EMVViewModel::InitEMVParameterDownloader"), 2u);
}

TEST_F(MerchantExports, TheCompanyFlagsNeedAnOpenCompany)
{
    SetAutoLoginStatus(1);
    EXPECT_FALSE(GetAutoLoginStatus());
    EXPECT_FALSE(SetCompanyNetworkEnabled(1));
    EXPECT_FALSE(GetCompanyNetworkEnabled());
    EXPECT_EQ(CallCount("PrefsTag::SetAutoLogonToServices"), 0u);

    OpenCompany();
    for (const unsigned char flag : {1, 0, 2})
    {
        SetAutoLoginStatus(flag);
        EXPECT_EQ(GetAutoLoginStatus(), flag != 0);
        EXPECT_TRUE(SetCompanyNetworkEnabled(flag));
        EXPECT_EQ(GetCompanyNetworkEnabled(), flag != 0);
    }
    AddUser({.name = "second"});
    EXPECT_EQ(GetNumberOfUsersInCompany(), static_cast<int>(The<Users>().all.size()));
}

TEST_F(MerchantExports, TheUserDataIsOneSmallJsonObject)
{
    Script("LeftNavPaneViewModel::GetLoginStateForMyApps", 1);
    EXPECT_EQ(TakeBstr(GetMorvUserData(L"LoginState")), "{\"LoginState\":\"1\"}\n");
    EXPECT_EQ(TakeBstr(GetMorvUserData(L"loginstate")), "{\"LoginState\":\"1\"}\n");
    EXPECT_EQ(TakeBstr(GetMorvUserData(L"PaymentsPreference")),
              "{\"auto_apply\":\"false\",\"auto_calculate\":\"false\",\"use_undeposited_fund\":\"false\"}\n")
        << "no company";

    OpenCompany();
    The<PrefsValues>()["AutoApply"] = true;
    The<PrefsValues>()["AutoCalculatePayment"] = false;
    The<PrefsValues>()["UseUndepositedFundsAsDefault"] = true;
    EXPECT_EQ(TakeBstr(GetMorvUserData(L"PAYMENTSPREFERENCE")),
              "{\"auto_apply\":\"true\",\"auto_calculate\":\"false\",\"use_undeposited_fund\":\"true\"}\n");
    EXPECT_EQ(TakeBstr(GetMorvUserData(L"Other")), "{}\n");
    EXPECT_EQ(TakeBstr(GetMorvUserData(nullptr)), "{}\n");
    EXPECT_THAT(LoggedErrors(), IsEmpty());

    Fail("LeftNavPaneViewModel::GetLoginStateForMyApps", Fault::Exception);
    EXPECT_EQ(GetMorvUserData(L"LoginState"), nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre("PAYMENTS: GetMorvUserData: Error while fetching Morv user data"));
}

FAULT_SWEEP(MerchantExports, {.name = "UserData", .arrange = OpenCompany, .act = [] {
                                  TakeBstr(GetMorvUserData(L"LoginState"));
                                  TakeBstr(GetMorvUserData(L"PaymentsPreference"));
                              }});

} // namespace
