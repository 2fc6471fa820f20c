#pragma once

// The company file's online identity: its realm, the signed-in user's roles, and step-up (multi-factor) sign-in.
// Narrow text is in the system code page; a comment says who frees a returned text.

#include "platform/windows/BstrT.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <map>
#include <string>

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

// Realm roles of the signed-in user. Each fetches a fresh header first; false for a null realm, without a header or
// realm, and when the question fails.
TESSARA_EXPORT bool UpdateOath2Header();
TESSARA_EXPORT bool IsUserPartOfRealm(wchar_t*& realmId);
TESSARA_EXPORT bool IsUserMasterAdminOfRealm(wchar_t*& realmId);
TESSARA_EXPORT bool IsUserAdminOfRealm(wchar_t*& realmId);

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
// the managed helper's codes. Both texts of GetAccessToken must be given.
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
