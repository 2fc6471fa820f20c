#include "platform/windows/Heaps.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Counters.h"
#include "standin/control/Payments.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

class PaymentsIdentityExports : public HostTest
{
protected:
    PaymentsIdentityExports()
    {
        SetRemoteValue("PIC", "EnableFeature", "1");
        OpenCompany();
    }
};

std::string Narrow(const wchar_t* text)
{
    return text ? Narrowed(text) : "<null>";
}

TEST_F(PaymentsIdentityExports, NumbersAreReadAsFarAsTheyAreNumbers)
{
    const std::pair<const char*, int> cases[] = {{"12abc", 12}, {"abc", 0}, {"-7", -7}, {"", 0}, {" 42", 42}};
    for (const auto& [text, number] : cases)
    {
        SetCompanyPreference("PAYMENTS_TEST", text);
        SetUserPreference("PAYMENTS_TEST", text);
        EXPECT_EQ(GetCompanyPreferences_Integer("PAYMENTS_TEST"), number) << text;
        EXPECT_EQ(GetUserPreferences_Integer("PAYMENTS_TEST"), number) << text;
    }
    EXPECT_EQ(GetCompanyPreferences_Integer("PAYMENTS_MISSING"), 0);
    EXPECT_EQ(GetUserPreferences_Integer("PAYMENTS_MISSING"), 0);
}

TEST_F(PaymentsIdentityExports, WritesAreWhatTheNextReadsAndListsShow)
{
    SetUserPreferences_Integer("PAYMENTS_COUNT", -5);
    EXPECT_EQ(UserPreference("PAYMENTS_COUNT"), "-5");
    EXPECT_EQ(GetUserPreferences_Integer("PAYMENTS_COUNT"), -5);
    SetCompanyPreferences_Integer("PAYMENTS_COUNT", 2147483647);
    EXPECT_EQ(TakeTask(GetCompanyPreferences_String("payments_count")), "2147483647") << "keys ignore case";

    SetUserPreferences_String("PAYMENTS_EMAIL", "Ren\xe9@example.com");
    SetCompanyPreferences_String("PAYMENTS_EMAIL", "books@example.com");
    EXPECT_EQ(TakeTask(GetUserPreferences_String("PAYMENTS_EMAIL")), "Ren\xe9@example.com");
    EXPECT_EQ(TakeTask(GetCompanyPreferences_String("PAYMENTS_EMAIL")), "books@example.com");

    LogIn("Bookkeeper");
    EXPECT_EQ(TakeTask(GetUserPreferences_String("PAYMENTS_EMAIL")), "") << "each user has texts of their own";
    EXPECT_EQ(TakeTask(GetCompanyPreferences_String("PAYMENTS_EMAIL")), "books@example.com");
}

TEST_F(PaymentsIdentityExports, AMissingOrUnreadableTextIsAnEmptyBlock)
{
    EXPECT_EQ(TakeTask(GetCompanyPreferences_String("PAYMENTS_MISSING")), "");
    CloseCompany();
    EXPECT_EQ(TakeTask(GetUserPreferences_String("PAYMENTS_EMAIL")), "");
    EXPECT_EQ(GetUserPreferences_Integer("PAYMENTS_COUNT"), 0);
    SetUserPreferences_Integer("PAYMENTS_COUNT", 3); // refused without a company, and not reported
}

TEST_F(PaymentsIdentityExports, TheEmailIsThereWhileSignedInAndOnlyWhenItFits)
{
    char buffer[32];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_TRUE(GetCurrentUserEmail(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "") << "nobody signed in";

    The<PaymentsSignIn>().signedIn = true;
    The<PaymentsSignIn>().email = "ada@example.com";
    EXPECT_TRUE(GetCurrentUserEmail(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "ada@example.com");

    char small[15];
    EXPECT_TRUE(GetCurrentUserEmail(small, sizeof small));
    EXPECT_STREQ(small, "") << "one byte short of its terminator";
    char exact[16];
    EXPECT_TRUE(GetCurrentUserEmail(exact, sizeof exact));
    EXPECT_STREQ(exact, "ada@example.com");
    EXPECT_TRUE(GetCurrentUserEmail(nullptr, 0));
}

TEST_F(PaymentsIdentityExports, TheIdentitysAnswersFollowItsSignIn)
{
    The<PaymentsSignIn>().merchantAccount = true;
    EXPECT_EQ(GetUserLoginStatus(), 0);
    EXPECT_EQ(CanShowUserLoginIcon(), 1);
    EXPECT_EQ(Narrow(GetPaymentIdentityStatus()), "SIGNED_OUT");
    EXPECT_EQ(Narrow(GetPaymentsHydratedURL("https://pay.example/a")), "<null>");

    EXPECT_TRUE(SignInUsingPaymentsIdentity(false));
    EXPECT_EQ(GetUserLoginStatus(), 1);
    EXPECT_EQ(CanShowUserLoginIcon(), 0);
    EXPECT_EQ(Narrow(GetPaymentIdentityStatus()), "SIGNED_IN");
    std::wstring url = L"https://pay.example/a?b=1";
    EXPECT_EQ(Narrow(AuthenticateURL(url.data())), "https://pay.example/a?b=1&authid=payments-auth-7701");
    EXPECT_EQ(Narrow(GetPaymentsHydratedURL("https://pay.example/a")),
              "https://hydrate.payments.example/?next=https://pay.example/a");
    EXPECT_EQ(Narrow(isRealmMergeLinkingEnabled()), "false");
}

TEST_F(PaymentsIdentityExports, ASilentSignInCannotAskTheUser)
{
    EXPECT_FALSE(SignInUsingPaymentsIdentity(true));
    EXPECT_EQ(GetUserLoginStatus(), 0);
}

TEST_F(PaymentsIdentityExports, TheManagedLayersFailureReachesTheCaller)
{
    Fail("PaymentsIdentityViewModel::GetLoginStatus", Fault::Exception);
    EXPECT_THROW(GetUserLoginStatus(), InjectedFault);
}

TEST_F(PaymentsIdentityExports, TheLoginIconFollowsTheHeaderWhenThereIsOne)
{
    DisplayPaymentsLoginIcon(2, "Ada", true);
    EXPECT_TRUE(The<LoginIcon>().shown);
    RefreshPaymentsLoginStatus(3, "Ada Okafor");
    EXPECT_EQ(The<LoginIcon>().status, 3);
    EXPECT_EQ(The<LoginIcon>().text, "Ada Okafor");
    EXPECT_FALSE(The<LoginIcon>().flag) << "a refresh always passes false";
    HidePaymentsLoginIcon();
    EXPECT_FALSE(The<LoginIcon>().shown);

    The<LoginIcon>().headerPresent = false;
    ClearJournal();
    DisplayPaymentsLoginIcon(2, "Ada", true);
    RefreshPaymentsLoginStatus(3, "Ada");
    HidePaymentsLoginIcon();
    EXPECT_FALSE(The<LoginIcon>().shown);
    EXPECT_THAT(CallOrder({"CMorvPersistentHeader::"}), IsEmpty());
}

TEST_F(PaymentsIdentityExports, TheUserNameEnvironmentAndEvents)
{
    LogIn("Bo Lindqvist");
    EXPECT_EQ(TakeTask(GetCurrentUserName()), "Bo Lindqvist");
    The<Installation>().appShellCloudEnvironment = "E2E";
    EXPECT_EQ(Narrow(GetAppShellCurrentCloudEnvironment()), "E2E");

    TrackPaymentsEvent("Feature=Payments, Message=Shown");
    The<Tracking>().hasTracker = false;
    TrackPaymentsEvent("dropped");
    EXPECT_THAT(UsageTexts(241), ElementsAre("Feature=Payments, Message=Shown"));
}

TEST_F(PaymentsIdentityExports, TheConfiguredAddressOrNothing)
{
    The<Configuration>().urls["MAS_CARD_TOKENIZATION_URL"] = "https://tokens.example/v1";
    EXPECT_EQ(TakeLocal(GetURLFromConfig("MAS_CARD_TOKENIZATION_URL", "MAS", "CardTokenizationURL")),
              "https://tokens.example/v1");
    SetRemoteValue("MAS", "CardTokenizationURL", "https://tokens.example/v2");
    EXPECT_EQ(TakeLocal(GetURLFromConfig("MAS_CARD_TOKENIZATION_URL", "MAS", "CardTokenizationURL")),
              "https://tokens.example/v2");
    EXPECT_EQ(TakeLocal(GetURLFromConfig("NOT_CONFIGURED", "MAS", "Other")), "");

    Fail("MorvURLHelper::GetWebURL", Fault::Exception);
    EXPECT_EQ(GetURLFromConfig("MAS_CARD_TOKENIZATION_URL", "MAS", "CardTokenizationURL"), nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre("GetURLFromConfig - Exception in reading URL values from config"));
}

TEST_F(PaymentsIdentityExports, ABlockThatCannotBeMadeIsNull)
{
    SetCompanyPreference("PAYMENTS_EMAIL", "books@example.com");
    struct Case
    {
        const char* name;
        const char* allocator;
        char* (*call)();
    };
    const Case cases[] = {
        {"company text", "CoTaskMemAlloc", [] { return GetCompanyPreferences_String("PAYMENTS_EMAIL"); }},
        {"user text", "CoTaskMemAlloc", [] { return GetUserPreferences_String("PAYMENTS_EMAIL"); }},
        {"user name", "CoTaskMemAlloc", [] { return GetCurrentUserName(); }},
        {"company document", "CoTaskMemAlloc", [] { return GetCompanyInfo(); }},
        {"address", "LocalAlloc",
         [] { return GetURLFromConfig("MAS_CARD_TOKENIZATION_URL", "MAS", "CardTokenizationURL"); }},
    };
    for (const Case& test : cases)
    {
        ClearFaults();
        Fail(test.allocator, Fault::Status);
        EXPECT_EQ(test.call(), nullptr) << test.name;
    }
}

FAULT_SWEEP(PaymentsIdentityExports,
            {.name = "Preferences",
             .arrange = [] { OpenCompany(); },
             .act =
                 [] {
                     SetUserPreferences_Integer("PAYMENTS_COUNT", 4);
                     GetUserPreferences_Integer("PAYMENTS_COUNT");
                     SetCompanyPreferences_String("PAYMENTS_EMAIL", "books@example.com");
                     CoTaskMemFree(GetCompanyPreferences_String("PAYMENTS_EMAIL"));
                     LocalFree(GetURLFromConfig("MAS_CARD_TOKENIZATION_URL", "MAS", "CardTokenizationURL"));
                     CoTaskMemFree(GetCurrentUserName());
                 },
             .mayThrow = true},
            {.name = "Identity",
             .arrange = [] { OpenCompany(); },
             .act =
                 [] {
                     SignInUsingPaymentsIdentity(false);
                     char buffer[64];
                     GetCurrentUserEmail(buffer, sizeof buffer);
                     GetPaymentsHydratedURL("https://pay.example/a");
                     DisplayPaymentsLoginIcon(1, "Ada", false);
                 },
             .mayThrow = true});

} // namespace
