#pragma once

// The company's multi-user locks. A resource is any text that names one thing, such as "transaction 12".
// Our locks are counted, each grant needing its own release, and stand in the ledger's account "lock".

#include "platform/host/EditListLib/EdList.h"
#include "platform/host/ToolsLib/Locking.h"

#include <string>
#include <vector>

namespace standin {

// Fills the answer, when given, so that WhoHasTheLock can name the holder after a refusal.
bool AcquireLock(const std::string& resource, LockReturnInfoType* answer = nullptr);
// Releasing a lock that we do not hold is a complaint.
void ReleaseLock(const std::string& resource);
int LockCount(const std::string& resource);
std::vector<std::string> HeldLocks();

// The resources of the company-wide write lock, of a whole list, and of the host's internal lock on a list record.
inline constexpr const char* kGlobalWriteLock = "global transaction write lock";
std::string ListLock(EdListTypeType list);
std::string InternalLock(EdListTypeType list, int recNum);

// The resource of the host's lock named by a text (platform/host/ToolsLib/StringLock.h).
std::string NamedLock(const std::string& key);

void LockAsOtherUser(const std::string& resource, const std::string& user);
void UnlockAsOtherUser(const std::string& resource);
bool IsLockedByOtherUser(const std::string& resource);

} // namespace standin
