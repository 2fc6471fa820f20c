#pragma once

// Payments and merchant services.

#include "platform/interop/ManagedUtilities.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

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
// The current company-file user's name, freed with CoTaskMemFree.
TESSARA_EXPORT char* GetCurrentUserName();
// The address that the remote configuration's (section, key) gives, else the one kept under the URL key; freed with
// LocalFree. Null when the configuration could not be read.
TESSARA_EXPORT char* GetURLFromConfig(const char* urlKey, const char* section, const char* key);
// A payments usage event with the text as it stands; nothing without a tracker.
TESSARA_EXPORT void TrackPaymentsEvent(const char* eventText);

// Texts kept in the company file, for the company or for the current user. A number is kept as decimal text and read
// as far as it is one (0 for a missing or other text). A text comes back freed with CoTaskMemFree, empty for a
// missing key. Writes that the host refuses are not reported.
TESSARA_EXPORT int GetCompanyPreferences_Integer(const char* key);
TESSARA_EXPORT char* GetCompanyPreferences_String(const char* key);
TESSARA_EXPORT void SetCompanyPreferences_Integer(const char* key, int value);
TESSARA_EXPORT void SetCompanyPreferences_String(const char* key, const char* value);
TESSARA_EXPORT int GetUserPreferences_Integer(const char* key);
TESSARA_EXPORT char* GetUserPreferences_String(const char* key);
TESSARA_EXPORT void SetUserPreferences_Integer(const char* key, int value);
TESSARA_EXPORT void SetUserPreferences_String(const char* key, const char* value);

// The company's user id at the payroll service, as a LocalAlloc copy that the caller frees with LocalFree; empty when
// the company has no payroll-service record.
TESSARA_EXPORT char* GetPSID();
