/*
 * Keeps locks in memory by resource name, with those held here counted apart from those of other
 * users. AcquireLock is refused while another user has the resource; otherwise it nests, and each
 * success needs its own ReleaseLock. ListLock, InternalLock and NamedLock build the names, so a
 * lock has to be taken and released under the same one.
 */
#include "standin/control/Host.h"
#include "standin/control/Ledger.h"
#include "standin/control/Locks.h"

namespace standin {

namespace {

struct Locks
{
    std::map<std::string, int> ours;
    std::map<std::string, std::int32_t> theirs; // to an index in `holders`
    // Names are appended and not removed on unlocking, so an index already given out in an answer
    // still finds its holder.
    std::vector<std::string> holders;
};

} // namespace

bool AcquireLock(const std::string& resource, LockReturnInfoType* answer)
{
    auto& locks = The<Locks>();
    if (const auto other = locks.theirs.find(resource); other != locks.theirs.end())
    {
        if (answer)
            *answer = {.status = LockReturnInfoType::kHeldByOtherUser, .holder = other->second};
        return false;
    }
    ++locks.ours[resource];
    AccountOf("lock").Lend();
    if (answer)
        *answer = {.status = LockReturnInfoType::kGranted};
    return true;
}

void ReleaseLock(const std::string& resource)
{
    auto& ours = The<Locks>().ours;
    const auto held = ours.find(resource);
    if (held == ours.end())
        return Complain("released the lock on " + resource + " without holding it");
    // The entry goes with the last release, so that HeldLocks lists no resource with a count of
    // zero.
    if (--held->second == 0)
        ours.erase(held);
    AccountOf("lock").TakeBack();
}

int LockCount(const std::string& resource)
{
    const auto& ours = The<Locks>().ours;
    return ours.contains(resource) ? ours.at(resource) : 0;
}

std::vector<std::string> HeldLocks()
{
    std::vector<std::string> resources;
    for (const auto& held : The<Locks>().ours)
        resources.push_back(held.first);
    return resources;
}

std::string ListLock(EdListTypeType list)
{
    return "list " + std::to_string(static_cast<int>(list));
}

std::string InternalLock(EdListTypeType list, int recNum)
{
    return "internal lock of element " + std::to_string(recNum) + " of list " + std::to_string(static_cast<int>(list));
}

std::string NamedLock(const std::string& key)
{
    return "named lock " + key;
}

// A lock already held here stays held and can still be released; only further calls of AcquireLock
// are refused.
void LockAsOtherUser(const std::string& resource, const std::string& user)
{
    auto& locks = The<Locks>();
    locks.theirs[resource] = static_cast<std::int32_t>(locks.holders.size());
    locks.holders.push_back(user);
}

void UnlockAsOtherUser(const std::string& resource)
{
    The<Locks>().theirs.erase(resource);
}

bool IsLockedByOtherUser(const std::string& resource)
{
    return The<Locks>().theirs.contains(resource);
}

} // namespace standin

void WhoHasTheLock(const LockReturnInfoType& answer, Util::TString& holder)
{
    const auto& holders = standin::The<standin::Locks>().holders;
    // A negative index becomes a huge one here, so the range test below also turns it into an
    // empty name.
    const auto index = static_cast<std::size_t>(answer.holder);
    holder = index < holders.size() ? holders[index].c_str() : "";
}
