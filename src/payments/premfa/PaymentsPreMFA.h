#pragma once

// The process's state of the payments pre-sign-in prompt, which asks a merchant-account user to confirm the e-mail
// address of the payments sign-in before the multi-factor sign-in. Its status text lives in the company database,
// guarded across the users of a multi-user file by a row lock that is held only inside the operations that change it.

#include "platform/host/UtilitiesLib/TString.h"

// The access points from which the prompt can be reached; any other number counts as a third.
inline constexpr int kPreMfaFileOpen = 1;
inline constexpr int kPreMfaEInvoice = 2;

// The statuses. The ECR page's ends with a blank, which the stored texts have always carried.
inline constexpr const char* kPreMfaNotExpiring = "Payments_Token_not_expiring";
inline constexpr const char* kPreMfaNoAction = "Payments_Token_expiring_no_action";
inline constexpr const char* kPreMfaEcrPage = "Payments_Token_expiring_ECR_page ";
inline constexpr const char* kPreMfaUseThisEmail = "Payments_Token_expiring_use_this_email";
inline constexpr const char* kPreMfaUseDifferentEmail = "Payments_Token_expiring_use_different_email";
inline constexpr const char* kPreMfaEcrRequested = "Payments_Token_expiring_ECR_page_request_success";
inline constexpr const char* kPreMfaDoNotShow = "Do_not_show_Payments_PreMFA";

class CPaymentsPreMFA
{
public:
    virtual ~CPaymentsPreMFA() = default;

    // Made on the first call; never null.
    static CPaymentsPreMFA* GetInstance();
    // At the company file's close: the next use starts afresh. Nothing when there is none.
    static void DeleteInstance();

    // Whether to show the prompt for that access point. Brings the status up to date on the way; for the company-file
    // open it also gives the payments auth id.
    bool ShouldShowPreMFA(int accessPoint, bool useEcrApi, Util::TString& authId);
    // Nothing without a payments e-mail.
    void ShowPaymentsPreMFAScreen();

    // Counts a use of the access point; true when the prompt is due.
    bool CheckOpenCounter(int accessPoint);
    // Counts a page shown for a pending status; false once it has been shown three times.
    bool CheckPageCount(bool preMfaPage);
    // The choice made in the product's own pre-sign-in, when the auth ids are the same; hands back the status stored.
    void ApplyCoreChoice(const Util::TString& authId, Util::TString& status);
    // Moves an empty or pending status on, and hands back the status stored.
    void UpdatePreMfaStatus(bool useEcrApi, Util::TString& status);

    // The payments user's, empty while the payments user is not known.
    Util::TString GetPaymentAuthId();
    Util::TString GetPaymentEmailAddress();
    Util::TString ReadPreMfaStatusFromDB();
    void InitPaymentUserInfo();
    // Empty for an empty e-mail or when the service cannot say.
    Util::TString GetECRSubmissionStatus(const Util::TString& email);

    bool IsPaymentsSignInApplicable();
    bool HasPreMFAPermission();
    bool IsEligibleForPreMFA();

    static bool IsPreMfaChoiceMade(const Util::TString& status);
    static bool IsPreMfaPending(const Util::TString& status);
    static bool IsTokenNotExpiring(const Util::TString& status);

    void SetUseEcrApi(bool use) { useEcrApi = use; }
    void SetTokensManaged(bool managed) { tokensManaged = managed; }

    // Stores the prompt's status in the company database. It reads nothing of this object and reports no failure.
    void WritePaymentsPreMfaStatusToDB(const Util::TString& status);

    int fileOpenThreshold = 3;  // company-file opens between prompts
    int eInvoiceThreshold = 3;  // uses of every other access point between prompts
    bool tokensManaged = false; // the token manager looks after the payments tokens, so no prompt is needed
    int eInvoiceCounter = 1;
    int otherCounter = 1;
    bool useEcrApi = true; // whether to ask the service if an e-mail change was requested
};
