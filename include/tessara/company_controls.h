#pragma once

// Multi-entity work, approvals and permissions. Narrow text is in the system code page.

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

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
