/*
 * Builds the company that the approval tests share and acts as the host that saves a transaction
 * in it. OpenApprovalsCompany enters the vendor type before the vendor that refers to it, then the
 * transactions, then the workflows. Tests pass the returned record numbers to EvaluateOnSave,
 * which makes a fresh target for the call and hands back the bridge's answer and flag together.
 */
#include "tests/company_controls/approvals/ApprovalsCompany.h"

#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/company_controls.h"

#include <stdexcept>

using namespace standin;

// The arguments are joined without JSON escaping, so a quote or backslash in one would break the
// text. The switch and the threshold are written as strings, as in "enabled":"true".
std::string WorkflowText(const std::string& id, const std::string& name, const std::string& entityType,
                         const std::string& threshold, bool enabled)
{
    return R"({"workflowId":")" + id + R"(","name":")" + name + R"(","entityType":")" + entityType +
           R"(","enabled":")" + (enabled ? "true" : "false") + R"(","threshold":")" + threshold + R"("})";
}

ApprovalsCompany OpenApprovalsCompany(bool withWorkflows)
{
    OpenCompany();
    // The accented letters are single bytes, not UTF-8; the expected texts in the tests use the
    // same bytes.
    SetPref("CompanyName", "Caf\xE9 Lumi\xE8re");
    ApprovalsCompany company;
    company.trade = AddVendorType({.name = "Tiling"});
    company.tiles = AddVendor({.name = "Carrelage M\xFCller", .vendorType = company.trade});
    company.timber = AddVendor({.name = "Timber Yard"});
    company.bigBill = AddTransaction({.type = TViewType::Bill,
                                      .date = {2024, 3, 4},
                                      .number = "B-1001",
                                      .name = company.tiles,
                                      .amount = BalType::FromCents(-150000)});
    company.smallBill = AddTransaction({.type = TViewType::Bill,
                                        .date = {2024, 3, 5},
                                        .number = "B-1002",
                                        .name = company.timber,
                                        .amount = BalType::FromCents(-20000)});
    company.order = AddTransaction({.type = TViewType::PurchaseOrder,
                                    .date = {2024, 3, 6},
                                    .number = "PO-77",
                                    .name = company.timber,
                                    .amount = BalType::FromCents(-250000)});
    // A save that does not answer 1 ends the setup at once, because without its workflow a
    // transaction over the threshold would simply pass.
    if (withWorkflows &&
        (SaveWorkflowMetadata(WorkflowText("W-BILLS", "Bills from 1000", "Bill", "1000").c_str()) != 1 ||
         SaveWorkflowMetadata(WorkflowText("W-ORDERS", "Orders from 2000", "purchaseorder", "2000").c_str()) != 1))
        throw std::runtime_error("the workflows were not saved");
    return company;
}

TargType TargetOf(ULONG recNum, TViewType type)
{
    return TargType(TargetLookup::ByTransaction, recNum, FeatureType::Read, ReadFailSafeType::EmptyIfMissing, type);
}

Evaluation EvaluateOnSave(ULONG recNum, TViewType type, TEditTypeType edit)
{
    TargType target = TargetOf(recNum, type);
    Evaluation evaluation;
    evaluation.result = WASEvaluateTriggerCall(&target, recNum, edit, evaluation.underApproval, type);
    return evaluation;
}
