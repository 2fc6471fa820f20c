#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "platform/host/PayAuthToolLib/PayAuthTool.h"
#include "platform/interop/EInvoice.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Library.h"
#include "src/foundation/Text.h"
#include "tessara/payments.h"

namespace {

// "1" once the OAuth1 authorisation has been retired; missing or "0" before.
constexpr const char* kMigrated = "KEINVOICE_MIGRATEOAUTH1TOOAUTH2";

// A key that was never written, whose read leaves the text empty, has not run either.
Util::TString MigrationState()
{
    Util::TString value;
    DBPreferences::GetCompanyDBPreference(kMigrated, value);
    return value.Length() == 0 ? Util::TString("0") : value;
}

// The installation's library keeps the OAuth1 details; four empty texts clear them. A library that is missing, or
// lacks the export, is passed over.
void ClearOAuth1Details()
{
    const Library library(LoadLibraryA("PayAuthToolLib.dll"));
    auto* const put = FindFunction<PutPaymentAuthDetailsFunction>(library.Get(), "PutPaymentAuthDetails");
    if (!put)
        return;
    Guarded(Complaint("OAuth1 Tokens: Failed clearing OAuth1 tokens"), [&] {
        const Bstr first = ToBstr("");
        const Bstr second = ToBstr("");
        const Bstr third = ToBstr("");
        const Bstr fourth = ToBstr("");
        put(first.Get(), second.Get(), third.Get(), fourth.Get());
        LogInfo("OAuth1 Tokens clearing success");
    });
}

} // namespace

bool SignInToPayments(bool flag)
{
    const bool signedIn = EInvoiceViewModel().SignInToPayments(flag);
    if (signedIn && EqualsExactly(MigrationState(), "0"))
    {
        DBPreferences::SetCompanyDBPreference(kMigrated, "1");
        LogInfo("oAuth2 migration preference updated ");
        ClearOAuth1Details();
    }
    return signedIn;
}

void MigrateEInvoiceOAuth1TokenToOAuth2()
{
    if (!CreditCardPayment::UserHasMAS())
        return;
    const Util::TString state = MigrationState();
    LogInfo("Attempting oAuth migration...migration preference value is: %s", state);
    if (!EqualsExactly(state, "0"))
        return;
    if (EInvoiceViewModel().MigrateEInvoiceOAuth1TokenToOAuth2())
    {
        DBPreferences::SetCompanyDBPreference(kMigrated, "1");
        LogInfo("Upgrading the oAuth2.0 token Successful");
    }
    LogInfo("Upgrading the oAuth2.0 token... Done");
}
