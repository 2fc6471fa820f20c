#pragma once

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"

#include <memory>

class MorvCommandMap;

// What a command name stands for. A library adds a command by deriving from this and overriding Execute.
class MorvCommand
{
public:
    MorvCommand(const Util::TString& name, const Util::TString& visibleName, const Util::TString& tooltip);
    virtual ~MorvCommand();

    virtual Util::TString VisibleName() const { return m_visibleName; }
    virtual void SetVisibleName(const Util::TString& text) { m_visibleName = text; }
    virtual Util::TString Tooltip() const { return m_tooltip; }
    virtual void SetTooltip(const Util::TString& text) { m_tooltip = text; }
    virtual Util::TString HelpDescription() const { return m_helpDescription; }
    virtual void SetHelpDescription(const Util::TString& text) { m_helpDescription = text; }
    virtual HANDLE SmallBitmap() const { return nullptr; }
    virtual HANDLE LargeBitmap() const { return nullptr; }
    // A result below 0 is a failure.
    virtual LONG Execute(const CArguments& arguments, MorvCommandMap& commands) = 0;
    virtual LONG ExecuteRestAPI(const CArguments&, MorvCommandMap&) { return E_NOTIMPL; }
    virtual bool IsConstricted() const { return false; }
    virtual bool IsExecutableFromModalState() const { return false; }
    virtual bool RequiresInternetConnection() const { return false; }
    virtual bool DoesThisCommandSupercede(const MorvCommand&) const { return false; }

    const Util::TString& Name() const { return m_name; }

private:
    Util::TString m_name;
    Util::TString m_visibleName;
    Util::TString m_tooltip;
    Util::TString m_helpDescription;
};

// The host's table of commands. Names ignore case.
class MorvCommandMap
{
public:
    // The command belongs to the map from now on. False when the name is taken.
    bool Add(std::unique_ptr<MorvCommand> command);
    bool Exists(const Util::TString& name) const;
    // Whether the command may run from the state that the application is in now.
    bool IsExecutableFromModalState(const CCommandAndArgs& command) const;
};

extern MorvCommandMap MorvCommands;
