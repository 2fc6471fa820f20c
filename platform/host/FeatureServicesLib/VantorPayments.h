#pragma once

// The host's side of online invoice payments through the Vantor service: the invoice, the lists the reconcile window
// offers and the updates it makes. The formats of the texts and the values of the payment type are the host's.

#include "platform/host/UtilitiesLib/TString.h"

enum VantorPaymentType : int
{
};

Util::TString GetMorvInvoiceForVantor(const Util::TString& invoiceId);
Util::TString GetMorvBankAccountsForVantor();
Util::TString GetMorvExpenseAccountsForVantor();
Util::TString GetMorvCustomersForVantor();
Util::TString GetMorvClassesForVantor();
Util::TString GetMorvURLForVantor();

// Records a payment that arrived against the company file; the eight-argument form also names a class.
Util::TString Reconcile(const Util::TString& first, double firstAmount, const Util::TString& second,
                        const Util::TString& third, const Util::TString& fourth, double secondAmount,
                        VantorPaymentType method);
Util::TString Reconcile(const Util::TString& first, double firstAmount, const Util::TString& second,
                        const Util::TString& third, const Util::TString& fourth, const Util::TString& fifth,
                        double secondAmount, VantorPaymentType method);
Util::TString UpdatePaymentType(VantorPaymentType method, const Util::TString& text);

class XSellVantor
{
public:
    static bool IsVantorFeatureEnabled();
};
