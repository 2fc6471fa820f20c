#include "platform/interop/PaymentsIdentity.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Calls.h"
#include "standin/control/ManagedTexts.h"
#include "standin/control/Payments.h"

using namespace standin;

namespace {

using Payments = standin::PaymentsSignIn;

// Every request but the drop goes through the identity manager, which the first of them makes.
Payments& Manager()
{
    Payments& payments = The<Payments>();
    payments.identityManagerLive = true;
    return payments;
}

void Request(const char* call, const char* kind, const wchar_t* accessPoint)
{
    const std::string point = Narrowed(accessPoint);
    Record(call, point);
    Manager().requests.push_back(std::string(kind) + ":" + point);
}

} // namespace

void PaymentsIdentityViewModel::ShowPaymentsIdentitySetupWindow(wchar_t* accessPoint)
{
    const std::string point = Narrowed(accessPoint);
    Record("PaymentsIdentityViewModel::ShowPaymentsIdentitySetupWindow", point);
    Manager().setupWindowsShown.push_back(point);
}

void PaymentsIdentityViewModel::ScheduleRealmAccessCheck()
{
    Record("PaymentsIdentityViewModel::ScheduleRealmAccessCheck");
    ++Manager().realmAccessChecksScheduled;
}

void PaymentsIdentityViewModel::ClearPaymentsIdentityManagerInstance()
{
    Record("PaymentsIdentityViewModel::ClearPaymentsIdentityManagerInstance");
    Payments& payments = The<Payments>();
    payments.identityManagerLive = false;
    payments.signedIn = false;
    ++payments.identityManagerDrops;
}

void PaymentsIdentityViewModel::PaymentsSignIn(wchar_t* accessPoint)
{
    Request("PaymentsIdentityViewModel::PaymentsSignIn", "SignIn", accessPoint);
    The<Payments>().signedIn = The<Payments>().userCompletesSignIn;
}

void PaymentsIdentityViewModel::PaymentsSignOut(wchar_t* accessPoint)
{
    Request("PaymentsIdentityViewModel::PaymentsSignOut", "SignOut", accessPoint);
    The<Payments>().signedIn = false;
}

void PaymentsIdentityViewModel::LinkPaymentsAccount(wchar_t* accessPoint)
{
    Request("PaymentsIdentityViewModel::LinkPaymentsAccount", "Link", accessPoint);
    The<Payments>().accountLinked = The<Payments>().signedIn;
}

void PaymentsIdentityViewModel::PaymentsIdentityReset()
{
    Request("PaymentsIdentityViewModel::PaymentsIdentityReset", "Reset", L"");
    The<Payments>().signedIn = false;
    The<Payments>().accountLinked = false;
}

void PaymentsIdentityViewModel::OmbraSignOut()
{
    Request("PaymentsIdentityViewModel::OmbraSignOut", "OmbraSignOut", L"");
    The<Payments>().signedIn = false;
}

bool PaymentsIdentityViewModel::SignInUsingPaymentsIdentity(bool silently)
{
    Payments& payments = Manager();
    // A silent sign-in cannot ask the user.
    const bool signedIn = payments.signedIn || (!silently && payments.userCompletesSignIn);
    if (!Ask("PaymentsIdentityViewModel::SignInUsingPaymentsIdentity", silently).Or(true, false))
        return false;
    payments.signedIn = signedIn;
    return signedIn;
}

// A signed-in identity's address carries its auth id, so that the page opens signed in.
const wchar_t* PaymentsIdentityViewModel::AuthenticateURL(const wchar_t* url)
{
    const std::string address = Narrowed(url);
    const Payments& payments = Manager();
    const std::string authenticated =
        payments.signedIn ? address + (address.find('?') == std::string::npos ? "?" : "&") + "authid=" + payments.authId
                          : address;
    return KeepManagedText(Ask("PaymentsIdentityViewModel::AuthenticateURL", address), authenticated);
}

const wchar_t* PaymentsIdentityViewModel::GetPaymentsHydratedURL(BSTR url)
{
    const std::string address = Narrowed(url);
    const Payments& payments = Manager();
    const Value hydrated = payments.signedIn ? Value("https://hydrate.payments.example/?next=" + address) : Value();
    return KeepManagedText(Ask("PaymentsIdentityViewModel::GetPaymentsHydratedURL", address), hydrated);
}

const wchar_t* PaymentsIdentityViewModel::GetPaymentIdentityStatus()
{
    const Payments& payments = Manager();
    const char* status = payments.signedIn ? (payments.accountLinked ? "LINKED" : "SIGNED_IN") : "SIGNED_OUT";
    return KeepManagedText(Ask("PaymentsIdentityViewModel::GetPaymentIdentityStatus"), status);
}

const wchar_t* PaymentsIdentityViewModel::isRealmMergeLinkingEnabled()
{
    return KeepManagedText(Ask("PaymentsIdentityViewModel::isRealmMergeLinkingEnabled"), Manager().realmMergeLinking);
}

const wchar_t* PaymentsIdentityViewModel::GetUserEmail()
{
    const Payments& payments = Manager();
    return KeepManagedText(Ask("PaymentsIdentityViewModel::GetUserEmail"),
                           payments.signedIn ? Value(payments.email) : Value());
}

// The icon invites a merchant-account user who is not signed in.
int PaymentsIdentityViewModel::ShouldShowLoginIcon()
{
    const Payments& payments = Manager();
    return Ask("PaymentsIdentityViewModel::ShouldShowLoginIcon")
        .Or(payments.merchantAccount && !payments.signedIn ? 1 : 0);
}

int PaymentsIdentityViewModel::GetLoginStatus()
{
    return Ask("PaymentsIdentityViewModel::GetLoginStatus").Or(Manager().signedIn ? 1 : 0);
}
