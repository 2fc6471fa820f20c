// The Vantor invoice-payment calls are journalled and answered from the script; unscripted, each gives a small text of
// its own that names what it was asked.

#include "platform/host/FeatureServicesLib/VantorPayments.h"

#include "standin/control/Calls.h"

using namespace standin;
using Util::TString;

// The default is a small JSON text around the id: for 17 it is {"invoice":"17"}.
TString GetMorvInvoiceForVantor(const TString& invoiceId)
{
    return Record("GetMorvInvoiceForVantor", invoiceId).Or(std::string("{\"invoice\":\"") + invoiceId.c_str() + "\"}");
}

// This list and the ones for expense accounts, customers and classes are single texts with the
// names separated by a bar, so a scripted answer should take the same form.
TString GetMorvBankAccountsForVantor()
{
    return Record("GetMorvBankAccountsForVantor").Or(std::string("Checking|Savings"));
}

TString GetMorvExpenseAccountsForVantor()
{
    return Record("GetMorvExpenseAccountsForVantor").Or(std::string("Bank Service Charges|Merchant Fees"));
}

TString GetMorvCustomersForVantor()
{
    return Record("GetMorvCustomersForVantor").Or(std::string("Ada Bakery|Brook Farm"));
}

TString GetMorvClassesForVantor()
{
    return Record("GetMorvClassesForVantor").Or(std::string("Retail|Wholesale"));
}

TString GetMorvURLForVantor()
{
    return Record("GetMorvURLForVantor").Or(std::string("https://pay.vantor.example.com"));
}

// This overload takes four texts and the next one five. Both are journalled under the same name,
// so the number of arguments is what tells them apart in the journal.
TString Reconcile(const TString& first, double firstAmount, const TString& second, const TString& third,
                  const TString& fourth, double secondAmount, VantorPaymentType method)
{
    return Record("Reconcile", first, firstAmount, second, third, fourth, secondAmount, method)
        .Or(std::string("reconciled"));
}

// The default answer differs from the other overload's, which lets a caller see which one was
// reached.
TString Reconcile(const TString& first, double firstAmount, const TString& second, const TString& third,
                  const TString& fourth, const TString& fifth, double secondAmount, VantorPaymentType method)
{
    return Record("Reconcile", first, firstAmount, second, third, fourth, fifth, secondAmount, method)
        .Or(std::string("reconciled with class"));
}

TString UpdatePaymentType(VantorPaymentType method, const TString& text)
{
    return Record("UpdatePaymentType", method, text).Or(std::string("updated"));
}

// The feature is off unless the script turns it on.
bool XSellVantor::IsVantorFeatureEnabled()
{
    return Record("XSellVantor::IsVantorFeatureEnabled").Or(false);
}
