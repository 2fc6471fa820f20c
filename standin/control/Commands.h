#pragma once

// Host commands. Any name that begins with "morvw:" succeeds unless a handler says otherwise; any other name fails.
// Each way of running is also a journalled call, with the whole text as its argument, so it can be scripted or failed.

#include "platform/host/CommandsUiLib/MorvCommand.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace standin {

enum class Run
{
    Now,
    InCurrentContext,
    Delayed,
    InCurrentContextDelayed,
};

struct RanCommand
{
    Run way;
    std::string name;
    std::vector<std::pair<std::string, std::string>> arguments; // decoded, in order
    std::string text;                                           // encoded

    // "<absent>" when the command has no such argument.
    std::string Argument(std::string_view key) const;
};

struct Commands
{
    std::vector<RanCommand> ran; // a delayed command is here once the message loop has run it
    std::vector<std::unique_ptr<MorvCommand>> added;
    bool modal = false; // while it is set, only the commands that allow it are executable from the modal state
};

const std::vector<RanCommand>& CommandsRun();
std::vector<std::string> CommandTextsRun();

// Adds a command to the host's map. The handler gives its result, and may re-enter the bridge.
void OnCommand(const std::string& name, std::function<LONG(const CArguments&)> handler, bool runsWhileModal = false);

} // namespace standin
