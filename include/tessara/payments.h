#pragma once

// Payments and merchant services.

#include "platform/host/TaskQueueStoreLib/DBTaskQueueManagement.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/interop/ManagedUtilities.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

// A usage event with that id and text; nothing when there is no tracker.
TESSARA_EXPORT void TrackDuzivadu(unsigned int eventId, const char* text);
// The same, under the name that other callers use.
TESSARA_EXPORT void TrackMorvData(unsigned int eventId, const char* text);

// The first-time-use window of the payment-receipt templates over the parent window, and how it ended; the failed
// value when it could not be shown.
TESSARA_EXPORT PaymentReceiptFTUReturnType LaunchPaymentReceiptFTU(HWND parent);
// Remembers that the user asked not to be reminded of the payment-receipt templates.
TESSARA_EXPORT void SetPaymentReceiptFTUDontRemindCheckBox();
// A usage event about the payment-receipt templates, after their fixed prefix; nothing for a null text.
TESSARA_EXPORT void TrackPaymentReceipt(const char* eventText);

// The payments sign-in identity, as the managed payments layer sees it. A wide text that these return stays the
// managed layer's; the caller does not free it. What the managed layer throws reaches the caller.
TESSARA_EXPORT const wchar_t* AuthenticateURL(wchar_t* url);
TESSARA_EXPORT const wchar_t* GetPaymentsHydratedURL(const char* url);
TESSARA_EXPORT const wchar_t* GetPaymentIdentityStatus();
TESSARA_EXPORT const wchar_t* isRealmMergeLinkingEnabled();
TESSARA_EXPORT bool SignInUsingPaymentsIdentity(bool silently);
TESSARA_EXPORT int CanShowUserLoginIcon();
TESSARA_EXPORT int GetUserLoginStatus();
// Writes the signed-in identity's e-mail into the buffer of `size` bytes: the empty text when there is none or it
// does not fit. Always true.
TESSARA_EXPORT bool GetCurrentUserEmail(char* buffer, unsigned int size);

// The user-login icon of the host's persistent header; nothing happens while there is no header.
TESSARA_EXPORT void DisplayPaymentsLoginIcon(int status, const char* text, bool flag);
TESSARA_EXPORT void HidePaymentsLoginIcon();
TESSARA_EXPORT void RefreshPaymentsLoginStatus(int status, const char* text);

// The cloud environment of the app shell's plug-ins.
TESSARA_EXPORT const wchar_t* GetAppShellCurrentCloudEnvironment();
// The current company-file user's name, freed with CoTaskMemFree; null when memory runs out.
TESSARA_EXPORT char* GetCurrentUserName();
// The address that the remote configuration's (section, key) gives, else the one kept under the URL key; freed with
// LocalFree. Null when the configuration could not be read or memory runs out.
TESSARA_EXPORT char* GetURLFromConfig(const char* urlKey, const char* section, const char* key);
// A payments usage event with the text as it stands; nothing without a tracker.
TESSARA_EXPORT void TrackPaymentsEvent(const char* eventText);

// Texts kept in the company file, for the company or for the current user. A number is kept as decimal text and read
// as far as it is one (0 for a missing or other text). A text comes back freed with CoTaskMemFree, empty for a
// missing key, null when memory runs out. Writes that the host refuses are not reported.
TESSARA_EXPORT int GetCompanyPreferences_Integer(const char* key);
TESSARA_EXPORT char* GetCompanyPreferences_String(const char* key);
TESSARA_EXPORT void SetCompanyPreferences_Integer(const char* key, int value);
TESSARA_EXPORT void SetCompanyPreferences_String(const char* key, const char* value);
TESSARA_EXPORT int GetUserPreferences_Integer(const char* key);
TESSARA_EXPORT char* GetUserPreferences_String(const char* key);
TESSARA_EXPORT void SetUserPreferences_Integer(const char* key, int value);
TESSARA_EXPORT void SetUserPreferences_String(const char* key, const char* value);

// Card tokenisation, straight to the tokenisation service over HTTPS, and the void of a charge through the managed
// network layer. Card data is never logged, and the bridge's copies of it are zeroed before they are freed.

// Headers are CR LF separated lines, handed on as they stand. Gives the reply JSON as a new BSTR that the caller
// frees, or null when tokenisation is switched off or the request could not be made. Network failures come back
// inside the reply: {"ResponseBody": ..., "ResponseError": "...", "ResponseHeader": "..."}.
TESSARA_EXPORT wchar_t* GetCardBasedToken(wchar_t* headers, wchar_t* body);
// The same against the second endpoint; with `authorise` not 0 the payments user's authorisation line goes first.
TESSARA_EXPORT wchar_t* GetCardBasedToken2(int authorise, wchar_t* headers, wchar_t* body);
// Voids the charge. Gives the managed call's code, or -1 when it was not made; `response` and `status` take the
// reply texts that the call gives and keep their values otherwise.
TESSARA_EXPORT int voidPayment(std::string body, std::string headers, std::string chargeId, std::string& response,
                               std::string& status);

// The merchant payments manager's forwards to the managed payments layer: the card reader, e-invoicing, the payments
// cache and the payment-services engine. Each passes its arguments unchanged and gives the managed call's result; a
// wide result is the managed layer's own text, which the caller neither changes nor frees. What the managed call
// throws passes to the caller.
TESSARA_EXPORT void CancelCheckCard();
TESSARA_EXPORT void CancelSPAUpgradeProcess();
TESSARA_EXPORT void ConnectDevice();
TESSARA_EXPORT void DisconnectDevice();
TESSARA_EXPORT wchar_t* EMVGetBatchData();
TESSARA_EXPORT wchar_t* EMVGetCardParameters();
TESSARA_EXPORT bool EMVIsDeviceConnected();
TESSARA_EXPORT wchar_t* EMVProcessorResult();
TESSARA_EXPORT wchar_t* GetConnectionMode();
TESSARA_EXPORT wchar_t* GetDecodedTlvData(wchar_t* first, wchar_t* second);
TESSARA_EXPORT wchar_t* GetEInvoiceL3MerchantConsent(wchar_t* request);
TESSARA_EXPORT void GetEmvDeviceInfo();
TESSARA_EXPORT wchar_t* GetEmvTransactionData(wchar_t* request);
TESSARA_EXPORT wchar_t* GetInvoiceURI(wchar_t* first, wchar_t* second);
TESSARA_EXPORT int GetLoginStateForMyApps();
TESSARA_EXPORT int GetMorvUserLoginState();
TESSARA_EXPORT wchar_t* GetUpdateInvoiceURI(wchar_t* first, wchar_t* second, int* third);
TESSARA_EXPORT void HandleAidSelecttion();
TESSARA_EXPORT void InitalizePaymentCache();
TESSARA_EXPORT void InitializeSession();
TESSARA_EXPORT bool IsSignedInToPayments(bool flag);
TESSARA_EXPORT wchar_t* ProcessCardRead(wchar_t* request, HWND parent);
TESSARA_EXPORT void ResetSession();
TESSARA_EXPORT void SPAEngineCleanUp();
TESSARA_EXPORT bool SendDeleteInvoiceStatus(wchar_t* invoice);
TESSARA_EXPORT void SendOnlineProcessResult(wchar_t* result);
TESSARA_EXPORT bool SendVoidInvoiceStatus(wchar_t* first, wchar_t* second);
TESSARA_EXPORT wchar_t* SetEInvoiceL3MerchantConsent(wchar_t* first, wchar_t* second);
TESSARA_EXPORT void ShowFinalConfirmationWindow();
TESSARA_EXPORT void ShowInvoicePellionWindow();
TESSARA_EXPORT void StartEMV(wchar_t* request);
TESSARA_EXPORT void StartSPAMigrationCheck();
TESSARA_EXPORT void StartSPAMigrationEligibilityCheck();
TESSARA_EXPORT void UpdatePaymentsCacheOnPreferenceChange(bool flag);
TESSARA_EXPORT bool UpdatePaymentsReceiptToPayAPI(wchar_t* first, wchar_t* second, wchar_t* third);
TESSARA_EXPORT wchar_t* UploadInvoiceToSelvo(wchar_t* first, wchar_t* second);
TESSARA_EXPORT void isDeviceHere();

// The company's and the host's facts for the payments layer. Without an open company the getters give false and the
// setters do nothing (SetCompanyNetworkEnabled then gives false).
TESSARA_EXPORT bool GetAutoLoginStatus();
TESSARA_EXPORT void SetAutoLoginStatus(unsigned char flag);
TESSARA_EXPORT bool GetCompanyNetworkEnabled();
TESSARA_EXPORT bool SetCompanyNetworkEnabled(unsigned char flag);
TESSARA_EXPORT int GetNumberOfUsersInCompany();
// For the kind "LoginState" or "PaymentsPreference" (in any case), a JSON object of string values followed by a line
// feed; {} for any other kind. A new BSTR that the caller frees, or null on a failure.
TESSARA_EXPORT wchar_t* GetMorvUserData(const wchar_t* kind);

// The payments sign-in, with the one-time retirement of the OAuth1 authorisation details after the first success;
// gives the sign-in's result.
TESSARA_EXPORT bool SignInToPayments(bool flag);
// Once, for a company with a merchant-service account: moves the e-invoice token to OAuth2.
TESSARA_EXPORT void MigrateEInvoiceOAuth1TokenToOAuth2();

// The OAuth2 key in the host's protected form and back, written into the caller's buffer of 31,999 bytes. False on
// any failure, also when the text was cut to fit (the buffer then holds the cut text, which must not be used).
// Neither key is ever logged.
TESSARA_EXPORT bool EncryptOAuth2Key(const char* plain, char* buffer);
TESSARA_EXPORT bool DecryptOAuth2Key(const char* encrypted, char* buffer);

// The merchant services' sign-up status in the company file: the four payments entries in turn, stopping at the first
// that fails (those before it keep the new status), or one named entry.
TESSARA_EXPORT bool SetPaymentsServiceSignupStatus(const char* status);
TESSARA_EXPORT bool SetServiceSignupStatus(const char* entry, const char* status);
// The company preference "UserSPAStatus", through the host's preferences object.
TESSARA_EXPORT bool SetPaymentsServiceUserSPAStatus(const char* status);
TESSARA_EXPORT bool SetDBPreference(const wchar_t* key, const wchar_t* value);
// The company's list of card applications without fallback; false for a null value.
TESSARA_EXPORT bool SetEMVFallbackDBPreference(const char* value);
// Logs the managed layer's text as an error line, unless it is null, empty or holds a "%".
TESSARA_EXPORT void LogOPSErrorMsg(const char* text);

// The payments pre-sign-in prompt. The row lock over its status is taken only in a multi-user file (false
// otherwise, or when another user holds it) and is given up when the pre-sign-in browser closes. The browser opens
// once: while it is open it is brought forward; E_FAIL when it cannot be opened.
TESSARA_EXPORT bool AcquireRowLockForPaymentsPreMFA();
TESSARA_EXPORT HRESULT OpenMorvPreMFABrowser(const char* url, const char* extra);
// Records that the user saw the prompt and took no action.
TESSARA_EXPORT void SetPaymentTokenExpiringFlagToDB();
// Shows the prompt for that access point when it is due (1 the company-file open, 2 e-invoicing, other numbers a
// third of its own).
TESSARA_EXPORT void ShowPreMFAForPayments(int accessPoint);

// The open company file and the product as one JSON document of texts, in a CoTaskMemAlloc block that the caller
// frees; null when memory runs out. A fact that cannot be read is written empty.
TESSARA_EXPORT char* GetCompanyInfo();

// The company's user id at the payroll service, as a LocalAlloc copy that the caller frees with LocalFree; empty when
// the company has no payroll-service record.
TESSARA_EXPORT char* GetPSID();

// The persistent task queue's host side. The task additions give true when the stored task queue accepted the task,
// and then wake the queue through the store's notice; the validation stores nothing. Texts come back as LocalAlloc
// copies that the caller frees with LocalFree.
TESSARA_EXPORT void AddDownloadTask();
TESSARA_EXPORT bool AddGlobalTask(DBTaskQueue::TASK_TYPE type, const char* name, const char* data,
                                  DBTaskQueue::LINKED_ENTITY_TYPE linkedType, const char* linkedId,
                                  std::uint16_t retries, const char* schedule);
TESSARA_EXPORT bool AddMachineSpecificTask(DBTaskQueue::TASK_TYPE type, const char* name, const char* data,
                                           DBTaskQueue::LINKED_ENTITY_TYPE linkedType, const char* linkedId,
                                           std::uint16_t retries, const char* schedule);
TESSARA_EXPORT bool AddUserSpecificTask(DBTaskQueue::TASK_TYPE type, const char* name, const char* data,
                                        DBTaskQueue::LINKED_ENTITY_TYPE linkedType, const char* linkedId,
                                        std::uint16_t retries, const char* schedule);
TESSARA_EXPORT bool ValidateAddTaskParameter(const char* ownerId, DBTaskQueue::TASK_TYPE type, const char* name,
                                             DBTaskQueue::TASK_OWNER_TYPE ownerType,
                                             DBTaskQueue::LINKED_ENTITY_TYPE linkedType, const char* linkedId,
                                             const char* data, const char* createdBy, std::uint16_t retries,
                                             const char* schedule);
// Whether the current user may create payments and invoices; asks no question of the user.
TESSARA_EXPORT bool CanUserCreatePaymentsAndInvoices();
// The host's result: non-zero when the file is gone.
TESSARA_EXPORT int DeletePDFFile(const char* path);
TESSARA_EXPORT char* GetClientVersion();
TESSARA_EXPORT char* GetMachineID();
// A new identifier in a zero-filled LocalAlloc block of 40 bytes.
TESSARA_EXPORT char* GetGuid();
// Null when the host cannot say; a failing identifier getter raises its _com_error.
TESSARA_EXPORT char* GetCompanyUID();
// As the host counts them, a negative count unchanged.
TESSARA_EXPORT int GetNumOfConnectedUsers();
TESSARA_EXPORT int GetMorvReleaseVersion();
TESSARA_EXPORT char* GetRebillCustomFieldName();
TESSARA_EXPORT char* GetRebillCustomFieldOwnerGuid();
// From the data ini, 0 when it has none.
TESSARA_EXPORT int GetRequestTimeOut();
TESSARA_EXPORT char* GetSBSSettingsParameterFor(const char* parameter);
// The payments login icon of the host's persistent header; nothing happens while there is no header. Hiding a shown
// icon tells the queue that the payments sign-in is available and wakes it.
TESSARA_EXPORT void HideLoginIconOnSuccessfulSignin();
TESSARA_EXPORT bool IsLoginIconVisible();
TESSARA_EXPORT void ShowLoginIcon();
TESSARA_EXPORT bool IsMASEnable();
TESSARA_EXPORT void SetPayAuthTokenAvailableForTQ(bool available);

// Payments activation, from inside receiving payments. Texts come back as LocalAlloc copies that the caller frees with
// LocalFree, empty (never null) when the company has no such data. The window opens even when its data could not be
// pushed to it.
TESSARA_EXPORT HWND LaunchReceivePaymentWindow(HWND parent, int first, int second, int third, int fourth);
TESSARA_EXPORT void CloseReceivePaymentWindow();
// The company's legal name; the second name gives the same text.
TESSARA_EXPORT char* GetCompanyName();
TESSARA_EXPORT char* GetUserIndustryForPaaf();
TESSARA_EXPORT char* GetBusinessTypeForPaaf();
// Line 1, line 2, city, the activation's state and postal code, joined by "+" with nothing encoded.
TESSARA_EXPORT char* GetCompanyAddress();
TESSARA_EXPORT char* GetCompanyState();
TESSARA_EXPORT char* GetPaafMerchantOrderID();
// Today as "2024-03-05".
TESSARA_EXPORT char* GetMorvSystemDate();
TESSARA_EXPORT char* GetUserPhoneNumber();
TESSARA_EXPORT char* GetUserSSNumber();
TESSARA_EXPORT char* GetUserTaxId();
TESSARA_EXPORT void IPDEnableAccessLinkDll(short first, short second, short third);
// The sign-up's pricing page, with the two values percent-encoded into its address.
TESSARA_EXPORT void LoadSeeDetailsPage(const char* first, const char* second);
TESSARA_EXPORT void OpenPricingURLinMorvBrowser(const char* address);
TESSARA_EXPORT void LoadTermsConditionsPage();
TESSARA_EXPORT void RunPaafActivation();
// Stores a changed activation state and refreshes the home page; an unchanged one does nothing.
TESSARA_EXPORT void SetPaafStatusFromRecvPmts(short state);
TESSARA_EXPORT void LogPaafEventFromPaymentSnapshot();
// Replaces the list with the bank accounts as "name~number~routing~online".
TESSARA_EXPORT void ReadBankAccountsInfo(std::vector<Util::TString>& entries);
// 0 failed, 1 no rights, 2 a number missing, 3 created under a generated name, 4 updated.
TESSARA_EXPORT short SaveBankInformation(const char* accountNumber, const char* routingNumber, const char* accountName);

// Online invoice payments through the Vantor service, for its reconcile window. The invoice and the lists are copied
// whole into the caller's buffer, which it sizes from the size export (the length without the terminator); an unknown
// list kind writes "Unknown List was designated: " and the kind, and its size is -1. The address and the update
// results have no size export: the caller gives buffers of these sizes, and a longer text is cut to fit.
inline constexpr std::size_t kVantorURLBufferSize = 2048;
inline constexpr std::size_t kVantorResultBufferSize = 4096;
TESSARA_EXPORT void GetInvoiceVantor(const char* invoiceId, char* buffer);
TESSARA_EXPORT int GetInvoiceSizeVantor(const char* invoiceId);
TESSARA_EXPORT void GetListVantor(const char* kind, char* buffer);
TESSARA_EXPORT int GetListSizeVantor(const char* kind);
TESSARA_EXPORT void GetURLVantor(char* buffer);
TESSARA_EXPORT bool IsVantorFeatureEnabled();
TESSARA_EXPORT HWND LaunchVantorReconcileUI(HWND parent, int x, int y, int width, int height, Util::TString data);
TESSARA_EXPORT void ReconcilePayment(char* buffer, const char* first, double firstAmount, const char* second,
                                     const char* third, const char* fourth, double secondAmount, int method);
TESSARA_EXPORT void ReconcilePaymentWClass(char* buffer, const char* first, double firstAmount, const char* second,
                                           const char* third, const char* fourth, const char* fifth,
                                           double secondAmount, int method);
TESSARA_EXPORT void UpdatePaymentMethod(char* buffer, int method, const char* text);
// The payment centre's window over the parent, with its callbacks registered and its load state reset; the window
// asks for its rows itself. Null when it could not be shown.
TESSARA_EXPORT HWND LaunchPaymentCenter(HWND parent, int x, int y, int width, int height);
// Hooks the payment centre's view-model events.
TESSARA_EXPORT void InitPaymentViewModelEvents();
// Ends the payment centre's change listener and its load state, when the window closes.
TESSARA_EXPORT void SaveRPTState();
// The payment centre's reminder texts, each a copy that the caller frees with DeleteString; a text the window does not
// have is empty, never null.
TESSARA_EXPORT char* GetFromEmail();
TESSARA_EXPORT char* GetCCEmail();
TESSARA_EXPORT char* GetBCCEmail();
TESSARA_EXPORT char* GetOverdueSub();
TESSARA_EXPORT char* GetOverdueText();
TESSARA_EXPORT char* GetAlmostDueSub();
TESSARA_EXPORT char* GetAlmostDueText();
// The five texts of the reminders at once: the sender, the overdue subject and body, the almost-due subject and body.
// Each argument receives a copy that the caller frees with DeleteString; a null argument is skipped. After a failure
// each holds null.
TESSARA_EXPORT void GetEmailInfo(char** from, char** overdueSubject, char** overdueBody, char** almostDueSubject,
                                 char** almostDueBody);

// The bill-payment partner. The first four forward to its managed side, whose exceptions reach the caller; the
// summary's lists and text are the caller's, filled or read as they stand.
TESSARA_EXPORT void OpenSDKConnection();
TESSARA_EXPORT void CloseSDKConnection();
TESSARA_EXPORT void GetPaymentSummary(std::list<std::string>& first, std::list<std::string>& second, std::string& text,
                                      std::list<std::string>& third, std::list<std::string>& fourth);
TESSARA_EXPORT void SetPaymentSummary(std::list<std::string>& first, std::list<std::string>& second);
// Whether payments wait to be synchronised; false after a failure.
TESSARA_EXPORT bool GetPendingSyncStatus();
// The partner's token from the host's store, freed with LocalFree: the empty text when there is none, null after a
// failure.
TESSARA_EXPORT char* GetSimpleAuthTokenForMelio();
// Marks in the company file that the feature has been used, once.
TESSARA_EXPORT void MelioSetDbPreference();

// Payment services. Texts come back as LocalAlloc copies that the caller frees with LocalFree. None of these looks at
// the host's statuses: a failed read gives the empty text or 0.

// Opens the address, unchanged, in the in-product browser window, modal, sized by the remote configuration.
TESSARA_EXPORT void OpenURLinMorvBrowser(const char* url);
// The screen position of the host's main client area and its size.
TESSARA_EXPORT void FullClientWindowCoordinates(int32_t* x, int32_t* y, int32_t* width, int32_t* height);
// The payment-services sign-up window, after it is told the receive-payments flow's priority code.
TESSARA_EXPORT void LaunchSPAWindow();
// What the condition evaluator gives for the user's payment-services status; empty when it cannot say.
TESSARA_EXPORT char* GetSPAStatus();
// How many card payments of receivables the company file holds.
TESSARA_EXPORT ULONG CreditCardPaymentRowsInDBTable();
// The count of card-payment rows last recorded in the company file. The text is read as C reads a number in base 0,
// so a leading 0 is octal and 0x hexadecimal ("010" is 8); 0 when it is not a number.
TESSARA_EXPORT ULONG GetCreditCardPaymentRowCount();
TESSARA_EXPORT void SetCreditCardPaymentRowCount(ULONG count);
// The current user's master account id; empty when unset.
TESSARA_EXPORT char* GetMasterAccountId();
// The configuration engine's address under the key; empty for an unknown key.
TESSARA_EXPORT char* GetSBSSettingsFor(const char* key);
TESSARA_EXPORT char* LookupSBSSettingsFor(const char* key);
// Whether the payroll service pays by direct deposit; the flag is the payroll service's own.
TESSARA_EXPORT bool CheckDDEnabled(bool flag);
