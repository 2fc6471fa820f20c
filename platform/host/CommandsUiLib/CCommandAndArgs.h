#pragma once

#include "platform/host/CommandsUiLib/CArguments.h"

// A host command with its arguments. As a text it is the name, then "?" and percent-encoded key=value pieces joined by
// "&": "morvw:morvbrowser?url=a%3Fb&modal=no".
class CCommandAndArgs
{
public:
    CCommandAndArgs() = default;
    explicit CCommandAndArgs(const Util::TString& wholeText);
    CCommandAndArgs(const Util::TString& command, const CArguments& arguments);
    CCommandAndArgs(const Util::TString& command, const Util::TString& argumentText);

    void Set(const Util::TString& wholeText);
    // For a text whose pieces are not encoded.
    void SetNonEncoded(const Util::TString& wholeText);

    const Util::TString& Command() const { return m_command; }
    CArguments& Args() { return m_arguments; }
    const CArguments& Args() const { return m_arguments; }
    operator Util::TString() const;

private:
    Util::TString m_command;
    CArguments m_arguments;
};

// A result below 0 means that the command failed. A command may call back into the bridge.
LONG ExecuteCommand(const CCommandAndArgs& command);
LONG ExecuteCommandInCurrentContext(const CCommandAndArgs& command);

// These leave the command to the message loop. A result below 0 means that it was not queued.
LONG ExecuteCommandDelayed(const CCommandAndArgs& command);
LONG ExecuteCommandInCurrentContextDelayed(const CCommandAndArgs& command);
