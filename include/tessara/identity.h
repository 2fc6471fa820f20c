#pragma once

// The company file's online identity: its realm, the signed-in user's roles, and step-up (multi-factor) sign-in.
// Narrow text is in the system code page; a comment says who frees a returned text.

#include "platform/host/RoleRightsLib/PermissionManager.h"
#include "platform/host/ToolsLib/Notify.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/interop/RealmManagement.h"
#include "platform/windows/BstrT.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <map>
#include <string>
#include <vector>

// Shared identity facts

// The company file's realm id, freed with LocalFree; empty without an open company, null when the read fails.
TESSARA_EXPORT char* GetRealmId();
// 1 when the company file's user is its owner, else 0.
TESSARA_EXPORT int IsAdminUser();
// The signed-in identity user's id, freed with LocalFree; empty while nobody is signed in.
TESSARA_EXPORT char* GetIAMUserId();
// Whether the identity manager holds tokens, and the tokens themselves (false when it has none).
TESSARA_EXPORT bool CheckIdentityManagerOAuthTokensExist();
TESSARA_EXPORT bool GetIdentityManagerOAuthTokens(std::string& tokens);
// Asks the identity manager to sign the user in, for the feature that `source` names; true when that succeeded.
TESSARA_EXPORT bool PromptUserToLogin(bool first, bool second, bool third, bool fourth, char* source);
TESSARA_EXPORT bool OrbixLoginAccountant();
// The accountant toolbox's second user: its auth id and its tokens, each empty when there is none.
TESSARA_EXPORT void GetSecondaryUserAuthId(std::string& authId);
TESSARA_EXPORT void GetSecondaryUserOAuthTokens(std::string& tokens);
// Encrypts the text for the user-management service's validation into the caller's buffer of 1024 bytes. False, with
// the buffer as it was, when the encryption fails or its text does not fit.
TESSARA_EXPORT bool GetEncryptedUserContext(const char* input, char* buffer);
// Has the help system fetch its configuration.
TESSARA_EXPORT void HelpConfigDownloader();

// The OAuth2 header service. The bridge keeps no header or token: each call goes to the managed service, whose
// arguments pass through unchanged. The guarded ones log a failure and give the neutral value that each names; a
// char* result is a LocalAlloc copy that the caller frees, unless its comment says otherwise.

// `header` is left as it was when there is none, or on a failure.
TESSARA_EXPORT void GetOAuth2Header(std::string& header, char* iamUserId, bool flag);
TESSARA_EXPORT void GetPaymentsOAuth2Header(std::string& header, const std::string& key);
// For the signed-in user; false on a failure.
TESSARA_EXPORT bool RefreshOAuth2Header();
TESSARA_EXPORT void ResetOrbixLogin();
TESSARA_EXPORT void SignOut(const Util::TString& first, const Util::TString& second);
// 1 or 0; 0 on a failure.
TESSARA_EXPORT int ManageTokens(char* first, bool firstFlag, Util::TString third, bool secondFlag);
// Null when the service has nothing to show, or on a failure.
TESSARA_EXPORT char* DisplayDialog();
// 1 when this user's tokens of the older scheme were handed over in this company file; 0 otherwise or on a failure.
TESSARA_EXPORT int DoesDBContainMigrationFlag();
// Hands the company file's old sign-in data to the token service; false when it was not taken.
TESSARA_EXPORT bool DatFileMigrate(char* iamUserId, bool skipCompanyData);
// The older scheme's tokens kept in the company file; null when there are none, or on a failure.
TESSARA_EXPORT char* GetOAuth1TokensFromDB();

// These pass an exception to the caller.
// The signed-in identity user's id, empty when nobody is signed in. The caller does not free it: it stays good until
// the next call.
TESSARA_EXPORT char* GetOrbixUserIdentity();
// The service fills the four texts.
TESSARA_EXPORT void GetVaultryDetailsFromRoa(std::string& first, std::string& second, std::string& third,
                                             std::string& fourth);
// The current user's preference, empty when it is not set or cannot be read; never null.
TESSARA_EXPORT char* GetDBPrefFlag(const char* key);
// Writes nothing when either text is null.
TESSARA_EXPORT void SetDBPrefFlag(const char* key, const char* value);

// The protected token file's plain text, up to its first zero byte, as a LocalAlloc copy. The caller's text, which
// may be empty, follows the token store's own in the entropy. Empty when the file cannot be read or does not open;
// null only when memory runs out.
TESSARA_EXPORT char* DecryptDatFile(char* entropyText, const char* path);
// Where the product's data file MorvInfo.dat lies, as a LocalAlloc copy.
TESSARA_EXPORT char* GetMorvDataIniPath();

// Questions to the identity service about the company's realm. The service fixes what the texts mean; the bridge
// passes them through. A BSTR handed out belongs to the caller.

// Fetches a fresh header for the signed-in user and hands it to the realm helper; false, with nothing handed on,
// without a header or a realm.
TESSARA_EXPORT bool UpdateOath2Header();

// About the company's realm, each with a fresh header. False without asking when there is no header or no realm;
// an exception of the service reaches the caller.
// `personas` is left as it was unless the answer is true.
TESSARA_EXPORT bool GetPersonasOfRealm(BSTR* personas);
TESSARA_EXPORT bool GetPersonaOfferingRoleList(const std::string& text, std::vector<std::string>& roles);
TESSARA_EXPORT bool getPersonaType(const std::string& text, std::string& type);
TESSARA_EXPORT bool IsEmailPartOfCurrentRealm(std::string& email, bool& found, std::string& text);

// Roles of the signed-in user in the given realm, each with a fresh header. False for a null realm, without a header
// or realm, and when the question fails, which is logged.
TESSARA_EXPORT bool IsUserPartOfRealm(wchar_t*& realmId);
TESSARA_EXPORT bool IsUserMasterAdminOfRealm(wchar_t*& realmId);
TESSARA_EXPORT bool IsUserAdminOfRealm(wchar_t*& realmId);
TESSARA_EXPORT bool IsUserCompanyAdminOfRealm(wchar_t*& realmId);
TESSARA_EXPORT bool IsUserEmployeeOfRealm(wchar_t*& realmId);

// Without a fresh header. The count is 0 when the question fails.
TESSARA_EXPORT unsigned int GetAssociatedRealmCount(int kind);
TESSARA_EXPORT void SetOauthHeader(std::string header);
TESSARA_EXPORT void UpdateCompanyDataToCloudAsync(wchar_t*& first, wchar_t*& second);
TESSARA_EXPORT void UpdateEINToRealm(wchar_t* employerId);

// The company file's realm id: null without a company or when the read fails, else a BSTR, empty for no realm.
TESSARA_EXPORT void GetKivraRealmId(BSTR* realmId);
// The signed-in identity user's id as a BSTR, empty when nobody is signed in.
TESSARA_EXPORT void GetKivraUserId(BSTR* iamUserId);

// Whether the sign-in browser has been prepared: 1 between the first two, else 0.
TESSARA_EXPORT void InitializeIEforKivraLogin();
TESSARA_EXPORT void UnInitializeIEforKivraLogin();
TESSARA_EXPORT int GetKivraLoginWebBrowserStateforIE();

// The company file's users and the realm's. A std::exception of the realm's user management is logged and gives
// false, and any other exception reaches the caller; the exports that say so pass every exception to the caller.

// The company file's users as compact JSON, {"UserList":[{"UserID":"3","UserName":"..."}]} and a line feed, freed
// with LocalFree. An exception reaches the caller.
TESSARA_EXPORT char* GetUserList();
// The realm's master administrator: three BSTRs that the caller frees.
TESSARA_EXPORT bool GetMasterAdminInfo(wchar_t*& first, wchar_t*& second, wchar_t*& third);
// Adds or changes the user in the realm with the entitlements of its roles that grant any action.
TESSARA_EXPORT unsigned char addSybaseUserToCurrentRealm(const std::string& firstText,
                                                         std::vector<PM::RoleDef*> firstRoles,
                                                         std::vector<PM::RoleDef*> secondRoles,
                                                         const std::string& secondText, std::string& text, int& number);
TESSARA_EXPORT unsigned char deleteUserFromCurrentRealm(const std::string& user);
TESSARA_EXPORT unsigned char isEmailFormatValid(std::string& address);
// An exception reaches the caller.
TESSARA_EXPORT void getConnectedUserOfferingRolesFromRealm(std::vector<realmUserOfferingRole>& users);
// 1 when a connected realm user holds one of the comma-separated roles, exactly as written, else 0; -1 for no roles,
// for a signed-in user who is not the realm's administrator when `checkAdmin` asks, and on a failure. `userCount`
// gets the number of connected users.
TESSARA_EXPORT int getRealmUserCountInRoles(wchar_t* roleNames, int& userCount, bool checkAdmin);
// The current user's role ids in a vector that the caller deletes; null without a current user.
TESSARA_EXPORT std::vector<int>* GetSybaseRoleIdsForUser();
// Empties every company-file user's persona.
TESSARA_EXPORT void clearTovraPersonaIDforallSybaseUsers();
TESSARA_EXPORT bool ShowUserMgtInviteSuccessForm(HWND parent, std::string first, std::string second,
                                                 std::vector<std::string> names, int number);
TESSARA_EXPORT void SendDelinkingEmailReminder(Util::TString first, Util::TString second);
// The identity dashboard's address for the current environment.
TESSARA_EXPORT void GetWebTovraURL(std::string& address);
TESSARA_EXPORT void SendRealmDatatoUMS();
TESSARA_EXPORT void TriggerRealmCleanUp();
TESSARA_EXPORT void UpdateUserMgmtFacts();

// Sent when a user signs in to, or out of, the company file. Other modules derive their listeners from these notice
// kinds; the records carry nothing.
struct CNotifyUserLoggedIntoCompanyFile
{
};
struct CNotifyUserLoggedOutOfCompanyFile
{
};
extern template class TESSARA_API CNotify<CNotifyUserLoggedIntoCompanyFile>;
extern template class TESSARA_API CNotify<CNotifyUserLoggedOutOfCompanyFile>;

// The realm owner's partner-platform identity, kept among the current user's preferences of the company file. Unless
// a comment says otherwise, a std::exception is logged and gives the neutral value, and any other exception reaches
// the caller.

// Writes the identity, the auth id and empty names, and the digital identity id when one is given. Both of the first
// two must be given and not empty; false when they are not or a write failed.
TESSARA_EXPORT bool SaveMMAUserInfoToDB(char* identity, char* authId, char* digitalIdentityId);
// A LocalAlloc copy, empty when nothing is stored or it cannot be read; never null.
TESSARA_EXPORT char* GetMMAUserIdOfRealm();
// Copies the stored auth id and its terminator into the caller's buffer, which must hold them; an empty or unreadable
// one leaves the buffer as it was.
TESSARA_EXPORT void GetMMAAuthIdOfRealm(char* authId);

enum RealmUserExecStatus : int
{
    kRealmOwner = 0,
    kRealmCheckFailed = 1,
    kNoRealm = 2,
    kRealmGuest = 3,
    kNoCompanyFile = 4,
};

// The current user's place in the company's realm.
TESSARA_EXPORT RealmUserExecStatus GetGuestUserRealmExecStatus();
// True when the remote configuration says "0": the stored auth id is then kept at sign-out. False on any failure.
TESSARA_EXPORT bool IsOrbixAuthIdCleanupDuringLogoutDisabled();
// The identity manager reads its user record from the company file again. An exception reaches the caller.
TESSARA_EXPORT void LoadUserInfoRecord();

// Step-up sign-in. A step-up runs inside one call: the window reports its outcome through setMFAComplete before the
// call that opened it returns. Texts handed back are BSTRs that the caller frees with SysFreeString.

TESSARA_EXPORT bool IsInternalUser();
// The step-up's kill switch.
TESSARA_EXPORT bool isStepUpEnabled();

// Runs a step-up in the window that closes itself. On success the ticket, the auth id and the kind of ticket are
// handed back; after a failure both texts are as the caller gave them. `code` gives the reason of a failure: 3 the
// step-up is off, a user's eligibility code, 5 no page address or an exception.
TESSARA_EXPORT bool doMFAFlow(wchar_t* pluginId, wchar_t* customPluginContext, wchar_t*& elevatedTicket,
                              wchar_t*& authId, bool& oneTimeTicket, int& code);
// Shows the step-up page that ends by sending the browser to the caller's address, of 1 to 1024 characters (else
// `code` 7). With `runFlow` the current flow follows the window and the result is its outcome.
TESSARA_EXPORT bool doMFAFlowAndRedirect(wchar_t* redirectUrl, wchar_t* title, wchar_t* pluginId,
                                         wchar_t* customPluginContext, int& code, bool runFlow,
                                         wchar_t* requestingSource);
// For testing a plug-in: shows the step-up page at the caller's address.
TESSARA_EXPORT bool performPluginStepUp(wchar_t* url, wchar_t* pluginId, wchar_t* customPluginContext, bool runFlow,
                                        wchar_t* requestingSource);
// The outcome that the window or a plug-in reports. `flowType` 2 is a plug-in's own step-up, which keeps no ticket;
// a reported failure is not passed on.
TESSARA_EXPORT bool setMFAComplete(bool succeeded, const char* reserved, const char* elevatedTicket,
                                   bool ticketExpected, int flowType, bool oneTimeTicket, const char* tid);
// Whether the signed-in user may step up. Allowed gives the phone count, refused the eligibility code; false at once
// when either pointer is null. `hasUnverifiedPhone` may be null.
TESSARA_EXPORT bool isStepUpAllowedForLoggedInTovraUser(int flowType, int* eligibilityCode, bool checkPhone,
                                                        int* registeredPhoneCount, bool* hasUnverifiedPhone,
                                                        const char* tid);

// Questions about the signed-in identity user and a ticket, without a step-up. Each catches what goes wrong and gives
// its neutral value: false, or -1 for a count.

// A new BSTR of the signed-in user's auth id; false, with it untouched, when nobody is signed in.
TESSARA_EXPORT bool getAuthId(wchar_t*& authId);
// The verified phone count, or -1 when nobody is signed in; `hasUnverifiedPhone` may be null.
TESSARA_EXPORT int getPhoneStatus(bool* hasUnverifiedPhone);
TESSARA_EXPORT int getRegisteredPhoneCount();
// What a discovery nudge is chosen from. False only when the question failed.
TESSARA_EXPORT bool getStatusForStepUpDiscovery(bool& realmAvailable, bool& signedIn, bool& hasPhone,
                                                int& hasUnverifiedPhone);
// The discovery content to show for what the user lacks before a step-up, under the caller's configuration section:
// a BSTR, or null when nothing is lacking or discovery is off. True when a name was found.
TESSARA_EXPORT bool getDiscoveryNameForFlow(wchar_t* section, wchar_t* defaultDiscovery, wchar_t* roles,
                                            wchar_t*& discovery);
TESSARA_EXPORT bool isLoggedInUserSteppedUp();
TESSARA_EXPORT bool isPhoneCriteriaSatisfied();
// Both texts must be given; the realm is the payments one unless the company's realm is its core realm.
TESSARA_EXPORT bool isTicketSteppedUpForUser(wchar_t* elevatedTicket, wchar_t* authId);
TESSARA_EXPORT bool revokeTicketForUser(wchar_t* elevatedTicket, wchar_t* authId);

// The step-up context of an app-shell plug-in, a JSON text, from the remote configuration under `section` and
// `group`. When there is one, the plug-in's redirect address, its id and whether its window is modal are filled;
// otherwise they are left as given. A user outside the company's realm gets none, unless the owner.
TESSARA_EXPORT bool GetPluginContext(_bstr_t& context, _bstr_t& redirectTarget, _bstr_t& pluginId,
                                     const _bstr_t& section, const _bstr_t& extraMembers, const _bstr_t& group,
                                     const _bstr_t& payrollRfaUrl, const _bstr_t& offeringId, bool& modal,
                                     const bool& hideRfa);

// Web-mail through a provider's OAuth. Providers are 0 Gmail and 2 Outlook; the window's and the token's results are
// the managed helper's codes. A null text of GetAccessToken is taken as an empty one.
TESSARA_EXPORT int ExecuteWebmailAuthorizationWindow(std::string email, short provider, std::string& first,
                                                     std::string& second);
TESSARA_EXPORT int GetAccessToken(char* email, char* second, std::string& token, bool flag);
TESSARA_EXPORT bool IsReauthorizationReq(std::string email, short provider);
TESSARA_EXPORT void InitialiseCef();
// Signs the user in for web-mail.
TESSARA_EXPORT bool OrbixLoginWebMail();
// Whether secured web-mail is on for the provider, by the remote switches and the data ini's, which are read once.
TESSARA_EXPORT bool IsMorvWebmailSecuredEnabled(int provider);
// Sends a usage event of secured web-mail with the action and the parameters in key order. False, sending nothing,
// when any of the three is empty, and when the event could not be sent.
TESSARA_EXPORT bool TrackEvent(std::string first, std::string action, std::map<std::string, std::string> parameters);

// The request-for-access workflow of a user who is not yet in the company's realm.

// Whether the workflow is due on this company-file open: on the first test, and then once the configured number of
// days has passed since the last due one. A due test stamps today's date.
TESSARA_EXPORT bool IsRFAOccurrenceOnCFOpen();
TESSARA_EXPORT bool LaunchRFAWorkflowOnCFOpen();
// The identity-service roles and the company-file roles that the current user's roles map to by the caller's JSON
// mapping, as BSTRs of names each followed by a comma, which the caller frees. After a failure, which is logged, both
// are left as they were.
TESSARA_EXPORT void CheckEligibilityOfNonAdminUserForRFA(char* mappingJson, wchar_t*& kivraRoles,
                                                         wchar_t*& sybaseRoles);
// Sets the first to 1 when the current user has a role with an id of 1 to 15, the second when one above 15; neither is
// ever cleared.
TESSARA_EXPORT void CheckTheTypeOfRoleAssignedToNonAdminUser(int& lowRoleFound, int& highRoleFound);
// 1 once an invitation was sent for the current user, else 0.
TESSARA_EXPORT int HasInviteBeenSentForCurrentSybaseUser();
// Each freed with LocalFree: the address the current user's invitation went to, and the realm identity of the
// company file's administrator. Empty when there is none, null after a failure.
TESSARA_EXPORT char* GetUserEmailForWhichInviteWasSent();
TESSARA_EXPORT char* GetMMAUserIdOfRealmInSybaseNonAdminMode();

// Sign-in nudges, for a company file that is not yet joined to an online realm. The remind-me date and the skip counts
// live in company preferences; the dates are the windows' texts, kept as given.

// Opens the pre-sign-in form unless the user already has tokens; an empty page is the default pre-sign-in page.
// False when nothing was shown, else the form's answer.
TESSARA_EXPORT bool LaunchTovraScreen(HWND parent, bool flag, Util::TString context, Util::TString page);
// Opens the pre-sign-in form while the file has neither a core realm nor tokens; otherwise clears the reminder.
TESSARA_EXPORT bool ShowPreROAScreen(HWND parent, Util::TString text1, Util::TString text2, bool flag1, bool flag2,
                                     bool flag3, bool flag4, Util::TString text3, Util::TString page, bool flag5);
// Shows the nudge window when the file has no realm and the user no tokens; otherwise clears the reminder. The
// answer is false in every case.
TESSARA_EXPORT bool ShowTheLoginScreenIfValidDate(Util::TString nudgeDate);
TESSARA_EXPORT void CloseRealmMgmtWindow();
// Keeps the remind-me date, the first start date, and raises a skip count that is already there.
TESSARA_EXPORT void SetTheReminderDate(char* remindMeDate, char* startDate);
// Counts one more skip by a user who is not the administrator, when the marker is not empty.
TESSARA_EXPORT void updateTovraSkipCount(char* marker);
TESSARA_EXPORT bool TovraDuringCreateCompany();
// Whether the payroll multi-factor sign-in nudge applies to this file and user.
TESSARA_EXPORT bool CheckIfPayrollTovraMFAIsEnabled();
// 1 when the company file holds a payments realm id, else 0.
TESSARA_EXPORT int DoesPaymentRealmExists();

// The company file's realm facts, recorded once a realm has been created for it, and the preferences and questions
// of the windows around the sign-in.

TESSARA_EXPORT void UpdateCFTovraFlag_RealmCreatedDetails();
TESSARA_EXPORT void UpdateBlockFlagForCF(char* value);
TESSARA_EXPORT void UpdateSourceforTovraSign(char* source);
// "1" marks the realm as made in the sign-up flow, until the library is unloaded; any other text changes nothing.
TESSARA_EXPORT void SetIsSignUpFlow(char* text);
TESSARA_EXPORT int GetFlagCharacterCount();
// A new BSTR, freed with SysFreeString; `out` is untouched after a failure.
TESSARA_EXPORT void GetTheAdminEmailID(wchar_t*& out);
TESSARA_EXPORT void SetTheAdminEmailID(char* email);
// The company preference, freed with CoTaskMemFree; empty for a key never written.
TESSARA_EXPORT char* ReadDBPreference(char* key);
// The current user's preference as a new BSTR, freed with SysFreeString; `out` is untouched when it cannot be read.
TESSARA_EXPORT void ReadUserDBPreferences(char* key, wchar_t*& out);
// 1 when the current user's preference was written, else 0.
TESSARA_EXPORT int WriteUserPreferencesToDB(char* key, char* value);
// The company's name, freed with CoTaskMemFree.
TESSARA_EXPORT char* GetCompanyNameForRM();
TESSARA_EXPORT char* GetCompanyNameForEmail();
TESSARA_EXPORT bool IsPayrollEnabled();
TESSARA_EXPORT bool IsWC3AppsConfigured();
TESSARA_EXPORT bool GetKillSwitchValue(const char* feature, const char* key);
TESSARA_EXPORT bool IsTandryActivated();
TESSARA_EXPORT int IsTandryWebConnectorIntegrated();
// The host's confirmation box; not 0 when the user agrees.
TESSARA_EXPORT int MorvConfirmMessage(char* first, char* second);
TESSARA_EXPORT void MorvInfoMessage(char* first, char* second);

// Re-login: the window that asks the signed-in user to sign in again, and the user's dates around it, kept in the
// user's preferences.

TESSARA_EXPORT void ShowReLoginROAScreen(HWND parent, Util::TString source);
// 1 while the re-login window is open.
TESSARA_EXPORT int TovraIsReLoginInProgress();
TESSARA_EXPORT void SetReloginRemindMeData(char* remindMeDate, char* startDate);
TESSARA_EXPORT void SetReloginSignInDate(char* signInDate);
TESSARA_EXPORT void clearTovraReloginSignInDate();
// As the managed layer tells it; 0 when it cannot.
TESSARA_EXPORT int GetExpiryTime();
TESSARA_EXPORT bool GetRADEZEUsedForMoneyMovementOnboarding();

// The realm users' last sign-ins and the realm's reclaim, kept in company preferences as "03/15/2024", and the
// re-login variant of the pre-sign-in form.

// Whether more than `days` days have passed since the date; false when that cannot be told.
TESSARA_EXPORT bool CheckForExpiry(Util::TString date, int days);
// Without valid tokens, backs the last-sign-in dates up and empties them.
TESSARA_EXPORT void ResetMMANonMMAFactIfAuthExpired();
TESSARA_EXPORT void SendEmailReminder(Util::TString text);
TESSARA_EXPORT bool ShowReLoginPreROAScreen(HWND parent, bool flag1, bool flag2, bool flag3, bool flag4,
                                            Util::TString text);
// Tells the managed layer whether the signed-in user is the realm's master administrator with valid tokens.
TESSARA_EXPORT void UpdateActiveRealmUserFact();
TESSARA_EXPORT void UpdateCFFactToEmpty(char* key);
// For the owner with valid tokens: today becomes the realm user's last sign-in, and with `alsoMMA` the master
// administrator's as well.
TESSARA_EXPORT void UpdateCFTovraFlag_LastLoggedInDate(bool alsoMMA);
TESSARA_EXPORT void UpdateCFTovraFlag_RealmReClaimDate();
TESSARA_EXPORT void UpdateHydratedNonHydratedUserFlowFact(Util::TString value);
// For the owner: backs the master administrator's date up and empties the last-sign-in dates.
TESSARA_EXPORT void clearTovraLastLoggedInDate();
TESSARA_EXPORT void updateTovra_REALMRECLAIMREMINDMEDATE(char* date);

// Token expiry as the host's message database declares it. `payments` asks about the payments identity rather than
// the core one. Every call asks the database afresh.

// 2 once an expiry has been found, 0 before.
TESSARA_EXPORT int GetExpiryType();
TESSARA_EXPORT int GetNumberOfDaysForTokenAlert(bool payments);
// The hard-expiry version in force, freed with LocalFree; empty when none applies.
TESSARA_EXPORT char* GetOCDVersionValueFromMessageDB(bool payments);
// The version of the last expiry found, freed with LocalFree.
TESSARA_EXPORT char* GetVersionValue();
// Whether a hard expiry that has not been acknowledged applies.
TESSARA_EXPORT bool IsTokenExpiredViaOCD(bool payments);
// Acknowledges a version: later checks pass over its rows, for the user (core) or the company file (payments).
TESSARA_EXPORT void SetVersionToDB(const char* version, bool payments);
