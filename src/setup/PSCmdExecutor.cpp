// PowerShell commands run through the managed executor, and the two fixed probes built on it.

#include "platform/interop/PowerShell.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Log.h"
#include "src/foundation/Text.h"
#include "tessara/setup.h"

#include <new>
#include <string>
#include <vector>

namespace {

constexpr Util::LogKind kSuccessLine{2, 5};
constexpr int kLongestPath = 259;

// Logs the outcome of a run and passes it on unchanged, so that callers can return it directly.
bool Reported(bool ran, const char* failure)
{
    if (ran)
        Log(kSuccessLine, "Executed PS Command");
    else
        LogError(failure);
    return ran;
}

bool IsCommand(BSTR command)
{
    // The length is the BSTR's own count, so only a null or zero-length command is refused; one
    // made of spaces passes.
    return command && SysStringLen(command) > 0;
}

// PowerShell ends a single-quoted literal at the ASCII quote and at each of the typographic single quotes; doubling
// any of them keeps it inside the literal.
bool EndsSingleQuotedLiteral(wchar_t character)
{
    // The range holds four characters, U+2018 to U+201B.
    return character == L'\'' || (character >= L'\u2018' && character <= L'\u201B');
}

std::wstring SingleQuoted(std::wstring_view text)
{
    // O'Neil becomes 'O''Neil', and an empty text becomes just the pair of quotes.
    std::wstring quoted = L"'";
    for (const wchar_t character : text)
    {
        quoted.push_back(character);
        if (EndsSingleQuotedLiteral(character))
            quoted.push_back(character);
    }
    return quoted + L"'";
}

} // namespace

bool executePSCommand(BSTR command, BSTR* output, BSTR)
{
    // The first argument is the answer when the body throws, so an exception reaches the caller as
    // a plain false.
    return Guarded(false, Complaint("Exception occured while executing PS Cmd"), [&] {
        if (!IsCommand(command) || !output)
        {
            LogError("Failed to execute PS Command. Invalid Arguments Received");
            return false;
        }
        MorvPS_Interop::PSCmdExecutor executor;
        return Reported(executor.executeCommand(command, output), "Failed to execute PS Command");
    });
}

bool executePSCommandList(std::vector<std::wstring>& commands, BSTR* output, BSTR)
{
    return Guarded(false, Complaint("Exception occured while executing PS Cmd"), [&] {
        // Only an empty list is refused; the single commands in it are not checked here.
        if (commands.empty() || !output)
        {
            LogError("Failed to execute PS Command. Invalid Arguments Received");
            return false;
        }
        MorvPS_Interop::PSCmdExecutor executor;
        return Reported(executor.executeCommandList(commands, output), "Failed to execute PS List Command");
    });
}

bool executePSCommandNR(BSTR command, BSTR)
{
    return Guarded(false, Complaint("Exception occured while executing PS Cmd"), [&] {
        if (!IsCommand(command))
        {
            LogError("Failed to execute PS Command. Invalid Arguments Received");
            return false;
        }
        MorvPS_Interop::PSCmdExecutor executor;
        // No output is wanted, so the executor gets null. executePSCommand refuses a null output,
        // so this cannot simply go through it.
        return Reported(executor.executeCommand(command, nullptr), "Failed to execute PS Command");
    });
}

bool PS_GetOSVersionInfo(BSTR* output, BSTR extra)
{
    return Guarded(false, Complaint("Exception occured while executing PS Cmd PS_GetOSVersionInfo"), [&] {
        // Checked here as well as in executePSCommand, so that the log names this probe.
        if (!output)
        {
            LogError("Failed to execute PS Command PS_GetOSVersionInfo. Invalid Arguments Received");
            return false;
        }
        const Bstr command =
            ToSystemBstr("(Get-CimInstance win32_operatingsystem) | Select Version, Name, BuildNumber, OSType");
        return executePSCommand(command.Get(), output, extra);
    });
}

// The path stays wide all the way and is taken literally, so that no character of it becomes a wildcard or ends
// the quoted text.
bool PS_GetFileCertificateInfo(BSTR path, BSTR* output, BSTR extra)
{
    return Guarded(false, Complaint("Exception occured while executing PS Cmd PS_GetFileCertificateInfo"), [&] {
        const UINT length = path ? SysStringLen(path) : 0;
        // A path of 259 characters passes and one of 260 is refused; a null path counts as length
        // 0.
        if (!output || length == 0 || length > kLongestPath)
        {
            LogError("Failed to execute PS Command PS_GetFileCertificateInfo. Invalid Arguments Received");
            return false;
        }
        // The first Select-Object nests the three certificate fields under SignerCertificate; the
        // second expands them and adds Path and StatusMessage to the same object, so the result is
        // flat. For C:\O'Neil\a.exe the quoted path reads 'C:\O''Neil\a.exe'.
        const std::wstring command =
            L"Get-AuthenticodeSignature -LiteralPath " + SingleQuoted({path, length}) +
            L" | Select-Object -Property Path, StatusMessage, @{Name='SignerCertificate'; "
            L"Expression={$_.SignerCertificate | Select-Object -Property Subject, Issuer, SignatureAlgorithm}}"
            L" | Select-Object -Property * -ExcludeProperty SignerCertificate -ExpandProperty SignerCertificate";
        const Bstr commandText(SysAllocStringLen(command.data(), static_cast<UINT>(command.size())));
        // SysAllocStringLen returns null when memory runs out; the throw ends in the false of
        // Guarded instead of handing on a null command.
        if (!commandText)
            throw std::bad_alloc();
        return executePSCommand(commandText.Get(), output, extra);
    });
}
