#pragma once

#include "platform/host/AppServicesLib/AppMsg.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "src/foundation/Log.h"

#include <concepts>
#include <utility>

// One of the host's ways of running a command.
using CommandRunner = LONG (*)(const CCommandAndArgs&);

// Runs a whole command text as a window hands it over, and gives the host's result. A null text is an empty one, which
// goes to the host too.
LONG RunCommandText(const char* text, CommandRunner run = ExecuteCommand);
LONG RunCommandText(const wchar_t* text, CommandRunner run = ExecuteCommand);

// The same for the click on a transaction. An exception, or any result but 0, is logged as an error in the given
// format, whose "%s" is the command text.
void RunCommandTextOrLog(const wchar_t* text, const LogFormat& failure, CommandRunner run = ExecuteCommand);

// Leaves a message to the host's loop, which owns it from the moment it is made.
template <std::derived_from<AppMsg> Message, class... Arguments>
void PostAppMsg(Arguments&&... arguments)
{
    new Message(std::forward<Arguments>(arguments)...);
}
