#include "platform/host/CommandsUiLib/BatchCommands.h"

#include "standin/control/Calls.h"

void ExecMorvBatchCommand(LONG commandId)
{
    standin::Record("ExecMorvBatchCommand", commandId);
}
