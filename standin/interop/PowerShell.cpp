#include "platform/interop/PowerShell.h"

#include "platform/windows/Bstr.h"
#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/PowerShell.h"

using namespace standin;

namespace {

bool Run(std::string_view call, const std::vector<std::wstring>& commands, BSTR* output)
{
    if (Fails(call, commands.empty() ? L"" : commands.front().c_str()))
        return false;
    PowerShell& shell = The<PowerShell>();
    shell.commands.insert(shell.commands.end(), commands.begin(), commands.end());
    if (output)
        *output = SysAllocString(shell.output.c_str());
    return true;
}

} // namespace

namespace MorvPS_Interop {

PSCmdExecutor::PSCmdExecutor()
{
    Record("PSCmdExecutor::PSCmdExecutor");
}

PSCmdExecutor::~PSCmdExecutor() = default;

bool PSCmdExecutor::executeCommand(const wchar_t* command, BSTR* output)
{
    return Run("PSCmdExecutor::executeCommand", {command ? command : L""}, output);
}

bool PSCmdExecutor::executeCommandList(const std::vector<std::wstring>& commands, BSTR* output)
{
    return Run("PSCmdExecutor::executeCommandList", commands, output);
}

} // namespace MorvPS_Interop
