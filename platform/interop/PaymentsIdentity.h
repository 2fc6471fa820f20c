#pragma once

// The managed payments layer's view of the payments sign-in identity. Made for each call. A wide text that it hands
// back stays the managed layer's, good until its next call; null means no answer. Texts passed in stay the caller's.

#include "platform/windows/Types.h"

class PaymentsIdentityViewModel
{
public:
    // The window that invites the user to set up the payments identity, for the place that asks.
    void ShowPaymentsIdentitySetupWindow(wchar_t* accessPoint);
    // Has the service check, in its own time, which realms the identity may reach.
    void ScheduleRealmAccessCheck();
    // Drops the identity manager that the layer keeps for the open company; the next request makes a new one.
    void ClearPaymentsIdentityManagerInstance();

    void PaymentsSignIn(wchar_t* accessPoint);
    void PaymentsSignOut(wchar_t* accessPoint);
    void LinkPaymentsAccount(wchar_t* accessPoint);
    void PaymentsIdentityReset();
    void OmbraSignOut();
    bool SignInUsingPaymentsIdentity(bool silently);

    const wchar_t* AuthenticateURL(const wchar_t* url);
    const wchar_t* GetPaymentsHydratedURL(BSTR url);
    const wchar_t* GetPaymentIdentityStatus();
    const wchar_t* isRealmMergeLinkingEnabled();
    // The signed-in identity's e-mail; null or empty when nobody is signed in.
    const wchar_t* GetUserEmail();
    // The numbers mean something to the host's header and the managed layer only.
    int ShouldShowLoginIcon();
    int GetLoginStatus();
};
