#pragma once

// The steps of the evaluation on save, for the flows that share them.

#include "platform/host/ListsLib/CName.h"
#include "platform/host/SignoffEngine/ApprovalCodes.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/TString.h"

namespace approvals {

// Sets the form word of the type, and leaves the text alone for a type that has none.
void SetApprovalFormName(TViewType type, Util::TString& name);

// The trigger of a new transaction as JSON, in a LocalAlloc block that the caller frees; null when memory runs out.
// Without a valid vendor there is neither "VendorRef" nor "VendorTypeRef".
char* BuildWASTriggerJson(ULONG txnId, const char* docNumber, const CName* vendor, double amount, TViewType txnType);

void updateTxn(ULONG txnId, TViewType txnType, ApprovalsStatus recorded);

} // namespace approvals
