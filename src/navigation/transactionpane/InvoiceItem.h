#pragma once

#include "platform/interop/TransactionLeftPane.h"
#include "tessara/navigation/InvoiceDataH.h"

// Hands the pane one invoice as its managed item, through `deliver` unless that is null.
// Throws _com_error(E_OUTOFMEMORY) when a text cannot be made.
void SendInvoiceItem(const InvoiceRow& row, void (*deliver)(MorvInvoiceData* item));
