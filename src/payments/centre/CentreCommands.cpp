#include "src/payments/centre/CentreCommands.h"

#include "src/foundation/Commands.h"

void OnCentreExecuteMorvCommand(wchar_t* command)
{
    RunCommandText(command, ExecuteCommand);
}
