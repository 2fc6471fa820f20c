#include "platform/host/MerchantLib/CreditCardPayment.h"

#include "platform/host/TransactionsLib/CTransaction.h"
#include "standin/control/Calls.h"
#include "standin/control/Payments.h"

using namespace standin;

bool CreditCardPayment::UserHasMAS()
{
    return Ask("CreditCardPayment::UserHasMAS").Or(The<PaymentsSignIn>().merchantAccount);
}

bool CreditCardPayment::UserHasCheckScanService()
{
    return Ask("CreditCardPayment::UserHasCheckScanService").Or(The<PaymentsSignIn>().checkScanService);
}

bool CreditCardPayment::UserHasKeyEnterCheckService()
{
    return Ask("CreditCardPayment::UserHasKeyEnterCheckService").Or(The<PaymentsSignIn>().keyEnterCheckService);
}

bool CreditCardPayment::AuthenticateUsingPaymentsOAuth()
{
    PaymentsSignIn& payments = The<PaymentsSignIn>();
    const bool signedIn = payments.signedIn || payments.userCompletesSignIn;
    if (!Ask("CreditCardPayment::AuthenticateUsingPaymentsOAuth").Or(true, false))
        return false;
    payments.signedIn = signedIn;
    payments.identityManagerLive = true;
    return signedIn;
}

bool ProcessCCPaymentForNONUSDCurrency(CTransaction* transaction)
{
    return Ask("ProcessCCPaymentForNONUSDCurrency", transaction->GetRecNum()).Or(true);
}
