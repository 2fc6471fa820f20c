#pragma once

#include "platform/windows/Types.h"

// Runs one of the host's commands by its number, as its menus do.
void ExecMorvBatchCommand(LONG commandId);
