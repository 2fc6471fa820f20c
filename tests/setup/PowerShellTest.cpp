#include "standin/control/PowerShell.h"
#include "src/foundation/Text.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

using PowerShellProbes = HostTest;

Bstr Wide(const std::wstring& text)
{
    return Bstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

std::wstring OnlyCommand()
{
    const auto& commands = The<PowerShell>().commands;
    return commands.size() == 1 ? commands.front() : L"<" + std::to_wstring(commands.size()) + L" commands>";
}

TEST_F(PowerShellProbes, TheCertificateProbeTakesThePathLiterallyAndWide)
{
    // A quote, a typographic quote that PowerShell also ends a literal at, a character outside the code page and
    // brackets that a wildcard path would read as a set.
    const Bstr path = Wide(L"C:\\Tools\\O'Brien\u2019s \u0142ódź [1].exe");
    BSTR output = nullptr;
    EXPECT_TRUE(PS_GetFileCertificateInfo(path.Get(), &output, nullptr));
    EXPECT_EQ(TakeBstr(output), "ok");
    EXPECT_EQ(OnlyCommand(),
              L"Get-AuthenticodeSignature -LiteralPath 'C:\\Tools\\O''Brien\u2019\u2019s \u0142ódź [1].exe' | "
              L"Select-Object -Property Path, StatusMessage, @{Name='SignerCertificate'; "
              L"Expression={$_.SignerCertificate | Select-Object -Property Subject, Issuer, SignatureAlgorithm}} | "
              L"Select-Object -Property * -ExcludeProperty SignerCertificate -ExpandProperty SignerCertificate");
    EXPECT_THAT(Logged(Util::LogKind{2, 5}), ElementsAre("Executed PS Command"));
}

TEST_F(PowerShellProbes, EveryTypographicSingleQuoteIsDoubled)
{
    const Bstr path = Wide(L"\u2018\u2019\u201A\u201B\u201C'");
    BSTR output = nullptr;
    EXPECT_TRUE(PS_GetFileCertificateInfo(path.Get(), &output, nullptr));
    TakeBstr(output);
    EXPECT_THAT(OnlyCommand(), HasSubstr(L"'\u2018\u2018\u2019\u2019\u201A\u201A\u201B\u201B\u201C'''"));
}

TEST_F(PowerShellProbes, BadArgumentsRunNothing)
{
    const Bstr longest = Wide(std::wstring(259, L'a'));
    const Bstr tooLong = Wide(std::wstring(260, L'a'));
    const Bstr empty = Wide(L"");
    const Bstr command = Wide(L"Get-Date");
    BSTR output = nullptr;
    std::vector<std::wstring> none;

    const char* probeMessage = "Failed to execute PS Command PS_GetFileCertificateInfo. Invalid Arguments Received";
    const char* commandMessage = "Failed to execute PS Command. Invalid Arguments Received";
    const struct
    {
        const char* name;
        std::function<bool()> call;
        const char* message;
    } cases[] = {
        {"a path too long", [&] { return PS_GetFileCertificateInfo(tooLong.Get(), &output, nullptr); }, probeMessage},
        {"an empty path", [&] { return PS_GetFileCertificateInfo(empty.Get(), &output, nullptr); }, probeMessage},
        {"a null path", [&] { return PS_GetFileCertificateInfo(nullptr, &output, nullptr); }, probeMessage},
        {"no output", [&] { return PS_GetFileCertificateInfo(longest.Get(), nullptr, nullptr); }, probeMessage},
        {"no output for the system", [&] { return PS_GetOSVersionInfo(nullptr, nullptr); },
         "Failed to execute PS Command PS_GetOSVersionInfo. Invalid Arguments Received"},
        {"an empty command", [&] { return executePSCommand(empty.Get(), &output, nullptr); }, commandMessage},
        {"a null command", [&] { return executePSCommandNR(nullptr, nullptr); }, commandMessage},
        {"no output for a command", [&] { return executePSCommand(command.Get(), nullptr, nullptr); }, commandMessage},
        {"an empty list", [&] { return executePSCommandList(none, &output, nullptr); }, commandMessage},
    };
    for (const auto& test : cases)
    {
        ClearLog();
        EXPECT_FALSE(test.call()) << test.name;
        EXPECT_THAT(LoggedErrors(), ElementsAre(test.message)) << test.name;
    }
    EXPECT_EQ(output, nullptr);
    EXPECT_THAT(The<PowerShell>().commands, IsEmpty());

    EXPECT_TRUE(PS_GetFileCertificateInfo(longest.Get(), &output, nullptr)) << "259 characters fit";
    TakeBstr(output);
}

TEST_F(PowerShellProbes, CommandsRunAsGivenAndReportHowTheyWent)
{
    const Bstr command = Wide(L"Get-Date");
    BSTR output = nullptr;
    EXPECT_TRUE(PS_GetOSVersionInfo(&output, nullptr));
    TakeBstr(output);
    EXPECT_EQ(OnlyCommand(), L"(Get-CimInstance win32_operatingsystem) | Select Version, Name, BuildNumber, OSType");

    std::vector<std::wstring> list{L"Set-Location C:\\", L"Get-ChildItem"};
    EXPECT_TRUE(executePSCommandList(list, &output, nullptr));
    TakeBstr(output);
    EXPECT_TRUE(executePSCommandNR(command.Get(), nullptr));
    EXPECT_EQ(The<PowerShell>().commands.size(), 4u);

    ClearLog();
    output = nullptr;
    Fail("PSCmdExecutor::executeCommand");
    Fail("PSCmdExecutor::executeCommandList");
    EXPECT_FALSE(executePSCommand(command.Get(), &output, nullptr));
    EXPECT_FALSE(executePSCommandList(list, &output, nullptr));
    EXPECT_EQ(output, nullptr);
    ClearFaults();
    Fail("PSCmdExecutor::executeCommand", Fault::Exception);
    EXPECT_FALSE(PS_GetOSVersionInfo(&output, nullptr));
    EXPECT_THAT(LoggedErrors(), ElementsAre("Failed to execute PS Command", "Failed to execute PS List Command",
                                            "Exception occured while executing PS Cmd"));
}

TEST_F(PowerShellProbes, TheInternetClientIsAskedAndItsFailuresAnswered)
{
    CallICOpenUrlBridge("https://example.test/a?b=1");
    EXPECT_THAT(LastCallTo("InetClntInterop::CallICOpenUrlInterop"), ElementsAre("https://example.test/a?b=1"));
    Script("InetClntInterop::SendAndReceiveBankListUpdateInterop", 7);
    EXPECT_EQ(SendAndReceiveBankListUpdateInteropBridge(nullptr), 7);
    EXPECT_THAT(LastCallTo("InetClntInterop::SendAndReceiveBankListUpdateInterop"), ElementsAre(""));
    EXPECT_TRUE(GetInternetConnectedStateBridge());

    ClearLog();
    for (const char* call :
         {"InetClntInterop::CallICOpenUrlInterop", "InetClntInterop::GetInternetConnectedStateInterop",
          "InetClntInterop::SendAndReceiveBankListUpdateInterop"})
        Fail(call, Fault::Exception);
    CallICOpenUrlBridge("https://example.test");
    EXPECT_FALSE(GetInternetConnectedStateBridge());
    EXPECT_EQ(SendAndReceiveBankListUpdateInteropBridge("list"), -37);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("Exception occurred in InetClntMgr::CallICOpenUrlBridge function",
                            "Exception occurred in InetClntMgr::GetInternetConnectedStateBridge function",
                            "Exception occurred in InetClntMgr::SendAndReceiveBankListUpdateInteropBridge function"));
}

FAULT_SWEEP(PowerShellProbes, {.name = "Certificate", .act = [] {
                                   const Bstr path = Wide(L"C:\\O'Brien\u2019s.exe");
                                   BSTR output = nullptr;
                                   PS_GetFileCertificateInfo(path.Get(), &output, nullptr);
                                   TakeBstr(output);
                               }});

} // namespace
