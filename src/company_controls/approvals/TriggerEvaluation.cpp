// When the host saves a bill or a purchase order, the workflow service decides whether it must be approved; the
// outcome is written into the approvals engine's draft table and event trail.

#include "src/company_controls/approvals/TriggerEvaluation.h"
#include "platform/interop/Approvals.h"
#include "src/company_controls/approvals/ApprovalFlows.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/transactions/WarehouseTransactionUtil.h"
#include "tessara/company_controls.h"

#include <cstdio>

namespace approvals {
namespace {

using boost::property_tree::ptree;

// A transaction recorded as a draft, approved or rejected keeps its row; any other gets one.
void WriteDraftRow(ULONG txnId, LONG approvalId, ApprovalsStatus recorded, ApprovalsStatus next, LONG userId)
{
    if (recorded == ApprovalsStatus::Draft || recorded == ApprovalsStatus::Approved ||
        recorded == ApprovalsStatus::Rejected)
        ApprovalsDataLayerAdapter::UpdateTxnInDraftTable(txnId, approvalId, 1, next, userId, userId);
    else
        ApprovalsDataLayerAdapter::AddTaskIntoDraftTable(txnId, approvalId, 1, next, userId, userId);
}

// The trigger goes for approval; it stays a draft when the service does not take it.
void SendForApproval(ULONG txnId, TViewType txnType, const char* trigger, const Util::TString& rulesText,
                     ApprovalsStatus recorded)
{
    constexpr const char* kFunction = "WASEvaluateTriggerCall";
    LogInfo("Approvals %s API=Evaluate txn:%u needs approval", kFunction, txnId);
    const LoggedInUser user = ReadLoggedInUser();
    ServiceAnswers answers;
    const bool answered =
        ApprovalWASInterop::WASTriggerCall(trigger, txnType == TViewType::PurchaseOrder ? 1 : 0, *answers.first.Put(),
                                           *answers.second.Put(), answers.statusCode);
    Util::TString accessPoint;
    SetApprovalFormName(txnType, accessPoint);
    const Util::TString parameters = Formatted("areCommentsGiven = %s;", FlagText(!rulesText.IsEmpty()));
    if (Succeeded(answered, answers.statusCode))
    {
        LogInfo("Approvals %s API=Trigger FLOW=SendForApproval trigger succeeded for txn:%u", kFunction, txnId);
        TrackApprovalsEvent("SENDAPPROVAL_TRIGGER_SUCCEEDED", accessPoint.c_str(), parameters);
        const LONG approvalId = ApprovalIdOf(answers.first.Get());
        WriteDraftRow(txnId, approvalId, recorded, ApprovalsStatus::PendingApproval, user.id);
        ApprovalsDataLayerAdapter::AddTaskIntoEventTrailTable(
            txnId, approvalId, answers.second.Get(), ApprovalsStatus::SentForApproval, user.id, rulesText.c_str(),
            recorded, ApprovalsStatus::PendingApproval, "", 1);
        return;
    }
    TrackApprovalsEvent("SENDAPPROVAL_TRIGGER_FAILED", accessPoint.c_str(), parameters);
    LogError("Approvals %s API=Trigger FLOW=SendForApproval failed for txn:%u, saving it as DRAFT WASStatusCode:%d",
             kFunction, txnId, answers.statusCode);
    WriteDraftRow(txnId, -1, recorded, ApprovalsStatus::Draft, user.id);
}

// The rules decide; the result is 1 when they could not be evaluated.
LONG Evaluate(ULONG txnId, TViewType txnType, const char* trigger, ApprovalsStatus recorded, bool& underApproval)
{
    constexpr const char* kFunction = "WASEvaluateTriggerCall";
    Util::TString rulesText;
    const int verdict =
        ApprovalWASInterop::WASEvaluateRulesCall(trigger, rulesText, txnType == TViewType::PurchaseOrder ? 1 : 0);
    switch (verdict)
    {
    case 1:
        underApproval = false;
        LogInfo("Approvals %s API=Evaluate txn:%u does not need approval", kFunction, txnId);
        return 0;
    case 0:
        SendForApproval(txnId, txnType, trigger, rulesText, recorded);
        return 0;
    case 2:
        WriteDraftRow(txnId, -1, recorded, ApprovalsStatus::Draft, ReadLoggedInUser().id);
        LogInfo("Approvals %s API=Evaluate Flow=SavedAsDraft Txn:%u just saved as DRAFT without sending for approval",
                kFunction, txnId);
        return 0;
    case -1:
        WriteDraftRow(txnId, -1, recorded, ApprovalsStatus::Draft, ReadLoggedInUser().id);
        LogError("Approvals %s API=Evaluate Flow=SavedAsDraft Txn:%u something wrong while calling evaluate API, txn "
                 "just saved as DRAFT",
                 kFunction, txnId);
        return 1;
    default:
        return 0;
    }
}

} // namespace

void SetApprovalFormName(TViewType type, Util::TString& name)
{
    if (const char* word = FormWord(type); *word)
        name = word;
}

char* BuildWASTriggerJson(ULONG txnId, const char* docNumber, const CName* vendor, double amount, TViewType txnType)
{
    const LoggedInUser user = ReadLoggedInUser();
    ptree header;
    header.put("workflow", "approval_MORVDT");
    header.put("entityType", txnType == TViewType::Bill ? "Bill" : "purchaseorder");
    header.put("entityChangeType", "created");

    ptree entity;
    entity.put("TotalAmt", ApprovalTree::AmountText(amount));
    entity.put("Id", std::to_string(txnId));
    entity.put("createdBy", std::to_string(user.id));
    entity.put("creatorName", std::string(user.name.c_str()));
    entity.put("CompanyName", ApprovalTree::CompanyName());
    entity.put("DocNumber", std::string(docNumber ? docNumber : ""));
    if (vendor)
        ApprovalTree::AddVendor(entity, *vendor);

    ptree root;
    root.add_child("eventHeaders", header);
    ptree entities;
    entities.add_child(txnType == TViewType::Bill ? "Bill" : "Purchaseorder", entity);
    root.add_child("entity", entities);
    return LocalCopy(WriteJson(root, false));
}

// An administrator's save of a draft or a rejected transaction approves it at once. The host saves the transaction.
void updateTxn(ULONG txnId, TViewType txnType, ApprovalsStatus recorded)
{
    constexpr const char* kFunction = "updateTxn";
    const LoggedInUser user = ReadLoggedInUser();
    LogInfo("Entering Approvals %s function when admin tries to edit and save txn: %u", kFunction, txnId);
    auto& cache = CWarehouseTransactionUtil::GetInstance();
    if (cache.AcquireTransactionLock(txnId, txnType) == CWarehouseTransactionUtil::kDone)
    {
        const ScopeExit release([&] { cache.ReleaseTransactionLock(txnId, txnType); });
        Guarded(
            [&] {
                LogError("Exception in %s while trying to update, fetch and add data to approvals DB Tables",
                         kFunction);
            },
            [&] {
                LogInfo("Approvals UpdateTxn flow Acquired lock for txn: %u", txnId);
                if (!cache.GetTransactionFromCache(txnId, txnType))
                    return;
                ApprovalsDataLayerAdapter::UpdateTxnStatusInDraftTable(txnId, ApprovalsStatus::Approved, user.id);
                if (recorded != ApprovalsStatus::Rejected)
                    return;
                LONG externalId = -1;
                ApprovalsDataLayerAdapter::GetTxnExternalId(txnId, externalId);
                ApprovalsDataLayerAdapter::AddTaskIntoEventTrailTable(
                    txnId, externalId, "admin edit", ApprovalsStatus::AdminEdit, user.id, "", ApprovalsStatus::Rejected,
                    ApprovalsStatus::Approved, "", 1);
            });
    }
    LogInfo("Exiting Approvals %s function for txn: %u", kFunction, txnId);
}

} // namespace approvals

using namespace approvals;

LONG WASEvaluateTriggerCall(TargType* target, ULONG txnId, TEditTypeType editKind, bool& underApproval,
                            TViewType txnType)
{
    constexpr const char* kFunction = "WASEvaluateTriggerCall";
    underApproval = true;
    LONG result = 0;
    bool hasActiveWorkflows = false;
    const bool asked = Approvals::DoesTxnTypeHasActiveWorkflows(txnType, hasActiveWorkflows).Succeeded();
    // A question that failed counts as workflows being present.
    const bool present = !asked || hasActiveWorkflows;
    LogInfo("Approvals Entering %s API=EvaluateAndTrigger FLOW=EvaluateAndTrigger txn=%u activeWorkflowsPresent:%s",
            kFunction, txnId, FlagText(present));
    [&] {
        if (!present)
        {
            LogInfo("Approvals txn:%u No active workflows present, so skipping approvals", txnId);
            underApproval = false;
            return;
        }
        // Without a record the transaction has no status: it is neither pending nor a draft that an administrator
        // could approve, and its draft row is to be added.
        ApprovalsStatus recorded = kNoRecord;
        if (!ApprovalsDataLayerAdapter::GetTxnApprovalStatus(txnId, recorded).Succeeded())
            recorded = kNoRecord;
        LogInfo("Approvals Checking if this txn:%u is already under approval, before sending for approval, current "
                "status=%d",
                txnId, recorded);
        const bool pending = recorded == ApprovalsStatus::PendingApproval;
        LogInfo("Approvals editType=%d isAlreadyPendingForApproval=%s", editKind, FlagText(pending));
        if (editKind != TEditTypeType::New && editKind != TEditTypeType::Change)
            return;
        if (editKind == TEditTypeType::Change && pending)
        {
            if (EditTxn(target, txnType, TEditTypeType::Change) < 0)
                LogError("Error in %s, WAS call has been failed", kFunction);
            return;
        }

        char document[21] = {};
        CName vendor(0);
        double amount = 0;
        if (target)
        {
            const char* text = target->GetDocument();
            std::snprintf(document, sizeof document, "%s", text ? text : "");
            vendor = target->GetName();
            amount = Bal2Double(BalNegate(target->GetAmount()));
        }
        if (CurrentUserIsAdminUser() && (recorded == ApprovalsStatus::Draft || recorded == ApprovalsStatus::Rejected))
        {
            updateTxn(txnId, txnType, recorded);
            underApproval = false;
            return;
        }
        const LocalText trigger(BuildWASTriggerJson(txnId, document, &vendor, amount, txnType));
        result = Evaluate(txnId, txnType, trigger.Get(), recorded, underApproval);
    }();
    LogInfo("Approvals Exiting %s API=EvaluateAndTrigger FLOW=EvaluateAndTrigger txn=%u", kFunction, txnId);
    return result;
}

int EditTxn(TargType* target, TViewType txnType, TEditTypeType editKind)
{
    const SerializedTrigger made =
        Serialize(TriggerModel::Construct(target, txnType, editKind, EntityChangeType::Edited));
    ServiceAnswers answers;
    const bool answered = made.Written() && ApprovalWASInterop::EditTxn(made.json.Get(), txnType, *answers.first.Put(),
                                                                        *answers.second.Put(), answers.statusCode);
    if (!answered)
        LogError("Approvals ApprovalsBridge Error while updating Txn Approval:%d TxnId:%u", made.status.Code(),
                 target ? target->GetRecNum() : 0);
    return answers.statusCode;
}
