// Facts about the machine and the installation: the probes by export and by number, the installed versions as JSON,
// and the signature probe's command for a file whose name holds both kinds of single quote.

#include "platform/windows/Bstr.h"
#include "runner/Scenario.h"
#include "standin/control/Machine.h"
#include "standin/control/PowerShell.h"
#include "standin/control/Registry.h"
#include "tessara/setup.h"

using namespace runner;
using namespace standin;

namespace {

// Reads one fact as text. A null result is shown as "<null>", which keeps a number without a fact
// apart from a fact with empty text. The text is copied before the BSTR is freed, and
// SysFreeString accepts null, so both cases take the same way out.
std::string ByNumber(int number)
{
    BSTR fact = nullptr;
    BRIDGE(GetSystemInfoDetails)(&fact, number);
    std::string text = fact ? Narrowed(fact) : "<null>";
    SysFreeString(fact);
    return text;
}

void SetUpTheMachine()
{
    Machine& machine = The<Machine>();
    machine.processors = 16;
    machine.productType = 48;
    // Sizes are in bytes, widened to 64 bits before the shift because 1 << 40 does not fit a
    // 32-bit int. The two fixed disks hold 262144 + 1048576 = 1310720 MiB, the total that
    // ShowTheFacts expects; the CD drive would add 4096 and has to stay out.
    machine.drives = {{"C:\\", DRIVE_FIXED, std::uint64_t{256} << 30},
                      {"D:\\", DRIVE_FIXED, std::uint64_t{1} << 40},
                      {"E:\\", DRIVE_CDROM, std::uint64_t{4} << 30}};
    SetRegistryNumber(RegistryView::Both, "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0", "~MHz", 3200);
    SetRegistryText(RegistryView::Both, "HARDWARE\\DESCRIPTION\\SYSTEM\\BIOS", "SystemManufacturer", "Lindqvist AB");
    SetRegistryText(RegistryView::Both, "HARDWARE\\DESCRIPTION\\SYSTEM\\BIOS", "SystemFamily", "Workstation");
    // One version is written to the 64-bit view and the other to the 32-bit view only, so a probe
    // that reads a single view finds just one of them.
    SetRegistryText(RegistryView::Bits64, "SOFTWARE\\Pellion\\Morvane\\34.0", "MorvVersion", "34.0.4018");
    SetRegistryText(RegistryView::Bits32, "SOFTWARE\\Pellion\\Morvane\\33.0", "MorvVersion", "33.0.4012");
}

void ShowTheFacts()
{
    // The order matters: the checks below find the disks in row 3 and the BIOS in row 4.
    const std::pair<const char*, Util::TString (*)()> byExport[] = {
        {"processors", EXPORTED(Library(), GetNumProcessors)},
        {"processor speed", EXPORTED(Library(), GetProcessorSpeed)},
        {"physical memory", EXPORTED(Library(), GetPhysicalMemory)},
        {"all fixed disks", EXPORTED(Library(), GetMorvTotalDiskSize)},
        {"BIOS", EXPORTED(Library(), GetSystemManufacturer)},
        {"edition", EXPORTED(Library(), GetProductType)},
    };
    std::vector<Texts> rows;
    for (const auto& [name, probe] : byExport)
        rows.push_back({name, probe().c_str()});
    PrintTable({"fact", "by export"}, rows);
    Require(rows[3][1] == "1310720", "the two fixed disks in MiB");
    // Family comes before manufacturer, and a blank follows each of them, the last one included.
    Require(rows[4][1] == "Workstation Lindqvist AB ", "the BIOS texts with their blanks");

    rows.clear();
    for (int number = 1; number <= 16; ++number)
        rows.push_back({std::to_string(number), ByNumber(number)});
    PrintTable({"number", "fact"}, rows);
    Require(ByNumber(17) == "<null>", "no fact 17");
    Require(ByNumber(2) == "16", "the processors by number");

    // The loop above has already asked for fact 2 while there were 16 processors. Changing the
    // machine only now shows the difference: the fact by number keeps its first value, and the
    // export counts again.
    The<Machine>().processors = 4;
    Require(ByNumber(2) == "16" && BRIDGE(GetNumProcessors)() == "4", "a fact by number read once");
    Say("With four processors now, the fact by number still says " + ByNumber(2) + " and the export " +
        BRIDGE(GetNumProcessors)().c_str() + ".");
}

void ShowTheVersions()
{
    wchar_t* document = nullptr;
    const bool status = BRIDGE(GetInstalledMorvVersionsAsJson)(document, false);
    Require(status && document, "the installed versions");
    const std::string json = Narrowed(document);
    SysFreeString(document);
    // Leaves off the closing line break that the comparison below includes. On an empty text,
    // size() - 1 wraps to the largest size_t and substr returns the empty text. Printing comes
    // before the check, so a document that differs is still shown.
    Say("Installed versions: " + json.substr(0, json.size() - 1));
    // 34.0.4018 and 33.0.4012 are both expected with the minor version "0.4", so the digits after
    // that 4 do not appear in the document.
    Require(json == "{\"MorvVersionInfoList\":[{\"MajorVersion\":\"34\",\"MinorVersion\":\"0.4\"},"
                    "{\"MajorVersion\":\"33\",\"MinorVersion\":\"0.4\"}]}\n",
            "both views in one document");
}

// Checks how a path is quoted for PowerShell, which takes the typographic quote U+2019 for a
// single quote too; either one left single would end the string early. The brackets are why a
// literal path matters: as a plain path, [x64] would be a wildcard for one character.
void ShowTheSignatureCommand()
{
    const std::wstring name = L"C:\\Tools\\O'Brien\u2019s setup [x64].exe";
    const BSTR path = SysAllocStringLen(name.data(), static_cast<UINT>(name.size()));
    BSTR output = nullptr;
    const bool ran = BRIDGE(PS_GetFileCertificateInfo)(path, &output, nullptr);
    SysFreeString(path);
    SysFreeString(output);
    // Expects exactly one recorded command, so nothing earlier in the scenario may run PowerShell.
    Require(ran && The<PowerShell>().commands.size() == 1, "the signature probe run");
    const std::wstring& command = The<PowerShell>().commands.back();
    Require(command.find(L"-LiteralPath 'C:\\Tools\\O''Brien\u2019\u2019s setup [x64].exe'") != std::wstring::npos,
            "both quotes doubled inside a literal path");
    Say("The signature probe runs: " + Narrowed(command.c_str()));
}

void PlayProbes()
{
    SetUpTheMachine();
    ShowTheFacts();
    ShowTheVersions();
    ShowTheSignatureCommand();
}

const Scenario kProbes("probes", PlayProbes);

} // namespace
