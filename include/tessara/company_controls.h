#pragma once

// Multi-entity work, approvals and permissions. Narrow text is in the system code page.

#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "platform/host/SignoffEngine/TriggerModel.h"
#include "platform/host/TransactionsLib/CTransaction.h"
#include "platform/host/TxnModelLib/EditType.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <string>
#include <utility>

// Transaction locks
// A transaction stays open and write-locked from a successful lock to its release.

// The host's lock status: granted, or held by another user, whom `holder` then describes; 5 when the transaction
// cannot be opened, and `holder` is left as it was. Granted empties `holder`.
TESSARA_EXPORT ULONG LockTransaction(ULONG recNum, TViewType type, Util::TString& holder);
// The transaction that a lock holds open, or null. It stays the cache's.
TESSARA_EXPORT CTransaction* GetTransactionFromCache(ULONG recNum, TViewType type);
// Marks the transaction final, out of the approval workflows, and saves it under the lock of the pair: 0 saved; 1 for
// a null transaction, or when the pair is not locked here or the save fails. The lock stays.
TESSARA_EXPORT int MarkTransactionAsFinal(CTransaction* transaction, ULONG recNum, TViewType type);
// Both give up the lock and close the transaction, losing what was not saved. 1 when it was not locked here.
TESSARA_EXPORT int ReleaseTransactionLock(ULONG recNum, TViewType type);
TESSARA_EXPORT int UnLockTransaction(ULONG recNum, TViewType type);

// Permission groups
// Group texts are the permissions engine's own; the bridge hands them on unread. A kind is the entity kind of the
// groups (1 customers). Every text returned here is the caller's and is freed with LocalFree. An engine that fails
// or throws gives null, false or 0, with a line in the log; a null text is refused alike.

// Null when the engine does not find the group, or the groups.
TESSARA_EXPORT char* GetGroup(int id);
TESSARA_EXPORT char* GetGroups(int kind);
// The groups of an entity kind tied to an action type, either 0 standing for all.
TESSARA_EXPORT char* GetGroupsWithActions(int kind, int actionType);
// Replaces the actions of the groups that the text names.
TESSARA_EXPORT bool SaveGroupActionsToDB(const char* text);
// Stores a new group and writes its id into `id`, which is left alone when the group is refused.
TESSARA_EXPORT bool SaveGroupToDB(const char* text, int kind, int* id);
// Stores the group again under the id that its text names.
TESSARA_EXPORT bool UpdateGroupToDB(const char* text, int kind);
// The records that the group's rules select, inactive ones too when asked.
TESSARA_EXPORT char* GetFilteredEntityList(const char* text, int kind, bool includeInactive);
// 1 when the group was deleted.
TESSARA_EXPORT int DeleteGroupById(int id);
TESSARA_EXPORT bool IsGroupUsedByDLP(int id);
// 1 when a group has the name, whatever its case; 1 also when that cannot be checked.
TESSARA_EXPORT int IsGroupNameExisting(const char* name);
TESSARA_EXPORT bool HasPermissionToCreateGroup(int kind);
TESSARA_EXPORT bool HasPermissionToEditGroups(int kind);
TESSARA_EXPORT bool HasPermissionToViewGroups(int kind);
// Sends "TRACK=DLP TIME=<now> ISADMIN=<true or false> <text>" to the usage tracker, when there is one.
TESSARA_EXPORT void TrackDLPGroupRoleEvents(const char* text);

// Permission field and value lists
// Each returns {"FieldList":[{"Name":"...","Id":"..."},...]} and a line feed, every value a string, or
// {"FieldList":""} without entries, in a zero-filled LocalAlloc block that the caller frees with LocalFree. Null, with
// a line in the log, when the host fails by an exception.

// The fields that a rule over the entity may use, the company's custom pick-list fields last. Each of the three first
// empties what is known of every entity's custom fields, and then keeps its own.
TESSARA_EXPORT char* GetCustomerFieldList();
TESSARA_EXPORT char* GetEmployeeFieldList();
TESSARA_EXPORT char* GetVendorFieldList();
// The choices of a custom field (ids from 201) of the entity (1 customers, 2 vendors, 3 employees) whose field list
// was read last, with their places from 0 as ids.
TESSARA_EXPORT char* GetCustomFieldValuesList(int fieldId, int entityCode);

// The values of a field of the entity's field list; a field without a value list gives the empty text, a one-byte
// block.
TESSARA_EXPORT char* GetCustomerValueList(double fieldId);
TESSARA_EXPORT char* GetEmployeeValueList(double fieldId);
TESSARA_EXPORT char* GetVendorValueList(double fieldId);

// One entry a record of a host list, with its record number as id; inactive records are left out, except among the
// supervisors (other names, employees and vendors).
TESSARA_EXPORT char* GetCustomerTypeList();
TESSARA_EXPORT char* GetSalesRepList();
TESSARA_EXPORT char* GetSalesTaxCodeList();
TESSARA_EXPORT char* GetSalesTaxItemList();
TESSARA_EXPORT char* GetCurrencyList();
TESSARA_EXPORT char* GetVendorTypeList();
TESSARA_EXPORT char* GetVendorTermsList();
TESSARA_EXPORT char* GetClassesList();
TESSARA_EXPORT char* GetPayrollScheduleList();
TESSARA_EXPORT char* GetSupervisorList();
// The employees' cities, each once whatever its case, numbered from 0.
TESSARA_EXPORT char* GetCityList();
// By the host's country and state codes.
TESSARA_EXPORT char* GetCountryList();
TESSARA_EXPORT char* GetStateList();
// "Active" 0 and "Inactive" 1; "No" 0 and "Yes" 1.
TESSARA_EXPORT char* GetStatusList();
TESSARA_EXPORT char* GetVendor1099EligibilityList();
// The host's pick lists, by their entries' ids; an entry without a text is "N/A". The empty text when the host cannot
// load the list.
TESSARA_EXPORT char* GetMorvPPartTimeTypeList();
TESSARA_EXPORT char* GetEmployeeExemptList();
TESSARA_EXPORT char* GetMaritalStatusTypeList();
TESSARA_EXPORT char* GetI9OnFileList();
TESSARA_EXPORT char* GetEmployeePayPeriodType();
TESSARA_EXPORT char* GetEmploymentTypeList();

// Permission group windows
// A window that fails to open leaves a line in the log; the manage-groups launcher then gives null.

// The window that lists the groups, placed in the parent; the text is handed to it unread.
TESSARA_EXPORT HWND LaunchDLPManageGroupsUI(HWND parent, int x, int y, int width, int height, const char* context);
// A group window of customers, employees or vendors, opened on the number and text that the windows understand.
TESSARA_EXPORT void LaunchCustGroupWindow(std::pair<int, std::string> request);
TESSARA_EXPORT void LaunchEmployeeGroupWindow(std::pair<int, std::string> request);
TESSARA_EXPORT void LaunchVendorGroupWindow(std::pair<int, std::string> request);
// Shows the feature's one-time message; true only when the host answers 1.
TESSARA_EXPORT bool ShowDLPOTMMsg(WORD id);

// The bill-payment form's style
TESSARA_EXPORT bool IsBillPaymentEnabled();
// The texts go to the form-style library unchanged.
TESSARA_EXPORT void TrackBillPaymentStyleData(const char* first, const char* second, const char* third);

// Request locks
// A named lock of the host on a request, counted per holder: each acquire needs its own release. Another user of the
// company file may hold it.

// 1 when granted; 12 for a key of more than 80 characters, which the host is not asked for; 27 when another user holds
// it or the host fails; 0 on an exception. A null key is the empty key.
TESSARA_EXPORT int AcquireLockOnRequest(const char* key);
// Gives up one hold. The outcome is only logged.
TESSARA_EXPORT void ReleaseLockOnRequest(const char* key);

// Inter-company relations
// A relation links this company with a partner company, known by its realm id. The results are the inter-company
// library's status codes: 1 done, 14 after a caught exception, any other value the library's own. Texts come back as
// LocalAlloc copies that the caller frees with LocalFree; a null text argument counts as the empty text.

// State 4 makes the relation without its two accounts, whatever they are given as.
TESSARA_EXPORT int CreateMERelation(const char* partnerRealm, const char* companyName, int relationType, int state,
                                    const char* dueFromName, const char* dueToName, int dueFromRecNum, int dueToRecNum);
// With the flag the relation is removed, without it is ended. 0 after a caught exception.
TESSARA_EXPORT int DeleteRelation(const char* partnerRealm, bool remove);
// 1 when a relation with exactly that realm is neither ended (state 1) nor without accounts (state 4); 1 as well
// when the relations cannot be read.
TESSARA_EXPORT int DoesRelationExist(const char* partnerRealm);
// {"relationList":[...]} and a line feed, or {} and a line feed with no relation; null when the library's code,
// written to `status`, is not 1. `accountStatus` is 2 when an account has no name ("-"); when the look-up cannot
// name accounts at all, `status` is 3 and the relations from that one on are left out. After an exception: status
// 14 and an empty text.
TESSARA_EXPORT char* GetAllRelationsInJSON(int& status, int& accountStatus);
// One relation as in the list, without its dates. When the look-up cannot name an account its key is left out and
// `status` is 3.
TESSARA_EXPORT char* GetRelation(int& status, const char* partnerRealm, int& accountStatus);
// The name of the relation's due-to account with status 1; otherwise an empty text with status 0, or the library's
// code when the relations cannot be read, or 14 after an exception.
TESSARA_EXPORT char* GetRelationLiabilityAccount(const char* partnerRealm, int& status);
// Writes the type and state only when the library's code, in `status`, is 1.
TESSARA_EXPORT void GetRelationTypeAndState(int& status, int& relationType, int& state, const char* partnerRealm);
// The due-to account comes first here. These three answer 0 after a caught exception.
TESSARA_EXPORT int UpdateRelationAccount(const char* partnerRealm, const char* dueToName, const char* dueFromName,
                                         int dueToRecNum, int dueFromRecNum);
TESSARA_EXPORT int UpdateRelationRealm(const char* partnerRealm, const char* newPartnerRealm);
TESSARA_EXPORT int UpdateRelationState(const char* partnerRealm, int state);

// Inter-company transactions
// A transaction for a partner realm has target entries, each with a state: 1 once the partner's service accepted it,
// 2 when the service refused it. Results are the library's codes as above; JSON texts are LocalAlloc copies.

// Only a general journal entry (type 8) is recorded, and its number written to `entryNumber`; any other type gives 0.
//   partner realm, expense account name and record number, amount in cents, currency, date (MM/DD/YYYY), the name
//   and its record number
TESSARA_EXPORT int CreateNativeTransaction(const char* partnerRealm, const char* accountName, int accountRecNum,
                                           int cents, const char* currency, const char* transactionDate,
                                           const char* name, int nameNumber, short txnType, int& entryNumber);
TESSARA_EXPORT int DeleteNativeTransaction(int entryNumber);
// The ids as decimal texts. 0 after a caught exception.
TESSARA_EXPORT int UpdateTransaction(const char* txnId, const char* targetId, int state);
// 1 when the partner realm has a target entry with the request id, else 0; 0 for a null text.
TESSARA_EXPORT int DoesTransactionExist(const char* partnerRealm, const char* requestId);
// 1 when the transaction has a target entry, 20 when it has none, the library's code when they cannot be read; 0
// after a caught exception.
TESSARA_EXPORT int DoesTransactionIdExists(int txnId);
// The target entries dated within the last `days` days, today included (any date when `days` is below 0), then every
// rejected transaction: {"txnList":[...]} and a line feed, or {} and a line feed. Both lists are read whatever
// becomes of the first; `status` is the first of their codes that is not 1, else 1, and what could not be read is
// missing from the text. After an exception: status 14 and an empty text.
TESSARA_EXPORT char* GetTxnListForPeriodInJSON(int& status, int days);
// Sends the transaction's first target entry to the partner's service and records the outcome in its state. A
// resend is only for an entry whose send failed (24 otherwise, and nothing is sent). A refused first send shows the
// host's message and gives the code of the state's update; a refused resend gives the service's answer. 14 after a
// caught exception, and when the company's realm id cannot be read, in which case nothing is sent.
TESSARA_EXPORT int SendTransactionsToServiceandUpdateState(int txnId, bool resend);
// Each start queues one more of the host's inter-company messages; stopping withdraws all that have not run.
TESSARA_EXPORT void StartMEScheduler();
TESSARA_EXPORT void StopMEScheduler();

// Rejected inter-company transactions, each known by its request id.

// Only checks (3) and bills (9) are saved; any other type gives 0.
TESSARA_EXPORT int SaveRejectedTransaction(const char* partnerRealm, short txnType, const char* requestId,
                                           const char* amount, const char* toName);
// {"txnList":[...]} and a line feed, or {} and a line feed; null when the library's code, in `status`, is not 1.
// After an exception: status 14 and an empty text.
TESSARA_EXPORT char* GetAllRejectedTransactionInJSON(int& status);
TESSARA_EXPORT int DeleteRejectedTransaction(const char* requestId);

// Inter-company lists, realm ids and rights
// A status is the library's code, 1 for success, or 14 after a caught exception, which also makes a returned text
// empty. Unless its comment says otherwise, a text is a LocalAlloc copy that the caller frees with LocalFree, and a
// JSON list is {"<list>":[...]} of entries that carry a running "value" from "1", or {} when there are none.

// "accountList" of this company's accounts, with "recNum", "value", "label" and "type"; null when the library fails.
// All of them, those of no relation, and those of no relation with the partner realm.
TESSARA_EXPORT char* GetAllAccountList(int& status);
TESSARA_EXPORT char* GetUnusedAccountList(int& status);
TESSARA_EXPORT char* GetUnusedAccountListForRealm(const char* partnerRealm, int& status);
// The list of those accounts, in the map's order; null unless `status` is 1 on the way in.
TESSARA_EXPORT char* GenerateAccountListInJson(int& status, MEAccountMap& accounts);
// "accountList" of the accounts of that type, with "label", "value" and "recNum"; null when the library fails.
TESSARA_EXPORT char* GetAccountListByType(short accountType, int& status);
// "nameList" of the vendors, in list order, with "label", "value" and "recNum"; null when the list cannot be read.
// `status` is written only after an exception.
TESSARA_EXPORT char* GetMEVendorList(int& status);
// Has the host set up a new account starting from the name, or from no name when it is null or of 210 characters or
// more. True when an account was set up.
TESSARA_EXPORT bool CreateNewAccount(const char* name);

// "realmIdList" of the partners' realm ids, as plain values; `all` also takes those of ended relations and of relations
// without accounts. Null when the library fails.
TESSARA_EXPORT char* GetRealmIdList(int& status, bool all);
// The realm id that the library keeps, as its own text that the caller does not free; `status` is 0 when it is not the
// company file's realm id, or after an exception, which gives null.
TESSARA_EXPORT const char* GetMECacheRealmId(int& status);
// 1 when the library kept it, else 0.
TESSARA_EXPORT int SetMECacheRealmId(const char* realmId);
// The service's answer for the company file's realm (an MEServerStatus); 0 without a realm, whom it is not asked, and
// after an exception.
TESSARA_EXPORT int NeedDataSyncUp();
// A new identifier: 36 upper-case hexadecimal digits and hyphens, without braces. Null when none can be made.
TESSARA_EXPORT char* GenerateGUID();

// {"IsSybaseAdmin","IsUserMMA","IsUserPartOfRealm","IsGuestUser"} of the signed-in user, each "1" or "0": the file's
// owner; the realm's master administrator and a member of it, asked only when the file has a realm; a member who owns
// the file. Null when memory runs out.
TESSARA_EXPORT char* GetLoggedInProperties();
// The library's answers, false or 0 after an exception.
TESSARA_EXPORT bool HasMEPermission(int permissionType, int programFeature);
TESSARA_EXPORT int IsFeatureEnabled();
// These pass an exception to the caller. The personas come from the signed-in user's roles and rights: relations 0 to
// 3, transactions 0 to 8, 0 for none.
TESSARA_EXPORT bool IsPlugInUserPermission();
TESSARA_EXPORT bool IsSybaseAccountant();
TESSARA_EXPORT int SybaseRelationsPersonaForUser();
TESSARA_EXPORT int SybaseTransactionsPersonaForUser();

// Approvals
// The workflow service decides whether a bill (type 9) or a purchase order (type 17) must be approved, and the
// approvals engine records drafts, pending approvals and each step in its event trail. A call of the service succeeded
// when it answered true with status 1 or 4.

// On the host's save. `underApproval` becomes false when approval does not apply to this save: no active workflow, the
// rules let it pass, or an administrator approved a draft or rejected transaction by saving it. 1 when the rules could
// not be evaluated (the transaction is then kept as a draft), else 0.
TESSARA_EXPORT LONG WASEvaluateTriggerCall(TargType* target, ULONG txnId, TEditTypeType editKind, bool& underApproval,
                                           TViewType txnType);
// Re-sends a changed transaction that is pending approval. The service's status code, 0 when it was not called.
TESSARA_EXPORT int EditTxn(TargType* target, TViewType txnType, TEditTypeType editKind);

// An approver's decision, under the transaction's write lock. The service's status code; 0 when the transaction
// cannot be locked or the service was not called. An approved transaction is marked final and saved, unless it goes
// to the inter-company service. A null comment counts as none.
TESSARA_EXPORT int ApproveTxn(ULONG txnId, TViewType txnType, const char* comments);
TESSARA_EXPORT int RejectTxn(ULONG txnId, TViewType txnType, const char* comments);
// Withdraws a deleted transaction from its workflow. The answers are null or the caller's, freed with delete[]
// (DeleteString). Gives the status code.
TESSARA_EXPORT int DeleteApprovalTxn(ULONG txnId, TViewType txnType, char*& answer1, char*& answer2, LONG& statusCode);
// Records a rejection that the service made on its own. Always 1.
TESSARA_EXPORT int syncAutoRejectedData(ULONG txnId, TViewType txnType);
// The managed scheduler's answer; 0 when it failed.
TESSARA_EXPORT int StartApprovalsScheduler();
TESSARA_EXPORT int StopApprovalsScheduler();
TESSARA_EXPORT void ShowApprovalsTaskReminder(const char* text);
// Nothing is sent without a user action and an access point.
TESSARA_EXPORT void TrackApprovalsRelatedActivities(const char* userAction, const char* accessPoint,
                                                    const char* parameters);
// True when approvals do not apply; otherwise whether the remote configuration hides the approvals tab.
TESSARA_EXPORT bool IsApprovalApplicableFlag();
// These answer 1 and do nothing.
TESSARA_EXPORT int IsSyncManagerDisabled();
TESSARA_EXPORT int ShowPendingApprovalNotification();
TESSARA_EXPORT int UpdateAutoApprovedTaskStatusInDB();

// Workflows, as the engine's JSON texts, passed on unchanged. 1 done, 0 not.
TESSARA_EXPORT int SaveWorkflowMetadata(const char* metadata);
TESSARA_EXPORT int EditWorkflowMetadata(const char* metadata);
TESSARA_EXPORT int SetWorkflowsEnablement(const char* metadata);
TESSARA_EXPORT int DeleteWorkflowMetadata(const char* workflowId);
// 1 when the workflow has transactions waiting for approval, else 0.
TESSARA_EXPORT int DoesWorkflowHasPendingApprovals(const char* workflowId);
// The engine's JSON text of the transaction's trail of events, in a LocalAlloc block that the caller frees; null when
// the engine cannot give it.
TESSARA_EXPORT char* GetApprovalData(LONG txnId);
// {"UserList":[{"UserID","UserName","AuthID"},...]}: the users who may approve, in a LocalAlloc block that the caller
// frees. "UserList" is the empty text when there is nobody, as when the persona service cannot be reached.
TESSARA_EXPORT char* GetApproversList();
