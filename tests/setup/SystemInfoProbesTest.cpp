/*
 * Sets up a simulated machine, desktop, registry and disk through the standin controls and checks
 * the text that the system probes build from them. A test writes fields of The<Machine>() or
 * The<Desktop>(), registry values or files, calls a probe and compares its text, so the setting
 * must come before the call. GetSystemInfoDetails is the exception to reading afresh: it hands out
 * facts by number and keeps what it first read. The sweep at the end runs the numbered facts 1 to
 * 16 and two direct probes over one prepared machine.
 */
#include "src/setup/SystemInfoProbes.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"
#include "standin/control/Machine.h"
#include "standin/control/Modules.h"
#include "standin/control/Registry.h"
#include "standin/control/Windows.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

using SystemInfoProbes = HostTest;

// Windows compares registry key names without regard to case, so SYSTEM here and System in the
// next path lead into the same branch.
constexpr const char* kBios = "HARDWARE\\DESCRIPTION\\SYSTEM\\BIOS";
constexpr const char* kProcessor = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";

std::string Text(const Util::TString& text)
{
    return text.c_str();
}

// No separator is added between the two parts, so dataDirectory has to end with a backslash.
std::string EngineFile()
{
    return The<Installation>().dataDirectory + "components\\Messages\\FactsEngine.UID";
}

TEST_F(SystemInfoProbes, TheVersionCodesSpellTheSuiteMaskBitByBit)
{
    auto& version = The<Machine>().version;
    version.dwMajorVersion = 6;
    version.dwMinorVersion = 3;
    version.dwBuildNumber = 9600;
    version.wServicePackMajor = 1;
    version.wSuiteMask = 0x8101;
    version.wProductType = 3;
    // The suite mask is written as binary digits: 0x8101 has bits 15, 8 and 0 set, which gives
    // 1000000100000001. Before it stand major, minor, build, platform and the two service pack
    // numbers, and after it the product type.
    EXPECT_EQ(Text(GetOSVersCodes()), "6/3/9600/2/1/0/1000000100000001/3");

    // When the version cannot be read, both probes answer with an empty text instead of a partly
    // filled one.
    The<Machine>().versionReadable = false;
    EXPECT_EQ(Text(GetOSVersCodes()), "");
    EXPECT_EQ(Text(GetProductType()), "");
}

TEST_F(SystemInfoProbes, TheMachinesCountsAsText)
{
    Machine& machine = The<Machine>();
    machine.processors = 12;
    machine.physicalMemory = std::uint64_t{16} << 30;
    machine.virtualMemory = std::uint64_t{128} << 40;
    machine.browserVersion = 1100;
    machine.browserMinorVersion = 3;
    The<Desktop>().screen = {0, 0, 2560, 1440};
    The<Desktop>().bitsPerPixel = 24;

    EXPECT_EQ(Text(GetNumProcessors()), "12");
    // 16 GiB is 16777216 KiB, and dividing by 1000 with the rest dropped gives 16777. The virtual
    // total follows the same rule: 128 TiB is 137438953472 KiB, hence 137438953.
    EXPECT_EQ(Text(GetPhysicalMemory()), "16777") << "a thousand kibibytes to the unit";
    EXPECT_EQ(Text(GetVirtualMemory()), "137438953");
    EXPECT_EQ(Text(GetScreenXSize()), "2560");
    EXPECT_EQ(Text(GetScreenYSize()), "1440");
    EXPECT_EQ(Text(GetScreenColorDepth()), "24");
    EXPECT_EQ(Text(GetIEBrowserVersion()), "11.3");
    EXPECT_EQ(Text(IsUserWindowsAdmin()), "0");
    machine.administrator = true;
    EXPECT_EQ(Text(IsUserWindowsAdmin()), "1");
}

TEST_F(SystemInfoProbes, WithoutTheExtendedMemoryStatusTheOlderTotalsAreUsed)
{
    The<Machine>().physicalMemory = std::uint64_t{16} << 30;
    // Without GetProcAddress the probe cannot reach the extended memory call and falls back to the
    // older one. 4 GiB is 4194304 KiB, which comes out as 4194. GetProductType has no such
    // fallback and returns an empty text.
    Fail("GetProcAddress");
    EXPECT_EQ(Text(GetPhysicalMemory()), "4194") << "the older record stops at 4 GiB";
    EXPECT_EQ(Text(GetProductType()), "");
}

TEST_F(SystemInfoProbes, DisksCountInMebibytesAndOnlyFixedOnesAddUp)
{
    constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
    The<Machine>().drives = {{"C:\\", DRIVE_FIXED, 100 * kGiB},
                             {"D:\\", DRIVE_FIXED, 20 * kGiB + 5},
                             {"E:\\", DRIVE_REMOVABLE, 8 * kGiB},
                             {"F:\\", DRIVE_REMOTE, 1000 * kGiB},
                             {"G:\\", DRIVE_FIXED, std::nullopt}};
    // 100 GiB is 102400 MiB. The total adds only C: and D:, 120 GiB or 122880 MiB: the 5 odd bytes
    // are lost in the division, the removable and remote drives do not count, and G: is fixed but
    // has no size to add.
    EXPECT_EQ(Text(GetMorvBootDiskSize()), "102400");
    EXPECT_EQ(Text(GetMorvTotalDiskSize()), "122880");
    EXPECT_EQ(LoadCount("kernel32"), 0);

    // A drive without a size makes the boot probe return an empty text, while the total merely
    // leaves it out and reports 0.
    The<Machine>().drives = {{"c:\\", DRIVE_FIXED, std::nullopt}, {"e:\\", DRIVE_CDROM, kGiB}};
    EXPECT_EQ(Text(GetMorvBootDiskSize()), "") << "a boot disk that cannot be measured";
    EXPECT_EQ(Text(GetMorvTotalDiskSize()), "0");
}

TEST_F(SystemInfoProbes, TheProcessorSpeedIsZeroWithoutItsValue)
{
    EXPECT_EQ(Text(GetProcessorSpeed()), "0");
    // A key that exists without its ~MHz value must give the same 0 as a missing key.
    MakeRegistryKey(RegistryView::Both, kProcessor);
    EXPECT_EQ(Text(GetProcessorSpeed()), "0");
    SetRegistryNumber(RegistryView::Both, kProcessor, "~MHz", 2904);
    EXPECT_EQ(Text(GetProcessorSpeed()), "2904");
}

TEST_F(SystemInfoProbes, TheBiosTextsKeepTheirBlanksAndGrowWithTheirValues)
{
    EXPECT_EQ(Text(GetSystemManufacturer()), "") << "no BIOS key";
    SetRegistryText(RegistryView::Both, kBios, "SystemManufacturer", "Lindqvist");
    // The text is family, manufacturer and SKU joined by two blanks. The blanks stay when the
    // outer parts are missing, so callers see one on either side of the name; only a missing key
    // gives a wholly empty text.
    EXPECT_EQ(Text(GetSystemManufacturer()), " Lindqvist ");

    // A value of the wrong type and one of 260 characters both count as empty, which leaves the
    // result as it was.
    SetRegistryNumber(RegistryView::Both, kBios, "SystemFamily", 7);
    SetRegistryText(RegistryView::Both, kBios, "SystemSKU", std::string(260, 'S'));
    EXPECT_EQ(Text(GetSystemManufacturer()), " Lindqvist ") << "a number and a text too long for the buffer";

    // 259 characters is the longest value accepted, one fewer than the 260 refused above. Three of
    // them with two blanks make 779 characters, so the joined text must not be held to the limit
    // of a single value.
    const std::string longest(259, 'x');
    for (const char* name : {"SystemFamily", "SystemManufacturer", "SystemSKU"})
        SetRegistryText(RegistryView::Both, kBios, name, longest);
    EXPECT_EQ(Text(GetSystemManufacturer()), longest + ' ' + longest + ' ' + longest);
}

TEST_F(SystemInfoProbes, TheEngineIdentifierIsTheFilesFirstLineWhole)
{
    EXPECT_EQ(Text(GetEngineUID()), "") << "no file";
    PutFile(EngineFile(), "5f0c-77aa\r\nsecond line\r\n");
    EXPECT_EQ(Text(GetEngineUID()), "5f0c-77aa");
    // Only the first line counts: when it is blank, the identifier on the second line is not
    // searched for.
    PutFile(EngineFile(), "\r\n5f0c-77aa\r\n");
    EXPECT_EQ(Text(GetEngineUID()), "") << "an empty first line";
    // This line has no line end and is long, so the reader must neither require a line break nor
    // cut the text at a fixed length.
    const std::string longLine(1500, 'u');
    PutFile(EngineFile(), longLine);
    EXPECT_EQ(Text(GetEngineUID()), longLine);
}

TEST_F(SystemInfoProbes, EditionsAreNamedByTheirNumber)
{
    const std::pair<DWORD, const char*> cases[] = {
        {48, "Windows 10 Pro"}, {55, "Server For SB Solutions EM"},
        {68, "Not supported"},  {162, "Windows 10 Pro for Workstations N"},
        {57, "UnknownType"},    {65, "UnknownType"},
        {200, "UnknownType"},   {0, ""},
    };
    // Numbers without a name of their own, such as 57, 65 and 200, give UnknownType, whereas 0
    // gives an empty text.
    for (const auto& [number, name] : cases)
    {
        The<Machine>().productType = number;
        EXPECT_EQ(Text(GetProductType()), name) << number;
    }
}

TEST_F(SystemInfoProbes, FactsByNumberAreReadOncePerProcess)
{
    for (const int number : {0, 17, -1})
    {
        // The pointer starts as a value that is not null, so the check proves that a number
        // outside 1 to 16 makes the call write null.
        BSTR fact = reinterpret_cast<BSTR>(0x1);
        GetSystemInfoDetails(&fact, number);
        EXPECT_EQ(fact, nullptr) << number;
    }

    BSTR fact = nullptr;
    GetSystemInfoDetails(&fact, 8);
    const std::string width = TakeBstr(fact);
    The<Desktop>().screen = {0, 0, 640, 480};
    GetSystemInfoDetails(&fact, 8);
    // The two reads are compared with each other and not with a fixed width, so the check holds
    // whatever was read first. The screen changed in between, which shows that the second answer
    // was the kept one.
    EXPECT_EQ(TakeBstr(fact), width);
    EXPECT_EQ(Text(GetScreenXSize()), "640") << "the export itself reads afresh";

    GetSystemInfoDetails(&fact, 14);
    EXPECT_EQ(TakeBstr(fact), Text(SystemProbes::GetMorvVersion()));
    EXPECT_THAT(Text(SystemProbes::GetMorvVersion()), Not(IsEmpty()));
}

FAULT_SWEEP(SystemInfoProbes, {.name = "Probes",
                               .arrange =
                                   [] {
                                       SetRegistryNumber(RegistryView::Both, kProcessor, "~MHz", 2904);
                                       SetRegistryText(RegistryView::Both, kBios, "SystemSKU", "LQ-1");
                                       PutFile(EngineFile(), "5f0c\r\n");
                                   },
                               .act =
                                   [] {
                                       for (int number = 1; number <= 16; ++number)
                                       {
                                           // Starting from null each time keeps a string already
                                           // taken in an earlier turn from being passed to
                                           // TakeBstr again.
                                           BSTR fact = nullptr;
                                           GetSystemInfoDetails(&fact, number);
                                           TakeBstr(fact);
                                       }
                                       GetMorvTotalDiskSize();
                                       GetProductType();
                                   }});

} // namespace
