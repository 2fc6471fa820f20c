#include "platform/host/CommandsUiLib/MenuCommand.h"

#include "standin/control/Calls.h"

void DoMenuCommand(MenuMsgTag* message)
{
    standin::Record("DoMenuCommand", message->window, message->menuId, message->flag, message->value);
}
