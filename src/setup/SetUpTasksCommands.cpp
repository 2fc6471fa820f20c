/*
 * Passes the command text unchanged to RunCommandText, with no executor named.
 */
#include "src/setup/SetUpTasksCommands.h"

#include "src/foundation/Commands.h"

void OnExecuteMorvCommand(wchar_t* command)
{
    RunCommandText(command);
}
