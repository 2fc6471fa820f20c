#include "src/identity/oauth/UtilityForOAuth.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Users.h"
#include "tessara/identity.h"
#include "tests/support/FaultSweep.h"

namespace {

using OAuthHeader = HostTest;

void ArrangeSignedIn()
{
    OpenCompany();
    SignIn("iam-7", "auth-7");
}

// No header, token or migrated record may be written where a support engineer could read it.
void ExpectNoSecretLogged()
{
    for (const auto& text : Logged())
    {
        EXPECT_THAT(text, Not(HasSubstr("Bearer"))) << text;
        EXPECT_THAT(text, Not(HasSubstr("oauth1-secret"))) << text;
    }
}

TEST_F(OAuthHeader, AHeaderIsGivenOnlyForTheSignedInUser)
{
    ArrangeSignedIn();
    std::string header;
    char user[] = "iam-7";
    GetOAuth2Header(header, user, false);
    EXPECT_EQ(header, "Bearer iam-7");
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::GetOAuth2Header"), ElementsAre("iam-7", "false"));

    std::string payments = "as before";
    GetPaymentsOAuth2Header(payments, "capital");
    EXPECT_EQ(payments, "Bearer payments iam-7");
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::GetPaymentsOAuth2Header"), ElementsAre("capital"));
    EXPECT_TRUE(RefreshOAuth2Header());
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::RefreshOAuth2Header"), ElementsAre("iam-7"));

    char other[] = "iam-8";
    header = "as before";
    GetOAuth2Header(header, other, true);
    EXPECT_EQ(header, "as before");

    SignOut();
    payments = "as before";
    GetPaymentsOAuth2Header(payments, "capital");
    EXPECT_EQ(payments, "as before");
    EXPECT_FALSE(RefreshOAuth2Header());
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::RefreshOAuth2Header"), ElementsAre("")) << "nobody signed in";
    ExpectNoSecretLogged();
}

TEST_F(OAuthHeader, TheSessionCallsPassTheirArgumentsThrough)
{
    ArrangeSignedIn();
    ResetOrbixLogin();
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::ResetOrbixLogin"), ElementsAre("iam-7"));

    char first[] = "iam-7";
    EXPECT_EQ(ManageTokens(first, true, "Réalm", false), 1);
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::ManageTokens"), ElementsAre("iam-7", "true", "Réalm", "false"));
    char stranger[] = "iam-9";
    EXPECT_EQ(ManageTokens(stranger, false, "", true), 0);

    The<Identity>().preSignInChoice = 3;
    UtilityForOAuth* utility = GetUtilityForOAuth();
    EXPECT_EQ(utility->ShowPreMFAScreenForCore("a", "b", true, 9, "e"), 3);
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::ShowPreMFAScreenForCore"), ElementsAre("a", "b", "true", "9", "e"));
    EXPECT_EQ(utility->GetCoreAuthId("core"), "auth-7");
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::GetCoreAuthId"), ElementsAre("core"));
    Script("OAuth2HeaderInterop::GetCoreAuthId", nullptr);
    EXPECT_EQ(utility->GetCoreAuthId("core"), "") << "no answer";

    ::SignOut("first", "second");
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::SignOut"), ElementsAre("first", "second"));
    EXPECT_TRUE(The<Identity>().iamUserId.empty()) << "the service signed the user out";
    EXPECT_EQ(std::string(GetOrbixUserIdentity()), "");
}

TEST_F(OAuthHeader, TheDialogGivesACopyOnlyOfAText)
{
    The<Installation>().majorVersion = 35;
    The<Identity>().dialogText = "Choose an account";
    EXPECT_EQ(TakeLocal(DisplayDialog()), "Choose an account");
    EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::DisplayDialog"), ElementsAre("35"));

    The<Identity>().dialogText.clear();
    EXPECT_EQ(DisplayDialog(), nullptr) << "an empty answer";
    Script("OAuth2HeaderInterop::DisplayDialog", nullptr);
    EXPECT_EQ(DisplayDialog(), nullptr) << "no answer";
}

TEST_F(OAuthHeader, TheUsersPreferencesAreReadAndWrittenForTheCurrentUser)
{
    OpenCompany();
    CurrentUser().preferences.clear(); // the open's own pre-sign-in check keeps its flags here
    EXPECT_EQ(TakeLocal(GetDBPrefFlag("NEVERWRITTEN")), "");
    SetDBPrefFlag("SHOWNWELCOME", "1");
    EXPECT_EQ(TakeLocal(GetDBPrefFlag("SHOWNWELCOME")), "1");
    SetDBPrefFlag(nullptr, "1");
    SetDBPrefFlag("SHOWNWELCOME", nullptr);
    EXPECT_EQ(TakeLocal(GetDBPrefFlag("SHOWNWELCOME")), "1");
    EXPECT_EQ(CurrentUser().preferences.size(), 1u);

    const std::pair<const char*, int> flags[] = {{"true", 1}, {"True", 0}, {"", 0}, {"yes", 0}, {"true ", 0}};
    for (const auto& [stored, expected] : flags)
    {
        SetDBPrefFlag("MIGRATEDFROMOAUTH1", stored);
        EXPECT_EQ(DoesDBContainMigrationFlag(), expected) << '"' << stored << '"';
    }
    CloseCompany();
    EXPECT_EQ(TakeLocal(GetDBPrefFlag("SHOWNWELCOME")), "") << "no company, no preferences";
}

TEST_F(OAuthHeader, TheCompanysOldTokensAreCopiedOnlyWhenThereAreSome)
{
    OpenCompany();
    EXPECT_EQ(GetOAuth1TokensFromDB(), nullptr);
    The<Identity>().companyOAuth1Tokens = "oauth1-secret";
    EXPECT_EQ(TakeLocal(GetOAuth1TokensFromDB()), "oauth1-secret");
    CloseCompany();
    EXPECT_EQ(GetOAuth1TokensFromDB(), nullptr);
}

TEST_F(OAuthHeader, TheRealmOwnersDetailsAreFilledByTheService)
{
    The<Identity>().vaultryDetails[0] = "one";
    The<Identity>().vaultryDetails[3] = "four";
    std::string first, second = "x", third, fourth;
    GetVaultryDetailsFromRoa(first, second, third, fourth);
    EXPECT_EQ(first + "|" + second + "|" + third + "|" + fourth, "one|||four");
}

TEST_F(OAuthHeader, TheUsersIdStaysGoodAfterTheCall)
{
    SignIn("iam-7", "auth-7");
    const char* first = GetOrbixUserIdentity();
    const std::string copy = first;
    EXPECT_EQ(copy, "iam-7");
    SignIn("iam-8", "auth-8");
    EXPECT_EQ(std::string(GetOrbixUserIdentity()), "iam-8");
}

TEST_F(OAuthHeader, AFailingServiceGivesTheNeutralValueAndOneLine)
{
    ArrangeSignedIn();
    struct Case
    {
        const char* call;
        std::function<void()> act;
        const char* logged;
    };
    char user[] = "iam-7";
    std::string header = "as before";
    const Case cases[] = {
        {"OAuth2HeaderInterop::GetOAuth2Header", [&] { GetOAuth2Header(header, user, false); },
         "OAUTH2 : Failed to get OAuth2 header"},
        {"OAuth2HeaderInterop::GetPaymentsOAuth2Header", [&] { GetPaymentsOAuth2Header(header, "k"); },
         "OAUTH2 : Failed to get Payments OAuth2 header"},
        {"OAuth2HeaderInterop::RefreshOAuth2Header", [] { EXPECT_FALSE(RefreshOAuth2Header()); },
         "OAUTH2 : Failed to refresh OAuth2 header"},
        {"OAuth2HeaderInterop::ResetOrbixLogin", [] { ResetOrbixLogin(); }, "OAUTH2 : Failed to Reset Orbix Login"},
        {"OAuth2HeaderInterop::SignOut", [] { ::SignOut("a", "b"); }, "OAUTH2 : Failed to SignOut"},
        {"OAuth2HeaderInterop::ManageTokens", [&] { EXPECT_EQ(ManageTokens(user, true, "t", true), 0); },
         "OAUTH2 : Failed to manage tokens"},
        {"OAuth2HeaderInterop::DisplayDialog", [] { EXPECT_EQ(DisplayDialog(), nullptr); },
         "OAUTH2 : Failed to Display Dialog"},
        {"DBPreferences::GetUserDBPreference", [] { EXPECT_EQ(DoesDBContainMigrationFlag(), 0); },
         "OAUTH2 : Failed to get Migration flag"},
        {"GetMorvIdentityManagerOAuthTokens", [] { EXPECT_EQ(GetOAuth1TokensFromDB(), nullptr); },
         "OAUTH2 : Failed to retrieve OAuth1 tokens"},
    };
    for (const Case& failing : cases)
    {
        ClearFaults();
        The<Log>().lines.clear();
        Fail(failing.call, Fault::Exception);
        failing.act();
        EXPECT_THAT(LoggedErrors(), ElementsAre(failing.logged)) << failing.call;
    }
    EXPECT_EQ(header, "as before");
    ExpectNoSecretLogged();
}

void CallEveryDoor()
{
    std::string header;
    char user[] = "iam-7";
    GetOAuth2Header(header, user, false);
    GetPaymentsOAuth2Header(header, "k");
    RefreshOAuth2Header();
    ResetOrbixLogin();
    ManageTokens(user, true, "t", false);
    TakeLocal(DisplayDialog());
    DoesDBContainMigrationFlag();
    TakeLocal(GetOAuth1TokensFromDB());
    DatFileMigrate(user, false);
    ::SignOut("a", "b");
}

FAULT_SWEEP(OAuthHeader, {.name = "EveryGuardedDoor",
                          .arrange =
                              [] {
                                  ArrangeSignedIn();
                                  The<Identity>().dialogText = "text";
                                  The<Identity>().companyOAuth1Tokens = "oauth1-secret";
                              },
                          .act = CallEveryDoor});

} // namespace
