#pragma once

// The managed layer's PowerShell: it runs commands and hands their output back as text.

#include "platform/windows/Types.h"

#include <string>
#include <vector>

namespace MorvPS_Interop {

class PSCmdExecutor
{
public:
    PSCmdExecutor();
    ~PSCmdExecutor();
    PSCmdExecutor(const PSCmdExecutor&) = delete;
    PSCmdExecutor& operator=(const PSCmdExecutor&) = delete;

    // True when the command ran. With an output pointer, the output is put there as a BSTR for the caller to free;
    // with null, it is dropped.
    bool executeCommand(const wchar_t* command, BSTR* output);
    // The commands run in one pipeline session, one after another.
    bool executeCommandList(const std::vector<std::wstring>& commands, BSTR* output);
};

} // namespace MorvPS_Interop
