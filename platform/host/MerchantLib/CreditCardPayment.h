#pragma once

class CTransaction;

class CreditCardPayment
{
public:
    // Whether the company has a merchant-service account.
    static bool UserHasMAS();
    // Whether it has the services that take checks by scanning them, and by keying their numbers in.
    static bool UserHasCheckScanService();
    static bool UserHasKeyEnterCheckService();
    // Makes sure that the user is signed in to payments, asking for the sign-in when needed. False when the user is
    // not signed in afterwards.
    static bool AuthenticateUsingPaymentsOAuth();
};

// False when the transaction's currency rules out processing its payment by card; the host has then told the user.
bool ProcessCCPaymentForNONUSDCurrency(CTransaction* transaction);
