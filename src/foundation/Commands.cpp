#include "src/foundation/Commands.h"

#include "src/foundation/Guard.h"

LONG RunCommandText(const char* text, CommandRunner run)
{
    return run(CCommandAndArgs(text));
}

LONG RunCommandText(const wchar_t* text, CommandRunner run)
{
    return run(CCommandAndArgs(Util::TString(text)));
}

void RunCommandTextOrLog(const wchar_t* text, const LogFormat& failure, CommandRunner run)
{
    const Util::TString command(text);
    if (Guarded(E_FAIL, Silently, [&] { return RunCommandText(command.c_str(), run); }) != S_OK)
        LogError(failure, command);
}
