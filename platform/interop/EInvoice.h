#pragma once

#include "platform/windows/Types.h"

// The managed e-invoice view model, which keeps the payments sign-in's state in the company database and speaks to
// the e-invoice service, the payments cache and the payment-services engine. Made for each call. A wide result
// belongs to the managed layer, which keeps it valid; the caller neither changes nor frees it.
class EInvoiceViewModel
{
public:
    // The status of the payments pre-sign-in prompt; the caller keeps and frees the text.
    void WritePPremfaStatusToDB(BSTR status);
    const wchar_t* ReadPPremfaStatusFromDB();
    // The payments user of the company database: loaded by the first call, then known while the second is true.
    void InitPaymnetUserInfo();
    bool GetPaymentUserInfo();
    const wchar_t* GetPaymentAuthId();
    const wchar_t* GetPaymetEmailAddress();
    // The company database's row lock over the prompt's status, which one user of the company file holds at a time.
    // False when another user holds it.
    bool AcquirePaymentsPreMFARowLock();
    void ReleasePaymentsPreMFARowLock();
    // The prompt for the payments user of that e-mail; the caller keeps and frees the text.
    void ShowPreMFAScreenForPayments(BSTR email);

    // The payments sign-in and the one-time move of the e-invoice token to OAuth2; true when each succeeded.
    bool SignInToPayments(bool flag);
    bool MigrateEInvoiceOAuth1TokenToOAuth2();
    bool IsSignedInToPayments(bool flag);

    // Invoices on the e-invoice service.
    wchar_t* UploadInvoiceToSelvo(wchar_t* first, wchar_t* second);
    wchar_t* GetInvoiceUriFromSelvo(wchar_t* first, wchar_t* second);
    wchar_t* GetUpdateInvoiceUri(wchar_t* first, wchar_t* second, int& third);
    bool SendVoidInvoiceStatus(wchar_t* first, wchar_t* second);
    bool SendDeleteInvoiceStatus(wchar_t* invoice);
    wchar_t* GetEInvoiceL3MerchantConsent(wchar_t* request);
    wchar_t* SetEInvoiceL3MerchantConsent(wchar_t* first, wchar_t* second);

    // The payments cache and the payment-services engine.
    void InitalizePaymentCache();
    void UpdatePaymentsCacheOnPreferenceChange(bool flag);
    void StartSPAMigrationCheck();
    void StartSPAMigrationEligibilityCheck();
    void CancelSPAUpgradeProcess();
    void SPAEngineCleanUp();
};
