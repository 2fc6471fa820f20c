#pragma once

#include "platform/windows/Types.h"

// The managed e-invoice view model, which keeps the payments sign-in's state in the company database. Made for each
// call.
class EInvoiceViewModel
{
public:
    // The status of the payments pre-sign-in prompt; the caller keeps and frees the text.
    void WritePPremfaStatusToDB(BSTR status);
};
