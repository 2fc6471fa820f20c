#pragma once

// The pane's transaction row: the calendar's, with the name's record number after the name.

#include "src/foundation/rows/TransactionRow.h"
#include "tessara/navigation/LeftNavDataHelper.h"

using PaneRowOperation = bool (LeftNavPaneViewModel::*)(const LNPMorvTransaction*);

// Hands a row to one of the view model's operations; false when the row or the operation is refused.
inline auto SendTo(LeftNavPaneViewModel& pane, PaneRowOperation operation)
{
    return [&pane, operation](const TransactionRow& row) {
        const Util::TString nameId =
            row.nameRecNum ? LeftNavDataHelper::ConvertULongToUtilString(*row.nameRecNum) : Util::TString();
        return SendRow(pane, operation, row.type, row.id, row.reference, row.name, nameId, row.amount, row.openBalance,
                       row.date, row.dueDate, row.contact, row.status, row.memo, row.quantity, row.account,
                       row.otherAccount);
    };
}
