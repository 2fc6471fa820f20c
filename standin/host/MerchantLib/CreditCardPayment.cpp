#include "platform/host/MerchantLib/CreditCardPayment.h"

#include "platform/host/TransactionsLib/CTransaction.h"
#include "standin/control/Calls.h"

bool CreditCardPayment::UserHasMAS()
{
    return standin::Ask("CreditCardPayment::UserHasMAS").Or(false);
}

bool ProcessCCPaymentForNONUSDCurrency(CTransaction* transaction)
{
    return standin::Ask("ProcessCCPaymentForNONUSDCurrency", transaction->GetRecNum()).Or(true);
}
