#pragma once

#include "platform/windows/Types.h"

// While it lives, payment receipts print and mail in the company's own receipt style (when a company is open);
// whatever template was current before is current again when it ends.
class PaymentReceiptTemplate
{
public:
    PaymentReceiptTemplate();
    PaymentReceiptTemplate(const PaymentReceiptTemplate&) = delete;
    PaymentReceiptTemplate& operator=(const PaymentReceiptTemplate&) = delete;
    ~PaymentReceiptTemplate();

private:
    LONG m_saved;
};
