#include "src/payments/premfa/PaymentsPreMFA.h"

#include "platform/host/CommandsUiLib/MorvCommand.h"
#include "src/foundation/Commands.h"
#include "standin/control/Browsers.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Messages.h"
#include "standin/control/Payments.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "standin/control/Windows.h"
#include "tessara/payments.h"
#include "tests/support/FaultSweep.h"

namespace {

using PaymentsPreMFA = HostTest;

constexpr const char* kDue = "3"; // a file-open count at the threshold: the next open is due

// A merchant account whose tokens were moved to OAuth2, with the sign-in to services on: the prompt applies.
void OpenEligibleCompany()
{
    The<PaymentsSignIn>().merchantAccount = true;
    SetCompanyPreference("KEINVOICE_MIGRATEOAUTH1TOOAUTH2", "1");
    SetPref("AutoLogonToServices", 1);
    OpenCompany();
}

std::size_t PromptsShown()
{
    return The<PaymentsSignIn>().preMfaPromptsShown.size();
}

TEST_F(PaymentsPreMFA, TheOneObjectStartsWithItsDefaultsAndEndsWithTheFile)
{
    CPaymentsPreMFA* const payments = CPaymentsPreMFA::GetInstance();
    ASSERT_NE(payments, nullptr);
    EXPECT_EQ(CPaymentsPreMFA::GetInstance(), payments);
    EXPECT_EQ(payments->fileOpenThreshold, 3);
    EXPECT_EQ(payments->eInvoiceThreshold, 3);
    EXPECT_FALSE(payments->tokensManaged);
    EXPECT_EQ(payments->eInvoiceCounter, 1);
    EXPECT_EQ(payments->otherCounter, 1);
    EXPECT_TRUE(payments->useEcrApi);

    SetIniValue("PAYMENT_PREMFA", "FILE_OPEN_COUNTER", "5");
    OpenCompany();
    EXPECT_EQ(CPaymentsPreMFA::GetInstance()->fileOpenThreshold, 5);
    EXPECT_EQ(CPaymentsPreMFA::GetInstance()->eInvoiceThreshold, 3) << "0 in the ini means 3";
    CPaymentsPreMFA::GetInstance()->eInvoiceCounter = 2;
    CloseCompany();
    EXPECT_EQ(CPaymentsPreMFA::GetInstance()->eInvoiceCounter, 1) << "a fresh object after the close";
}

TEST_F(PaymentsPreMFA, TheStatusIsKeptByTheEInvoiceViewModel)
{
    CPaymentsPreMFA::GetInstance()->WritePaymentsPreMfaStatusToDB(kPreMfaEcrPage);
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Payments_Token_expiring_ECR_page ");
    CPaymentsPreMFA::GetInstance()->WritePaymentsPreMfaStatusToDB("Caf\xe9");
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Caf\xe9") << "in the system code page both ways";
    SetPaymentTokenExpiringFlagToDB();
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Payments_Token_expiring_no_action");
}

TEST_F(PaymentsPreMFA, TheFileOpenIsDueAtTheFirstOpenAndThenEveryThird)
{
    OpenEligibleCompany();
    EXPECT_EQ(CompanyPreference("PreMFA_On_File_Open"), "1") << "created as 0, then counted";
    EXPECT_THAT(The<PaymentsSignIn>().preMfaPromptsShown, ElementsAre("owner@example.com"));
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Payments_Token_not_expiring");
    EXPECT_TRUE(MorvCommands.Exists("morvw:morvdtprechoice"));
    for (const char* count : {"2", "3", "1"})
    {
        CloseCompany();
        OpenCompany();
        EXPECT_EQ(CompanyPreference("PreMFA_On_File_Open"), count);
    }
    EXPECT_EQ(PromptsShown(), 2u) << "the fourth open is due again";

    CloseCompany();
    SetIniValue("PAYMENT_PREMFA", "FILE_OPEN_COUNTER", "1");
    OpenCompany();
    CloseCompany();
    OpenCompany();
    EXPECT_EQ(PromptsShown(), 4u) << "with a threshold of 1 every open is due";
}

TEST_F(PaymentsPreMFA, OtherAccessPointsCountInMemory)
{
    OpenEligibleCompany();
    const std::size_t atOpen = PromptsShown();
    for (const int accessPoint : {2, 7})
    {
        SCOPED_TRACE(accessPoint);
        const std::size_t before = PromptsShown();
        ShowPreMFAForPayments(accessPoint);
        ShowPreMFAForPayments(accessPoint);
        EXPECT_EQ(PromptsShown(), before);
        ShowPreMFAForPayments(accessPoint);
        EXPECT_EQ(PromptsShown(), before + 1);
    }
    EXPECT_EQ(PromptsShown(), atOpen + 2);
}

TEST_F(PaymentsPreMFA, NoPromptWhereItDoesNotApply)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no merchant account", [] { The<PaymentsSignIn>().merchantAccount = false; }},
        {"tokens not moved", [] { SetCompanyPreference("KEINVOICE_MIGRATEOAUTH1TOOAUTH2", "0"); }},
        {"sign-in to services off", [] { SetPref("AutoLogonToServices", 0); }},
        {"an accountant's copy", [] { SetPref("IsAccntntCopy", true); }},
        {"no right", [] { DenyFeature(static_cast<ProgramFeature>(1), UserAction::Create); }},
    };
    for (const auto& [name, arrange] : cases)
    {
        SCOPED_TRACE(name);
        OpenEligibleCompany();
        arrange();
        The<PaymentsSignIn>().preMfaStatus.clear();
        The<PaymentsSignIn>().preMfaPromptsShown.clear();
        SetCompanyPreference("PreMFA_On_File_Open", kDue);
        ShowPreMFAForPayments(1);
        EXPECT_EQ(PromptsShown(), 0u);
        EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "");
        EXPECT_EQ(CompanyPreference("PreMFA_On_File_Open"), kDue) << "nothing counted";
        CloseCompany();
        SetPref("IsAccntntCopy", false);
        SetPref("AutoLogonToServices", 1);
    }
}

// One due file-open use of the prompt from each stored status: what is stored after it and whether it shows.
TEST_F(PaymentsPreMFA, ADueUseMovesTheStatusOn)
{
    struct Case
    {
        const char* status;
        const char* ecrAnswer;
        bool useEcrApi;
        const char* pageCount; // of the path taken; null for none stored
        const char* stored;
        bool shown;
        const char* countAfter;
    };
    const Case cases[] = {
        {"", "false", true, nullptr, "Payments_Token_not_expiring", true, nullptr},
        {"", "true", true, nullptr, "Payments_Token_expiring_ECR_page_request_success", false, nullptr},
        {"", "busy", true, nullptr, "Payments_Token_not_expiring", true, nullptr},
        {"Payments_Token_expiring_no_action", "false", true, nullptr, "Payments_Token_expiring_no_action", true,
         nullptr},
        {"Payments_Token_expiring_no_action", "busy", true, nullptr, "", true, nullptr},
        {"Payments_Token_expiring_ECR_page ", "busy", true, nullptr, "Payments_Token_expiring_no_action", true, "1"},
        {"Payments_Token_expiring_ECR_page ", "busy", true, "2", "Do_not_show_Payments_PreMFA", false, "3"},
        {"Payments_Token_expiring_ECR_page ", "busy", true, "3", "Do_not_show_Payments_PreMFA", false, "3"},
        {"Payments_Token_expiring_ECR_page ", "busy", true, "4", "Payments_Token_expiring_no_action", true, "5"},
        {"Payments_Token_expiring_ECR_page ", "true", true, nullptr, "Payments_Token_expiring_ECR_page_request_success",
         false, nullptr},
        {"Payments_Token_expiring_ECR_page ", "busy", false, "2", "Do_not_show_Payments_PreMFA", false, "3"},
        {"", "true", false, nullptr, "Payments_Token_not_expiring", true, nullptr},
        {"Payments_Token_expiring_no_action", "true", false, nullptr, "", true, nullptr},
        // In no group: nothing is counted or written, and the prompt shows.
        {"Payments_Token_expiring_ECR_page", "true", true, nullptr, "Payments_Token_expiring_ECR_page", true, nullptr},
        {"Payments_Token_expiring_use_this_email", "true", true, nullptr, "Payments_Token_expiring_use_this_email",
         false, nullptr},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(test.status) + " / " + test.ecrAnswer + (test.useEcrApi ? " / ECR API" : ""));
        OpenEligibleCompany();
        CPaymentsPreMFA::GetInstance()->SetUseEcrApi(test.useEcrApi);
        const char* const pageKey = test.useEcrApi ? "ECR_PAGE_COUNT" : "PREMFA_PAGE_COUNT";
        if (test.pageCount)
            SetCompanyPreference(pageKey, test.pageCount);
        The<PaymentsSignIn>().ecrSubmissionStatus = test.ecrAnswer;
        The<PaymentsSignIn>().preMfaStatus = test.status;
        The<PaymentsSignIn>().preMfaPromptsShown.clear();
        SetCompanyPreference("PreMFA_On_File_Open", kDue);
        ShowPreMFAForPayments(1);
        EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, test.stored);
        EXPECT_EQ(PromptsShown(), test.shown ? 1u : 0u);
        EXPECT_EQ(CompanyPreference(pageKey).value_or("<none>"), test.countAfter ? test.countAfter : "<none>");
        EXPECT_EQ(CompanyPreference("PreMFA_On_File_Open"),
                  CPaymentsPreMFA::IsTokenNotExpiring(test.status) || CPaymentsPreMFA::IsPreMfaPending(test.status)
                      ? "1"
                      : kDue);
        CloseCompany();
        The<CompanyTexts>().byKey.erase(pageKey);
    }
}

TEST_F(PaymentsPreMFA, WithoutAPaymentsEMailTheStatusIsClearedAndNothingShows)
{
    OpenEligibleCompany();
    The<PaymentsSignIn>().email.clear();
    const std::size_t asked = CallCount("OAuth2HeaderInterop::GetECRSubmissionstatus");
    The<PaymentsSignIn>().preMfaStatus = kPreMfaNoAction;
    The<PaymentsSignIn>().preMfaPromptsShown.clear();
    SetCompanyPreference("PreMFA_On_File_Open", kDue);
    ShowPreMFAForPayments(1);
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "");
    EXPECT_EQ(PromptsShown(), 0u);
    EXPECT_EQ(CallCount("OAuth2HeaderInterop::GetECRSubmissionstatus"), asked);
}

// With the same auth id as the product's own sign-in, the choice made there becomes the payments status.
TEST_F(PaymentsPreMFA, TheCoreChoiceIsTakenOverForTheSameAuthId)
{
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Payments_Token_expiring_use_this_email"},
        {"134", "Payments_Token_expiring_use_different_email"},
        {"3", "Payments_Token_expiring_ECR_page_request_success"},
        {"128", "Payments_Token_not_expiring"}, // no choice: the status moves on as usual
    };
    for (const auto& [flags, status] : cases)
    {
        SCOPED_TRACE(flags);
        SignIn("iam-42", "payments-auth-7701");
        SetUserPreference("COREPREMFAPOS", flags);
        OpenEligibleCompany();
        EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, status);
        CloseCompany();
        The<PaymentsSignIn>().preMfaStatus.clear();
        SetCompanyPreference("PreMFA_On_File_Open", "");
    }
}

// The pre-sign-in pages answer through the host's result command, which the prompt registers; the next due open
// goes on from what they stored.
LONG Choose(const char* choice, const char* offering)
{
    return RunCommandText((std::string("morvw:morvdtprechoice?choice=") + choice + "&offeringId=" + offering).c_str());
}

void ReopenDue()
{
    CloseCompany();
    SetCompanyPreference("PreMFA_On_File_Open", kDue);
    OpenCompany();
}

TEST_F(PaymentsPreMFA, TheECRPageChosenOnThePaymentsPageIsFollowedUp)
{
    OpenEligibleCompany();
    ASSERT_EQ(PromptsShown(), 1u);
    EXPECT_EQ(Choose("3", "Pellion.payments.signin"), 0);
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Payments_Token_expiring_ECR_page ");

    The<PaymentsSignIn>().ecrSubmissionStatus = "true";
    ReopenDue();
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Payments_Token_expiring_ECR_page_request_success");
    ReopenDue();
    EXPECT_EQ(PromptsShown(), 1u) << "a settled status shows nothing";
}

// With the same auth id, the e-mail kept on the product's own page settles the payments status too, and neither page
// comes back.
TEST_F(PaymentsPreMFA, TheEMailKeptOnTheProductsOwnPageSettlesBoth)
{
    SignIn("iam-42", "payments-auth-7701");
    OpenEligibleCompany();
    const auto coreScreens = [] { return CallCount("OAuth2HeaderInterop::ShowPreMFAScreenForCore"); };
    ASSERT_EQ(coreScreens(), 1u);
    ASSERT_EQ(PromptsShown(), 1u);
    EXPECT_EQ(Choose("1", "Pellion.morvane.desktop"), 0);

    ReopenDue();
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Payments_Token_expiring_use_this_email");
    EXPECT_EQ(UserPreference("COREPREMFAPOS"), "135");
    EXPECT_EQ(coreScreens(), 1u);
    EXPECT_EQ(PromptsShown(), 1u);
}

TEST_F(PaymentsPreMFA, AnotherUsersRowLockLeavesTheStatusAlone)
{
    SetMultiUser();
    SignIn("iam-42", "payments-auth-7701");
    SetUserPreference("COREPREMFAPOS", "1");
    The<PaymentsSignIn>().preMfaRowLockedElsewhere = true;
    OpenEligibleCompany();
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "");
    EXPECT_EQ(CallCount("EInvoiceViewModel::WritePPremfaStatusToDB"), 0u);
    EXPECT_EQ(PromptsShown(), 1u) << "the empty status still shows the prompt";

    The<PaymentsSignIn>().preMfaRowLockedElsewhere = false;
    SetCompanyPreference("PreMFA_On_File_Open", kDue);
    ShowPreMFAForPayments(1);
    EXPECT_EQ(The<PaymentsSignIn>().preMfaStatus, "Payments_Token_expiring_use_this_email");
    EXPECT_EQ(The<PaymentsSignIn>().preMfaRowLocks, 0);
}

// A failure while the lock is held passes to the caller, and the lock is given up all the same.
TEST_F(PaymentsPreMFA, TheRowLockIsGivenUpWhenAStepThrows)
{
    // The first takes the core choice over; the others have none to take and move the status on.
    const std::pair<const char*, const char*> failing[] = {
        {"EInvoiceViewModel::WritePPremfaStatusToDB", "2"},
        {"OAuth2HeaderInterop::GetECRSubmissionstatus", "128"},
        {"EInvoiceViewModel::GetPaymetEmailAddress", "128"},
    };
    for (const auto& [call, coreFlags] : failing)
    {
        SCOPED_TRACE(call);
        SetMultiUser();
        SignIn("iam-42", "payments-auth-7701");
        SetUserPreference("COREPREMFAPOS", coreFlags);
        OpenEligibleCompany();
        The<PaymentsSignIn>().preMfaStatus.clear();
        SetCompanyPreference("PreMFA_On_File_Open", kDue);
        Fail(call, Fault::Exception);
        EXPECT_THROW(ShowPreMFAForPayments(1), InjectedFault);
        EXPECT_EQ(The<PaymentsSignIn>().preMfaRowLocks, 0);
        ClearFaults();
        CloseCompany();
    }
}

TEST_F(PaymentsPreMFA, TheManagedLayerTakesTheRowLockOnlyInAMultiUserFile)
{
    OpenCompany();
    EXPECT_FALSE(AcquireRowLockForPaymentsPreMFA());
    SetMultiUser();
    The<PaymentsSignIn>().preMfaRowLockedElsewhere = true;
    EXPECT_FALSE(AcquireRowLockForPaymentsPreMFA());
    The<PaymentsSignIn>().preMfaRowLockedElsewhere = false;
    EXPECT_TRUE(AcquireRowLockForPaymentsPreMFA());
    EXPECT_EQ(The<PaymentsSignIn>().preMfaRowLocks, 1);

    // The pre-sign-in browser gives the lock up when it closes.
    EXPECT_EQ(OpenMorvPreMFABrowser("https://premfa.example/page", "x=1"), S_OK);
    EXPECT_THAT(LastCallTo("MorvWebBrowser::NavigateEx"), ElementsAre("https://premfa.example/page", "<null>", "x=1"));
    EXPECT_EQ(OpenMorvPreMFABrowser("https://premfa.example/other", ""), S_OK);
    EXPECT_EQ(CallCount("MorvWebBrowser::Create"), 1u) << "the open browser is only brought forward";
    EXPECT_EQ(CallCount("ChooseWindow"), 1u);
    RaiseClassicBrowserEvent(kClassicBrowserClosed);
    EXPECT_EQ(The<PaymentsSignIn>().preMfaRowLocks, 0);

    Fail("MorvWebBrowser::StartBrowsing");
    EXPECT_EQ(OpenMorvPreMFABrowser("https://premfa.example/page", ""), E_FAIL);
    ClearFaults();
    EXPECT_EQ(OpenMorvPreMFABrowser("https://premfa.example/page", ""), S_OK);
    EXPECT_EQ(CallCount("MorvWebBrowser::Create"), 3u);
    RaiseClassicBrowserEvent(kClassicBrowserClosed);
}

FAULT_SWEEP(PaymentsPreMFA,
            {.name = "FileOpen",
             .arrange =
                 [] {
                     SetMultiUser();
                     SignIn("iam-42", "payments-auth-7701");
                     SetUserPreference("COREPREMFAPOS", "1");
                     The<PaymentsSignIn>().merchantAccount = true;
                     SetCompanyPreference("KEINVOICE_MIGRATEOAUTH1TOOAUTH2", "1");
                     SetPref("AutoLogonToServices", 1);
                 },
             .act = [] { OpenCompany(); },
             .mayThrow = true},
            {.name = "Prompt",
             .arrange =
                 [] {
                     SetMultiUser();
                     OpenEligibleCompany();
                     The<PaymentsSignIn>().preMfaStatus = kPreMfaEcrPage;
                     The<PaymentsSignIn>().ecrSubmissionStatus = "busy";
                     SetCompanyPreference("PreMFA_On_File_Open", kDue);
                 },
             .act = [] { ShowPreMFAForPayments(1); },
             .mayThrow = true});

} // namespace
