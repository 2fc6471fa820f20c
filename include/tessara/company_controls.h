#pragma once

// Multi-entity work, approvals and permissions. Narrow text is in the system code page.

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
