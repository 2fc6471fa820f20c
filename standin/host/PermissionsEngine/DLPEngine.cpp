#include "platform/host/PermissionsEngine/DLPEngine.h"

#include "standin/control/Calls.h"
#include "standin/control/DataPermissions.h"

using standin::DataPermissions;
using standin::The;

bool DLPEngine::IsDLPApplicable(LONG* reason)
{
    if (reason)
        *reason = 0;
    return standin::Ask("DLPEngine::IsDLPApplicable").Or(The<DataPermissions>().applicable);
}

bool DLPEngine::ISDLPApplicableForType(int listType, int recordType, LONG* reason)
{
    if (reason)
        *reason = 0;
    return standin::Ask("DLPEngine::ISDLPApplicableForType", listType, recordType)
        .Or(The<DataPermissions>().applicable);
}

DLPEngine* DLPEngine::getInstance()
{
    // Never destroyed, as the host's: the bridge holds the destructor.
    static DLPEngine* const engine = new DLPEngine();
    return The<DataPermissions>().engine && !standin::Fails("DLPEngine::getInstance") ? engine : nullptr;
}

bool DLPEngine::IsAccessAllowed(int listType, int recNum, LONG action) const
{
    const bool seen = action == 1 && !The<DataPermissions>().hidden.contains({listType, recNum});
    const bool allowed = !standin::Fails("DLPEngine::IsAccessAllowed", listType, recNum, action) && seen;
    // The stand-in answers afresh each time, since a test may change the rules; the cache keeps the last answer.
    if (!m_cache)
        m_cache = new Cache();
    (*m_cache)[static_cast<std::uint64_t>(static_cast<std::uint32_t>(listType)) << 32 |
               static_cast<std::uint32_t>(recNum)] = allowed;
    return allowed;
}
