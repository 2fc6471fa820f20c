#include "platform/host/CommandsUiLib/PersistentHeader.h"

#include "standin/control/Calls.h"
#include "standin/control/Counters.h"

CMorvPersistentHeader* CMorvPersistentHeader::GetInstance()
{
    return &standin::The<CMorvPersistentHeader>();
}

void CMorvPersistentHeader::UpdateCount(int count)
{
    standin::Record("CMorvPersistentHeader::UpdateCount", count);
    standin::The<standin::Counters>().reminders = count;
}
