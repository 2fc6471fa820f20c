#pragma once

// Multi-entity work, approvals and permissions. Narrow text is in the system code page.

#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "platform/host/TransactionsLib/CTransaction.h"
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
