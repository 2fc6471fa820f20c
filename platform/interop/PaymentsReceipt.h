#pragma once

// The managed handler of payment receipts.
class MorvPaymentsReceiptHandlerModel
{
public:
    // True when the payments service took the receipt.
    static bool UpdatePaymentsReceiptToPayAPI(wchar_t* first, wchar_t* second, wchar_t* third);
};
