#include "standin/control/Commands.h"

#include "platform/host/AppServicesLib/AppMsg.h"
#include "standin/control/Calls.h"
#include "standin/control/NoCase.h"

using namespace standin;
using Util::TString;

namespace {

// The added commands by name, so that a look-up walks no list. A name's entry is the command that is found for it.
struct CommandIndex
{
    NoCaseMap<MorvCommand*> byName;
};

MorvCommand* FindCommand(const TString& name)
{
    MorvCommand* const* found = FindNoCase(The<CommandIndex>().byName, name.c_str());
    return found ? *found : nullptr;
}

void Index(MorvCommand& command)
{
    The<CommandIndex>().byName[command.Name().c_str()] = &command;
}

LONG Dispatch(Run way, const CCommandAndArgs& command)
{
    RanCommand ran{.way = way, .name = command.Command().c_str(), .text = TString(command).c_str()};
    for (const auto& [key, value] : command.Args().Entries())
        ran.arguments.emplace_back(key.c_str(), value.c_str());
    The<Commands>().ran.push_back(std::move(ran));

    if (MorvCommand* added = FindCommand(command.Command()))
        return added->Execute(command.Args(), MorvCommands);
    const char* name = command.Command().c_str();
    return Util::FindString(name, "morvw:", 0, Util::CaseInsensitive) == name ? S_OK : E_INVALIDARG;
}

class DelayedCommand final : public AppMsg
{
public:
    DelayedCommand(Run way, const CCommandAndArgs& command) : m_way(way), m_command(command) {}

    void ProcessMsg() override { Dispatch(m_way, m_command); }

private:
    Run m_way;
    CCommandAndArgs m_command;
};

LONG Queue(Run way, const CCommandAndArgs& command)
{
    new DelayedCommand(way, command);
    return S_OK;
}

LONG Execute(std::string_view call, LONG (*start)(Run, const CCommandAndArgs&), Run way, const CCommandAndArgs& command)
{
    const Reply reply = Ask(call, TString(command));
    return reply.Failed() ? E_FAIL : reply.Or(start(way, command));
}

class HandledCommand final : public MorvCommand
{
public:
    HandledCommand(const std::string& name, std::function<LONG(const CArguments&)> handler, bool runsWhileModal)
        : MorvCommand(name, name, ""), m_handler(std::move(handler)), m_runsWhileModal(runsWhileModal)
    {
    }

    LONG Execute(const CArguments& arguments, MorvCommandMap&) override { return m_handler(arguments); }
    bool IsExecutableFromModalState() const override { return m_runsWhileModal; }

private:
    std::function<LONG(const CArguments&)> m_handler;
    bool m_runsWhileModal;
};

} // namespace

LONG ExecuteCommand(const CCommandAndArgs& command)
{
    return Execute("ExecuteCommand", Dispatch, Run::Now, command);
}

LONG ExecuteCommandInCurrentContext(const CCommandAndArgs& command)
{
    return Execute("ExecuteCommandInCurrentContext", Dispatch, Run::InCurrentContext, command);
}

LONG ExecuteCommandDelayed(const CCommandAndArgs& command)
{
    return Execute("ExecuteCommandDelayed", Queue, Run::Delayed, command);
}

LONG ExecuteCommandInCurrentContextDelayed(const CCommandAndArgs& command)
{
    return Execute("ExecuteCommandInCurrentContextDelayed", Queue, Run::InCurrentContextDelayed, command);
}

MorvCommand::MorvCommand(const TString& name, const TString& visibleName, const TString& tooltip)
    : m_name(name), m_visibleName(visibleName), m_tooltip(tooltip)
{
}

MorvCommand::~MorvCommand() = default;

MorvCommandMap MorvCommands;

bool MorvCommandMap::Add(std::unique_ptr<MorvCommand> command)
{
    if (Fails("MorvCommandMap::Add", command->Name()) || Exists(command->Name()))
        return false;
    Index(*command);
    The<Commands>().added.push_back(std::move(command));
    return true;
}

bool MorvCommandMap::Exists(const TString& name) const
{
    return FindCommand(name) != nullptr;
}

bool MorvCommandMap::IsExecutableFromModalState(const CCommandAndArgs& command) const
{
    const MorvCommand* added = FindCommand(command.Command());
    const bool allowed = !The<Commands>().modal || (added && added->IsExecutableFromModalState());
    return Ask("MorvCommandMap::IsExecutableFromModalState", command.Command()).Or(allowed);
}

namespace standin {

std::string RanCommand::Argument(std::string_view key) const
{
    for (const auto& argument : arguments)
        if (argument.first == key)
            return argument.second;
    return "<absent>";
}

const std::vector<RanCommand>& CommandsRun()
{
    return The<Commands>().ran;
}

std::vector<std::string> CommandTextsRun()
{
    std::vector<std::string> texts;
    for (const RanCommand& command : CommandsRun())
        texts.push_back(command.text);
    return texts;
}

void OnCommand(const std::string& name, std::function<LONG(const CArguments&)> handler, bool runsWhileModal)
{
    auto& added = The<Commands>().added;
    // The first of a name is the one that is found, so a later handler takes over.
    Index(**added.insert(added.begin(), std::make_unique<HandledCommand>(name, std::move(handler), runsWhileModal)));
}

} // namespace standin
