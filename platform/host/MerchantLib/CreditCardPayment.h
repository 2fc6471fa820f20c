#pragma once

class CTransaction;

class CreditCardPayment
{
public:
    // Whether the company has a merchant-service account.
    static bool UserHasMAS();
};

// False when the transaction's currency rules out processing its payment by card; the host has then told the user.
bool ProcessCCPaymentForNONUSDCurrency(CTransaction* transaction);
