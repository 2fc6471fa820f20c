#pragma once

// A small company whose bills and purchase orders go through approval, and the host's side of saving them.

#include "platform/host/TxnModelLib/EditType.h"
#include "platform/host/TxnModelLib/TargType.h"

#include <string>

struct ApprovalsCompany
{
    int trade = 0;       // a vendor type
    int tiles = 0;       // a vendor of that type
    int timber = 0;      // a vendor without a type
    ULONG bigBill = 0;   // over the bills' threshold
    ULONG smallBill = 0; // under it
    ULONG order = 0;     // a purchase order over its threshold
};

// A workflow as the approvals screens write it.
std::string WorkflowText(const std::string& id, const std::string& name, const std::string& entityType,
                         const std::string& threshold, bool enabled = true);

// Opens the company, named "Café Lumière", with a workflow for bills from 1000.00 and one for purchase orders from
// 2000.00. The amounts of the main targets have the ledger's sign: a bill of 1500.00 is -1500.00.
ApprovalsCompany OpenApprovalsCompany(bool withWorkflows = true);

// The main target of the transaction, as the host hands it to the bridge on saving.
TargType TargetOf(ULONG recNum, TViewType type);

struct Evaluation
{
    LONG result = -2;
    bool underApproval = false;
};

// What the bridge answers when the host saves the transaction.
Evaluation EvaluateOnSave(ULONG recNum, TViewType type, TEditTypeType edit = TEditTypeType::New);
