#pragma once

// Opening a transaction's form.

#include "platform/host/EditListLib/Element.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "platform/windows/Types.h"

// Opens the form of the transaction, new or open, and gives its window; null when it could not open. The form takes
// over what the user does with the transaction from then on; the caller still releases its own object.
HWND EditTrans(HWND parent, int first, TViewType type, TEditHandle transaction, int second, int third,
               const void* initialValues, FeatureType feature, void* reserved, int options);

// Fills a new bill of a vendor's item receipt as its form would: its lines, terms and account. Not below 0 on success.
HRESULT EditPresetPurchase(TEditHandle bill);
