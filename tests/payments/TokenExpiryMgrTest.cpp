/*
 * Checks what opening a company file does about expiring sign-in tokens, for the product's own
 * identity user and for the payments user. The tests set message rows, preferences and both auth
 * ids, open the file, and read back the preferences, the recorded interop calls and the prompts
 * shown. One part covers the forced expiry of tokens and its switches, the other the choice
 * between the payments prompt and the core screen. The decisions are made during the opening, so
 * everything must be arranged before it, and a second decision needs the file closed and opened
 * again. The core screen's answers live in two user preferences holding bit flags as decimal text.
 */
#include "src/payments/premfa/PaymentsPreMFA.h"

#include "platform/host/CommandsUiLib/MorvCommand.h"
#include "standin/control/Company.h"
#include "standin/control/Identity.h"
#include "standin/control/Log.h"
#include "standin/control/Messages.h"
#include "standin/control/Payments.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "tests/support/FaultSweep.h"

#include <algorithm>

namespace {

using TokenExpiryMgr = HostTest;

void AddRow(const char* name, const char* value)
{
    AddMessage({.context = name, .value = value, .condition = "true"});
}

// A merchant account whose tokens were moved to OAuth2, with the sign-in to services on; the identity user is signed
// in with an auth id of the product's own.
void ArrangeEligible()
{
    SignIn("iam-42", "core-auth-1");
    The<PaymentsSignIn>().merchantAccount = true;
    SetCompanyPreference("KEINVOICE_MIGRATEOAUTH1TOOAUTH2", "1");
    SetPref("AutoLogonToServices", 1);
}

void Reopen()
{
    CloseCompany();
    OpenCompany();
}

// The count runs on over all openings since the journal was last emptied, so tests compare it with
// an earlier reading or expect running totals.
std::size_t CoreScreens()
{
    return CallCount("OAuth2HeaderInterop::ShowPreMFAScreenForCore");
}

TEST_F(TokenExpiryMgr, AnAskedForHardExpiryIsRecordedAndTheTokensHandedOn)
{
    ArrangeEligible();
    AddRow("OAuth2HardExpiry", "v7");
    AddRow("PaymentOAuth2HardExpiry", "p3");
    // UPGRADE is the request for a forced expiry. The opening replaces it with the text of the
    // matching row, v7 for the user and p3 for the company, so the request is not repeated.
    SetUserPreference("TOKENEXPIRED", "UPGRADE");
    SetCompanyPreference("PAYMENTTOKENEXPIRED", "UPGRADE");
    OpenCompany();
    EXPECT_EQ(UserPreference("TOKENEXPIRED"), "v7");
    EXPECT_EQ(CompanyPreference("PAYMENTTOKENEXPIRED"), "p3");
    // The core user comes first and the payments user second; the last argument tells the two
    // calls apart.
    EXPECT_THAT(CallsTo("OAuth2HeaderInterop::ManageTokens"),
                ElementsAre(ElementsAre("iam-42", "false", "", "false"),
                            ElementsAre("owner@example.com", "false", "", "true")));

    // A stored value that merely differs from the row is no request. The v6 stays although the row
    // says v7.
    SetUserPreference("TOKENEXPIRED", "v6");
    Reopen();
    EXPECT_EQ(UserPreference("TOKENEXPIRED"), "v6") << "only UPGRADE asks for it";
    EXPECT_EQ(CompanyPreference("PAYMENTTOKENEXPIRED"), "p3");
}

TEST_F(TokenExpiryMgr, TheKillSwitchesLeaveTheirTokensAlone)
{
    ArrangeEligible();
    // Each switch guards its own set of tokens. With both on, the requests stay in the preferences
    // untouched and no tokens are handed on.
    AddRow("OAuth2ExpiryKillSwitch", "TRUE");
    AddRow("PaymentsOAuth2ExpiryKillSwitch", "TRUE");
    SetUserPreference("TOKENEXPIRED", "UPGRADE");
    SetCompanyPreference("PAYMENTTOKENEXPIRED", "UPGRADE");
    OpenCompany();
    EXPECT_EQ(UserPreference("TOKENEXPIRED"), "UPGRADE");
    EXPECT_EQ(CompanyPreference("PAYMENTTOKENEXPIRED"), "UPGRADE");
    EXPECT_EQ(CallCount("OAuth2HeaderInterop::ManageTokens"), 0u);
    EXPECT_FALSE(CPaymentsPreMFA::GetInstance()->tokensManaged);
    EXPECT_THAT(The<PaymentsSignIn>().preMfaPromptsShown, ElementsAre("owner@example.com"))
        << "the payments decision still runs";
}

TEST_F(TokenExpiryMgr, ManagedPaymentsTokensNeedNoPrompt)
{
    ArrangeEligible();
    // The answer true means the tokens have been dealt with, which settles the payments status and
    // makes the prompt needless.
    Script("OAuth2HeaderInterop::ManageTokens", true);
    OpenCompany();
    EXPECT_TRUE(CPaymentsPreMFA::GetInstance()->tokensManaged);
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Payments_Token_not_expiring");
    EXPECT_THAT(The<PaymentsSignIn>().preMfaPromptsShown, IsEmpty());
}

TEST_F(TokenExpiryMgr, AFailureOfTheCoreTokensIsLoggedAndTheOpenGoesOn)
{
    ArrangeEligible();
    // The fault hits the core call and the payments call alike. The first is caught and logged,
    // the second leaves the opening as an exception, which is why exactly one log line is
    // expected.
    Fail("OAuth2HeaderInterop::ManageTokens", Fault::Exception);
    EXPECT_THROW(OpenCompany(), InjectedFault) << "the payments side does not catch";
    EXPECT_THAT(LoggedErrors(), ElementsAre("Failed to Expire tokens"));
}

// The auth ids decide whether the product's own pre-sign-in runs.
TEST_F(TokenExpiryMgr, TheAuthIdsAreComparedWhenThePaymentsUserIsKnown)
{
    // A null event means that no comparison is reported, as when the payments user is unknown.
    struct Case
    {
        const char* name;
        const char* coreAuthId;
        const char* status;
        bool merchantAccount;
        bool coreFlow;
        const char* event;
    };
    // Different ids let the core flow run, unless the payments status says that a decision is
    // still pending. Equal ids suppress it, since one prompt covers both. With no payments user
    // there is nothing to compare, and the core flow runs without an event.
    const Case cases[] = {
        {"different ids", "core-auth-1", "", true, true,
         "Payments and Core Auth Ids are different. Payment-AuthId:payments-auth-7701, Core-AuthId:core-auth-1"},
        {"different ids, pending", "core-auth-1", "Payments_Token_expiring_no_action", true, false,
         "Payments and Core Auth Ids are different. Payment-AuthId:payments-auth-7701, Core-AuthId:core-auth-1"},
        {"the same id", "payments-auth-7701", "Do_not_show_Payments_PreMFA", true, false,
         "Payments and Core Auth Id are same. AuthId:payments-auth-7701"},
        {"payments user unknown", "core-auth-1", "", false, true, nullptr},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ArrangeEligible();
        SignIn("iam-42", test.coreAuthId);
        The<PaymentsSignIn>().merchantAccount = test.merchantAccount;
        The<PaymentsSignIn>().preMfaStatus = test.status;
        The<Tracking>().events.clear();
        ClearLog();
        // The journal is not emptied between rows, so each row counts from here.
        const std::size_t screens = CoreScreens();
        OpenCompany();
        EXPECT_EQ(CoreScreens() - screens, test.coreFlow ? 1u : 0u);
        const auto entered = Logged();
        EXPECT_EQ(std::count(entered.begin(), entered.end(), "Entered Core flow for PRE-MFA"), test.coreFlow ? 1 : 0);
        if (test.event)
            EXPECT_THAT(UsageTexts(228), ElementsAre(test.event));
        else
            EXPECT_THAT(UsageTexts(228), IsEmpty());
        CloseCompany();
        // A core flow stores its state in this preference, and the next row would start from an
        // answered screen instead of a new one.
        SetUserPreference("COREPREMFAPOS", "");
    }
}

TEST_F(TokenExpiryMgr, TheSameIdWithAChoiceMadeMarksTheCoreChoicesMade)
{
    ArrangeEligible();
    SignIn("iam-42", "payments-auth-7701");
    // The status records a choice already made for the payments user. As the ids are equal, the
    // choice is carried over to the core flags as 135 and no core screen follows.
    The<PaymentsSignIn>().preMfaStatus = "Payments_Token_expiring_use_this_email";
    OpenCompany();
    EXPECT_EQ(UserPreference("COREPREMFAPOS"), "135");
    EXPECT_EQ(CoreScreens(), 0u);
}

TEST_F(TokenExpiryMgr, AnAnsweredCoreScreenComesBackEveryThirdOpen)
{
    ArrangeEligible();
    // 128 is the point at which the screen is due. The opening shows it and stores 160, which is
    // 128 + 32; the next two openings only count, to 192, which is 128 + 64, and back to 128. The
    // fourth shows the screen again, so the running totals are 1, 1, 1, 2.
    SetUserPreference("COREPREMFAPOS", "128");
    OpenCompany();
    std::vector<std::string> stored{*UserPreference("COREPREMFAPOS")};
    std::vector<std::size_t> screens{CoreScreens()};
    for (int open = 0; open < 3; ++open)
    {
        Reopen();
        stored.push_back(*UserPreference("COREPREMFAPOS"));
        screens.push_back(CoreScreens());
    }
    // The answer 0 of a shown screen keeps the count where the reminder put it.
    EXPECT_EQ(stored, std::vector<std::string>({"160", "192", "128", "160"}));
    EXPECT_EQ(screens, std::vector<std::size_t>({1, 1, 1, 2}));
    EXPECT_TRUE(MorvCommands.Exists("morvw:morvdtprechoice"));

    // Both refusals of the path in use stop the reminders.
    SetUserPreference("COREPREMFAPOS", "128");
    // 24 holds two flags, 16 and 8. Although 128 makes the screen due again, the opening neither
    // counts on nor shows it, and the total stays at 2.
    SetUserPreference("COREPREMFANEG", "24");
    Reopen();
    EXPECT_EQ(UserPreference("COREPREMFAPOS"), "128");
    EXPECT_EQ(CoreScreens(), 2u);
}

// What the product's own screen answers, stored in the two flag sets.
TEST_F(TokenExpiryMgr, TheCoreAnswerIsStored)
{
    struct Case
    {
        const char* positive;
        int answer;
        const char* storedPositive;
        const char* storedNegative; // "<none>" when not written
    };
    // As an example of the mask, 124 is 64 + 32 + 16 + 8 + 4 and 135 is 128 + 4 + 2 + 1; they
    // share only the 4, which is stored. Answers 4, 5 and 9 leave the reminder count at 160 and
    // write the negative set, with 0 for the 9. A stored 3 outlasts the answer 4, and nothing
    // negative is written.
    const Case cases[] = {
        {"", 1, "135", "<none>"},  {"", 3, "0", "<none>"}, // the empty value masked with 135
        {"124", 3, "4", "<none>"},                         // the stored bits masked with 135, not replaced
        {"", 4, "160", "128"},     {"", 5, "160", "1"},
        {"", 9, "160", "0"},       {"3", 4, "3", "<none>"}, // a choice is already stored
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(test.positive) + " answered " + std::to_string(test.answer));
        ArrangeEligible();
        SetUserPreference("COREPREMFAPOS", test.positive);
        CurrentUser().preferences.erase("COREPREMFANEG");
        The<Identity>().preSignInChoice = test.answer;
        OpenCompany();
        EXPECT_EQ(UserPreference("COREPREMFAPOS"), test.storedPositive);
        EXPECT_EQ(UserPreference("COREPREMFANEG").value_or("<none>"), test.storedNegative);
        EXPECT_THAT(LastCallTo("OAuth2HeaderInterop::ShowPreMFAScreenForCore"),
                    ElementsAre("iam-42", "", "true", "60", ""));
        CloseCompany();
    }
}

// The arrangement asks for both expiries and has the core reminder due, so that one opening covers
// as many steps as possible. It may throw because a failure on the payments side is not caught.
FAULT_SWEEP(TokenExpiryMgr, {.name = "Open",
                             .arrange =
                                 [] {
                                     ArrangeEligible();
                                     AddRow("OAuth2HardExpiry", "v7");
                                     SetUserPreference("TOKENEXPIRED", "UPGRADE");
                                     SetCompanyPreference("PAYMENTTOKENEXPIRED", "UPGRADE");
                                     SetUserPreference("COREPREMFAPOS", "128");
                                 },
                             .act = [] { OpenCompany(); },
                             .mayThrow = true});

} // namespace
