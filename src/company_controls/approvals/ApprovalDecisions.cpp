// An approver's decision reaches the workflow service under the transaction's write lock, and the engine's tables
// record it; an approved transaction is then final. A deleted transaction is withdrawn from its workflow.

#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "platform/interop/Approvals.h"
#include "src/company_controls/approvals/ApprovalFlows.h"
#include "src/foundation/Guard.h"
#include "src/foundation/transactions/WarehouseTransactionUtil.h"
#include "tessara/company_controls.h"

namespace approvals {
namespace {

constexpr const char* kAccessPoint = "TM_PLUGIN";

Util::TString DecisionParameters(TViewType type, const char* comments)
{
    return Formatted("TxnType = %s; areCommentsGiven = %s;", FormWord(type), FlagText(comments && *comments));
}

using ServiceCall = bool (*)(const char*, TViewType, char*&, char*&, LONG&);

// What a decision has got from the service.
struct Decided
{
    SerializedTrigger made;
    ServiceAnswers answers;
    bool answered = false;

    bool Succeeded() const { return approvals::Succeeded(answered, answers.statusCode); }
};

// The trigger of the decision goes to the service. `transaction` is the cached, write-locked transaction.
Decided Decide(ULONG txnId, TViewType txnType, const CTransaction& transaction, EntityChangeType change,
               ServiceCall call)
{
    Decided decided{.made = Serialize(TriggerModel::Construct(txnId, txnType, transaction.GetDocNumber().c_str(),
                                                              TEditTypeType::Change, change))};
    if (decided.made.Written())
        decided.answered = call(decided.made.json.Get(), txnType, *decided.answers.first.Put(),
                                *decided.answers.second.Put(), decided.answers.statusCode);
    return decided;
}

// Records the decision in the draft table and the trail: the transaction was pending and now is `decided`.
void RecordDecision(ULONG txnId, const Decided& decided, ApprovalsStatus status, const char* comments,
                    const LoggedInUser& user)
{
    const LONG approvalId = ApprovalIdOf(decided.answers.first.Get());
    ApprovalsDataLayerAdapter::UpdateTxnStatusInDraftTable(txnId, status, user.id);
    ApprovalsDataLayerAdapter::AddTaskIntoEventTrailTable(txnId, approvalId, decided.answers.second.Get(), status,
                                                          user.id, comments, ApprovalsStatus::PendingApproval, status,
                                                          "", 1);
}

// In a multi-entity company, an approved transaction with target entries goes to the partner's service, which takes
// it from there: the approval does not mark it final. False when it is not such a transaction.
bool HandOverToPartner(ULONG txnId)
{
    if (!MultiEntityDriver::IsFeatureEnabled(kMESupportCheckFeature, kMEKillSwitchFeature))
        return false;
    std::vector<METxnInfo> entries;
    if (MultiEntityDriver::GetListOfTxnTargetEntries(entries, static_cast<LONG>(txnId)) != kMESuccess ||
        entries.empty())
        return false;
    if (SendTransactionsToServiceandUpdateState(static_cast<int>(txnId), false) != kMESuccess)
        LogError("MULTIENTITY_ERROR:not able to UpdateTransaction for txnid [%d]", static_cast<LONG>(txnId));
    return true;
}

// Runs the decision with the transaction locked and open, and releases the lock however it ends. Nothing runs when
// the lock is refused or the transaction is not in the cache.
template <class Body>
void UnderLock(ULONG txnId, TViewType txnType, const char* lockedFormat, const Body& body)
{
    auto& cache = CWarehouseTransactionUtil::GetInstance();
    if (cache.AcquireTransactionLock(txnId, txnType) != CWarehouseTransactionUtil::kDone)
        return;
    const ScopeExit release([&] { cache.ReleaseTransactionLock(txnId, txnType); });
    LogInfo(lockedFormat, txnId);
    if (CTransaction* transaction = cache.GetTransactionFromCache(txnId, txnType))
        body(*transaction);
}

} // namespace
} // namespace approvals

using namespace approvals;

int ApproveTxn(ULONG txnId, TViewType txnType, const char* comments)
{
    constexpr const char* kFunction = "ApproveTxn";
    const Util::TString parameters = DecisionParameters(txnType, comments);
    LogInfo("Approvals Entering %s API=Trigger FLOW=ApproveTxn txn=%u", kFunction, txnId);
    LONG statusCode = 0;
    UnderLock(txnId, txnType, "Approvals API=Trigger FLOW=ApproveTxn Acquired lock for txn:%u",
              [&](CTransaction& transaction) {
                  const Decided decided =
                      Decide(txnId, txnType, transaction, EntityChangeType::Approved, ApprovalWASInterop::ApproveTxn);
                  statusCode = decided.answers.statusCode;
                  LogInfo("Approvals API=Trigger FLOW=ApproveTxn succeeded for txn=%u WASStatusCode=%u", txnId,
                          static_cast<ULONG>(statusCode));
                  // Only an approval that the service made is written into the company file.
                  bool final = false;
                  if (decided.Succeeded())
                  {
                      const LoggedInUser user = ReadLoggedInUser();
                      LogInfo("Approvals API=Trigger FLOW=ApproveTxn succeeded for txn:%u", txnId);
                      TrackApprovalsEvent("APPROVALTXN_SUCCEEDED_FROM_TMPLUGIN", kAccessPoint, parameters);
                      RecordDecision(txnId, decided, ApprovalsStatus::Approved, comments, user);
                      final = HandOverToPartner(txnId) ||
                              CWarehouseTransactionUtil::GetInstance().MarkTransactionAsFinal(
                                  transaction, txnId, txnType) == CWarehouseTransactionUtil::kDone;
                  }
                  if (!final)
                  {
                      TrackApprovalsEvent("APPROVALTXN_ERROR_FROM_TMPLUGIN", kAccessPoint, parameters);
                      LogError("Approvals ApprovalsBridge Error while Approving Txn ErrorCode:%d TxnId:%u",
                               decided.made.status.Code(), txnId);
                  }
              });
    LogInfo("Approvals Exiting %s API=Trigger FLOW=ApproveTxn txn=%u", kFunction, txnId);
    return statusCode;
}

int RejectTxn(ULONG txnId, TViewType txnType, const char* comments)
{
    constexpr const char* kFunction = "RejectTxn";
    const Util::TString parameters = DecisionParameters(txnType, comments);
    LogInfo("Approvals Entering %s API=Trigger FLOW=RejectTxn txn=%u", kFunction, txnId);
    LONG statusCode = 0;
    UnderLock(txnId, txnType, "Approvals API=Trigger FLOW=RejectTxn Acquired lock for txn:%u",
              [&](CTransaction& transaction) {
                  const Decided decided =
                      Decide(txnId, txnType, transaction, EntityChangeType::Rejected, ApprovalWASInterop::RejectTxn);
                  statusCode = decided.answers.statusCode;
                  LogInfo("Approvals API=Trigger FLOW=RejectTxn succeeded for txn=%u WASStatusCode=%u", txnId,
                          static_cast<ULONG>(statusCode));
                  if (decided.Succeeded())
                  {
                      const LoggedInUser user = ReadLoggedInUser();
                      LogInfo("Approvals %s API=Trigger FLOW=RejectTxn succeeded for txn:%u", kFunction, txnId);
                      TrackApprovalsEvent("REJECTTXN_SUCCEEDED_FROM_TMPLUGIN", kAccessPoint, parameters);
                      RecordDecision(txnId, decided, ApprovalsStatus::Rejected, comments, user);
                  }
                  else if (!decided.answered)
                  {
                      TrackApprovalsEvent("REJECTTXN_ERROR_FROM_TMPLUGIN", kAccessPoint, parameters);
                      LogError("Approvals ApprovalsBridge Error while Rejecting Txn ErrorCode:%d TxnId:%u",
                               decided.made.status.Code(), txnId);
                  }
              });
    LogInfo("Approvals Exiting %s API=Trigger FLOW=RejectTxn txn=%u", kFunction, txnId);
    return statusCode;
}

int DeleteApprovalTxn(ULONG txnId, TViewType txnType, char*& answer1, char*& answer2, LONG& statusCode)
{
    answer1 = nullptr;
    answer2 = nullptr;
    statusCode = 0;
    const Util::TString parameters = Formatted("TxnType = %s;", FormWord(txnType));
    const SerializedTrigger made =
        Serialize(TriggerModel::Construct(txnId, txnType, TEditTypeType::Change, EntityChangeType::Deleted));
    const bool answered =
        made.Written() && ApprovalWASInterop::DeleteApprovalTxn(made.json.Get(), txnType, answer1, answer2, statusCode);
    // The withdrawal counts only when the service made it.
    if (Succeeded(answered, statusCode))
        TrackApprovalsEvent("DELETE_TXN_SUCCEEDED_FROM_TMPLUGIN", kAccessPoint, parameters);
    else
    {
        LogError("Approvals ApprovalsBridge Error while Deleting Txn ErrorCode:%d TxnId:%u", made.status.Code(), txnId);
        TrackApprovalsEvent("DELETE_TXN_ERROR_FROM_TMPLUGIN", kAccessPoint, parameters);
    }
    return statusCode;
}

int syncAutoRejectedData(ULONG txnId, TViewType txnType)
{
    constexpr const char* kFunction = "syncAutoRejectedData";
    Guarded(
        [&] {
            LogError("Exception in %s while trying to update, fetch and add data to approvals DB Tables", kFunction);
        },
        [&] {
            ApprovalsStatus recorded = kNoRecord;
            const bool read = ApprovalsDataLayerAdapter::GetTxnApprovalStatus(txnId, recorded).Succeeded();
            auto& cache = CWarehouseTransactionUtil::GetInstance();
            if (cache.AcquireTransactionLock(txnId, txnType) != CWarehouseTransactionUtil::kDone)
                return;
            const ScopeExit release([&] { cache.ReleaseTransactionLock(txnId, txnType); });
            LogInfo("Approvals Entering %s and obtained the lock for the txn: %u with the state: %d", kFunction, txnId,
                    recorded);
            if (!cache.GetTransactionFromCache(txnId, txnType) || !read || recorded != ApprovalsStatus::PendingApproval)
                return;
            ApprovalsDataLayerAdapter::UpdateTxnStatusInDraftTable(txnId, ApprovalsStatus::Rejected, 0);
            LONG externalId = -1;
            ApprovalsDataLayerAdapter::GetTxnExternalId(txnId, externalId);
            ApprovalsDataLayerAdapter::AddTaskIntoEventTrailTable(
                txnId, externalId, "auto-rejected", ApprovalsStatus::AutoRejected, 0, "",
                ApprovalsStatus::PendingApproval, ApprovalsStatus::Rejected, "", 1);
        });
    return 1;
}
