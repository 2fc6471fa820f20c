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
    static DLPEngine engine;
    return The<DataPermissions>().engine && !standin::Fails("DLPEngine::getInstance") ? &engine : nullptr;
}

bool DLPEngine::IsAccessAllowed(int listType, int recNum, LONG action) const
{
    const bool seen = action == 1 && !The<DataPermissions>().hidden.contains({listType, recNum});
    return !standin::Fails("DLPEngine::IsAccessAllowed", listType, recNum, action) && seen;
}
