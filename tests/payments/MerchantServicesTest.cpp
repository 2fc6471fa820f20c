#include "platform/host/ListsLib/SensitiveData.h"
#include "standin/control/Company.h"
#include "standin/control/Merchant.h"
#include "standin/control/Modules.h"
#include "standin/control/Preferences.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

using MerchantServicesTest = HostTest;

constexpr const char* kMigrated = "KEINVOICE_MIGRATEOAUTH1TOOAUTH2";
constexpr std::size_t kKeyBuffer = 31999;
const std::vector<std::string> kCleared(4, "");

TEST_F(MerchantServicesTest, TheFirstSignInRetiresTheOAuth1DetailsOnce)
{
    OpenCompany();
    ClearLog();
    ClearJournal(); // opening the file loads libraries of its own
    const auto oauth1 = The<MerchantServices>().oauth1Details;
    Script("EInvoiceViewModel::SignInToPayments", false);
    EXPECT_FALSE(SignInToPayments(true));
    EXPECT_EQ(CompanyPreference(kMigrated), std::nullopt);
    EXPECT_EQ(CallCount("LoadLibraryA"), 0u);
    EXPECT_EQ(The<MerchantServices>().oauth1Details, oauth1);

    Script("EInvoiceViewModel::SignInToPayments", true);
    EXPECT_TRUE(SignInToPayments(false));
    EXPECT_THAT(LastCallTo("EInvoiceViewModel::SignInToPayments"), ElementsAre("false"));
    EXPECT_EQ(CompanyPreference(kMigrated), "1");
    EXPECT_EQ(The<MerchantServices>().oauth1Details, kCleared);
    EXPECT_EQ(LoadCount("PayAuthToolLib"), 0) << "the library is freed";
    EXPECT_THAT(Logged(), ElementsAre("oAuth2 migration preference updated ", "OAuth1 Tokens clearing success"));

    EXPECT_TRUE(SignInToPayments(true));
    EXPECT_EQ(CallCount("PutPaymentAuthDetails"), 1u);
}

TEST_F(MerchantServicesTest, AMissingOrFailingLibraryStillMarksTheMigration)
{
    struct Case
    {
        const char* failing;
        Fault fault;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"LoadLibraryA", Fault::Status, {}},
        {"GetProcAddress", Fault::Status, {}},
        {"PutPaymentAuthDetails", Fault::Exception, {"OAuth1 Tokens: Failed clearing OAuth1 tokens"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.failing);
        OpenCompany();
        SetCompanyPreference(kMigrated, "0");
        The<Log>().lines.clear();
        ClearFaults();
        Fail(test.failing, test.fault);
        EXPECT_TRUE(SignInToPayments(true));
        EXPECT_EQ(CompanyPreference(kMigrated), "1");
        EXPECT_EQ(LoadCount("PayAuthToolLib"), 0);
        EXPECT_EQ(LoggedErrors(), test.errors);
        CloseCompany();
    }
}

TEST_F(MerchantServicesTest, TheEInvoiceTokenMovesOnceForAMerchantAccount)
{
    OpenCompany();
    ClearLog();
    MigrateEInvoiceOAuth1TokenToOAuth2();
    EXPECT_THAT(Logged(), IsEmpty()) << "no merchant-service account";
    EXPECT_EQ(CallCount("EInvoiceViewModel::MigrateEInvoiceOAuth1TokenToOAuth2"), 0u);

    Script("CreditCardPayment::UserHasMAS", true);
    Script("EInvoiceViewModel::MigrateEInvoiceOAuth1TokenToOAuth2", false);
    MigrateEInvoiceOAuth1TokenToOAuth2();
    EXPECT_EQ(CompanyPreference(kMigrated), std::nullopt);
    EXPECT_THAT(Logged(), ElementsAre("Attempting oAuth migration...migration preference value is: 0",
                                      "Upgrading the oAuth2.0 token... Done"));

    The<Log>().lines.clear();
    Script("EInvoiceViewModel::MigrateEInvoiceOAuth1TokenToOAuth2", true);
    MigrateEInvoiceOAuth1TokenToOAuth2();
    EXPECT_EQ(CompanyPreference(kMigrated), "1");
    EXPECT_THAT(Logged(),
                ElementsAre("Attempting oAuth migration...migration preference value is: 0",
                            "Upgrading the oAuth2.0 token Successful", "Upgrading the oAuth2.0 token... Done"));

    The<Log>().lines.clear();
    MigrateEInvoiceOAuth1TokenToOAuth2();
    EXPECT_EQ(CallCount("EInvoiceViewModel::MigrateEInvoiceOAuth1TokenToOAuth2"), 2u);
    EXPECT_THAT(Logged(), ElementsAre("Attempting oAuth migration...migration preference value is: 1"));
}

TEST_F(MerchantServicesTest, TheKeyIsSealedAndOpensOnlyUnchanged)
{
    const std::string key = "oauth2-client-key-7Fq";
    std::vector<char> sealed(kKeyBuffer, 'x');
    ASSERT_TRUE(EncryptOAuth2Key(key.c_str(), sealed.data()));
    const std::string encrypted = sealed.data();
    EXPECT_THAT(encrypted, Not(HasSubstr(key)));
    EXPECT_NE(encrypted, key);

    std::vector<char> opened(kKeyBuffer, 'x');
    ASSERT_TRUE(DecryptOAuth2Key(encrypted.c_str(), opened.data()));
    EXPECT_EQ(std::string(opened.data()), key);

    std::string tampered = encrypted;
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(DecryptOAuth2Key(tampered.c_str(), opened.data()));
    EXPECT_FALSE(DecryptOAuth2Key(key.c_str(), opened.data()));
    EXPECT_FALSE(DecryptOAuth2Key(encrypted.c_str(), nullptr));
    EXPECT_THAT(LoggedErrors(), ElementsAre("Unable to decrypt employee field value, RecNum:0",
                                            "Unable to decrypt employee field value, RecNum:0",
                                            "Unable to decrypt employee field value, RecNum:0"));
    for (const auto& text : Logged())
        EXPECT_THAT(text, Not(HasSubstr(key)));

    EXPECT_FALSE(EncryptOAuth2Key(key.c_str(), nullptr));
    EXPECT_EQ(CallCount("ValidateDataAccessKey"), 1u) << "a null buffer is refused before the host is asked";
    EXPECT_FALSE(EncryptOAuth2Key("", sealed.data())) << "not a usable key";
    for (const char* failing : {"EncryptSensitiveDataElement2", "VerifySensitiveDataEncryption2"})
    {
        ClearFaults();
        Fail(failing);
        EXPECT_FALSE(EncryptOAuth2Key(key.c_str(), sealed.data())) << failing;
    }
}

// A text that does not fit the caller's buffer is cut to 31,998 characters and reported as a failure.
TEST_F(MerchantServicesTest, AKeyTooLongForTheBufferIsCutAndRefused)
{
    std::vector<char> buffer(kKeyBuffer, 'x');
    const std::string longest(kKeyBuffer - 1, 'k');
    for (const std::size_t length : {kKeyBuffer - 1, kKeyBuffer})
    {
        const std::string plain(length, 'k');
        Util::TString encrypted;
        ASSERT_TRUE(EncryptSensitiveDataElement2(plain.c_str(), &encrypted, 0).Succeeded());
        EXPECT_EQ(DecryptOAuth2Key(encrypted.c_str(), buffer.data()), length < kKeyBuffer) << length;
        EXPECT_EQ(std::strlen(buffer.data()), kKeyBuffer - 1);
    }
    EXPECT_FALSE(EncryptOAuth2Key(longest.c_str(), buffer.data())) << "its protected form is longer still";
    EXPECT_EQ(std::strlen(buffer.data()), kKeyBuffer - 1);
}

TEST_F(MerchantServicesTest, TheSignupEntriesAreWrittenInTurnUntilOneFails)
{
    OpenCompany();
    ClearLog();
    EXPECT_TRUE(SetPaymentsServiceSignupStatus("Active"));
    const std::map<std::string, std::string> active{{"keycheck.morvn", "Active"},
                                                    {"mas.morvn", "Active"},
                                                    {"scancheck.morvn", "Active"},
                                                    {"signio.morvn", "Active"}};
    EXPECT_EQ(The<MerchantServices>().signupStatus, active);
    EXPECT_THAT(Logged(), ElementsAre("SetServiceSignupStatus: Successfully updated Signup Status Active"));

    The<Log>().lines.clear();
    Fail("IServiceSignupStatus::SetSignupStatus", Fault::Status, 1);
    EXPECT_FALSE(SetPaymentsServiceSignupStatus("Pending"));
    EXPECT_EQ(The<MerchantServices>().signupStatus["mas.morvn"], "Pending");
    EXPECT_EQ(The<MerchantServices>().signupStatus["signio.morvn"], "Active");
    EXPECT_EQ(The<MerchantServices>().signupStatus["keycheck.morvn"], "Active");
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("SetServiceSignupStatus::Failed to update signup status signio.morvn into Company File"));

    ClearFaults();
    The<Log>().lines.clear();
    EXPECT_TRUE(SetServiceSignupStatus("payroll.morvn", "Closed"));
    EXPECT_EQ(The<MerchantServices>().signupStatus["payroll.morvn"], "Closed");
    EXPECT_THAT(Logged(), ElementsAre("SetServiceSignupStatus: Successfully updated Signup payroll.morvn Status"));
    Fail("IServiceSignupStatus::SetSignupStatus");
    EXPECT_FALSE(SetServiceSignupStatus("payroll.morvn", "Open"));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("SetServiceSignupStatus::Failed to update signup status payroll.morvn into Company File"));

    ClearFaults();
    The<Log>().lines.clear();
    Fail("HostObjectBroker::GetNamedObject");
    EXPECT_FALSE(SetPaymentsServiceSignupStatus("Active"));
    EXPECT_FALSE(SetServiceSignupStatus("mas.morvn", "Active"));
    EXPECT_THAT(Logged(), IsEmpty());
}

TEST_F(MerchantServicesTest, TheServiceStatusIsACompanyPreference)
{
    OpenCompany();
    ClearLog();
    EXPECT_TRUE(SetPaymentsServiceUserSPAStatus("Migrated"));
    EXPECT_EQ(CompanyPreference("UserSPAStatus"), "Migrated");
    Fail("ICompanyPreferences::SetTextPreference");
    EXPECT_FALSE(SetPaymentsServiceUserSPAStatus("Other"));
    ClearFaults();
    Fail("HostObjectBroker::GetNamedObject");
    EXPECT_FALSE(SetPaymentsServiceUserSPAStatus("Other"));
    EXPECT_EQ(CompanyPreference("UserSPAStatus"), "Migrated");
    EXPECT_THAT(Logged(),
                ElementsAre("\t SetPaymentsUserSPAStatus: Successfully updated UserSPAStatus into Company File",
                            "\t SetPaymentsUserSPAStatus: Failed to update UserSPAStatus into Company File",
                            "\t SetPaymentsUserSPAStatus Failed to update UserSPAStatus"));
    EXPECT_THAT(LoggedErrors(), IsEmpty()) << "these are information lines";

    EXPECT_TRUE(SetDBPreference(L"PaymentsTheme", L"Caf\u00e9"));
    EXPECT_EQ(CompanyPreference("PaymentsTheme"), "Caf\xe9");
    EXPECT_TRUE(SetEMVFallbackDBPreference("A0000000031010,A0000000041010"));
    EXPECT_EQ(CompanyPreference("EMVNonFallbackAIDList"), "A0000000031010,A0000000041010");
    EXPECT_FALSE(SetEMVFallbackDBPreference(nullptr));
    CloseCompany();
    EXPECT_FALSE(SetDBPreference(L"PaymentsTheme", L"x")) << "no company";
}

TEST_F(MerchantServicesTest, OnlyAPlainTextOfTheManagedLayerIsLogged)
{
    for (const char* text : {"100% done", "%s%s%n", "", static_cast<const char*>(nullptr)})
        LogOPSErrorMsg(text);
    EXPECT_THAT(Logged(), IsEmpty());
    LogOPSErrorMsg("Payments engine stopped");
    EXPECT_THAT(LoggedErrors(), ElementsAre("Payments engine stopped"));
}

FAULT_SWEEP(MerchantServicesTest,
            {.name = "SignInAndStatus",
             .arrange = [] { OpenCompany(); },
             .act =
                 [] {
                     SignInToPayments(true);
                     SetPaymentsServiceSignupStatus("Active");
                     SetPaymentsServiceUserSPAStatus("Active");
                 },
             .mayThrow = true},
            {.name = "Key", .act = [] {
                 std::vector<char> buffer(kKeyBuffer);
                 if (EncryptOAuth2Key("key", buffer.data()))
                     DecryptOAuth2Key(std::string(buffer.data()).c_str(), buffer.data());
             }});

} // namespace
