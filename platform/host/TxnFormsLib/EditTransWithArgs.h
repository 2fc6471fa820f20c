#pragma once

// Opening a new transaction's form with arguments that its form reads.

#include "platform/host/CommandsUiLib/CArguments.h"
#include "platform/host/CommandsUiLib/MorvCommand.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"

// The form's window, or null when it did not open. `result` is the host's own.
HWND EditTransWithArgs(TViewType type, int form, const CArguments& arguments, MorvCommandMap& commands, int& result);
