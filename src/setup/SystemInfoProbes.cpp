// Facts about the machine, its operating system and the installation, one short text each. The probes read and change
// nothing of the company; a probe that cannot find its fact gives its fallback and says nothing.

#include "src/setup/SystemInfoProbes.h"
#include "platform/host/BrowserLib/IEVersion.h"
#include "platform/host/UtilitiesLib/ReDirectFile.h"
#include "platform/windows/Files.h"
#include "platform/windows/Gdi.h"
#include "platform/windows/Modules.h"
#include "platform/windows/Registry.h"
#include "platform/windows/SystemInfo.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "tessara/centres/Facts.h"
#include "tessara/setup.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace {

using KeyOwner = Owner<HKEY, RegCloseKey>;
using LibraryOwner = Owner<HMODULE, FreeLibrary>;
using ContextOwner = Owner<HDC, DeleteDC>;
using SidOwner = Owner<PSID, FreeSid>;
using FileOwner = Owner<FileHandle, CloseHandle, INVALID_HANDLE_VALUE>;

// A probe gives whatever it had built when something throws inside it.
template <class Body>
Util::TString Probe(Body&& body)
{
    Util::TString text;
    Guarded(Silently, [&] { body(text); });
    return text;
}

KeyOwner OpenMachineKey(const char* path, REGSAM access)
{
    HKEY key = nullptr;
    return KeyOwner(RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

std::optional<OSVERSIONINFOEXA> ReadVersion()
{
    OSVERSIONINFOEXA version{};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) ? std::optional(version) : std::nullopt;
}

template <class Function>
Function FindSystemFunction(HMODULE library, const char* name)
{
    return library ? reinterpret_cast<Function>(GetProcAddress(library, name)) : nullptr;
}

std::optional<std::uint64_t> DriveMegabytes(const char* root)
{
    const LibraryOwner library(LoadLibraryA("KERNEL32.DLL"));
    const auto diskSpace = FindSystemFunction<GetDiskFreeSpaceExFunction>(library.Get(), "GetDiskFreeSpaceExA");
    std::uint64_t freeToCaller = 0;
    std::uint64_t total = 0;
    std::uint64_t free = 0;
    if (!diskSpace || !diskSpace(root, &freeToCaller, &total, &free))
        return std::nullopt;
    return total >> 20;
}

// The divisor is the product's own, a thousand kibibytes, and stays as it always was.
constexpr std::uint64_t kMemoryUnit = 1024000;

Util::TString MemoryProbe(bool physical)
{
    return Probe([&](Util::TString& text) {
        const HMODULE kernel = GetModuleHandleA("kernel32");
        if (!kernel)
            return;
        std::uint64_t bytes = 0;
        if (const auto statusEx = FindSystemFunction<GlobalMemoryStatusExFunction>(kernel, "GlobalMemoryStatusEx"))
        {
            MEMORYSTATUSEX status{};
            status.dwLength = sizeof status;
            statusEx(&status);
            bytes = physical ? status.ullTotalPhys : status.ullTotalVirtual;
        }
        else
        {
            MEMORYSTATUS status{};
            status.dwLength = sizeof status;
            GlobalMemoryStatus(&status);
            bytes = physical ? status.dwTotalPhys : status.dwTotalVirtual;
        }
        text.Format("%I64d", static_cast<std::int64_t>(bytes / kMemoryUnit));
    });
}

Util::TString DisplayProbe(int capability)
{
    return Probe([&](Util::TString& text) {
        const ContextOwner display(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
        if (display)
            text.Format("%d", GetDeviceCaps(display.Get(), capability));
    });
}

// A BIOS text that is missing, empty, of another type or longer than the buffer counts as empty.
std::string BiosText(HKEY bios, const char* name)
{
    constexpr DWORD kBufferSize = 260;
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExA(bios, name, &type, nullptr, &size) != ERROR_SUCCESS || size == 0 || type != REG_SZ)
        return {};
    std::array<char, kBufferSize + 1> buffer{};
    size = kBufferSize;
    if (RegQueryValueExA(bios, name, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &size) != ERROR_SUCCESS)
        return {};
    return buffer.data();
}

// The first line of a text file, as a stream in text mode reads it: up to the first line feed, a carriage return
// before it dropped. It grows with the line, however long.
std::optional<std::string> FirstLine(const char* path)
{
    const FileOwner file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING));
    if (!file)
        return std::nullopt;
    std::string line;
    std::array<char, 512> chunk{};
    DWORD read = 0;
    while (ReadFile(file.Get(), chunk.data(), chunk.size(), &read) && read > 0)
    {
        const std::string_view piece(chunk.data(), read);
        const std::size_t end = piece.find('\n');
        line.append(piece.substr(0, end));
        if (end != std::string_view::npos)
            break;
    }
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

constexpr const char* kUnknownType = "UnknownType";
constexpr const char* kNotSupported = "Not supported";
constexpr const char* kServerStandardFull =
    "Server Standard (full installation. For Server Core installations of Windows Server 2012 and later, use the "
    "method, Determining whether Server Core is running.)";
constexpr const char* kServerDatacenterFull =
    "Server Datacenter (full installation. For Server Core installations of Windows Server 2012 and later, use the "
    "method, Determining whether Server Core is running.)";

constexpr std::pair<DWORD, const char*> kEditions[] = {
    {1, "Ultimate"},
    {2, "Home Basic"},
    {3, "Home Premium"},
    {4, "Windows 10 Enterprise"},
    {5, "Home Basic N"},
    {6, "Business"},
    {7, kServerStandardFull},
    {8, kServerDatacenterFull},
    {9, "Windows Small Business Server"},
    {10, "Server Enterprise (full installation)"},
    {11, "Starter"},
    {12, "Server Datacenter (core installation, Windows Server 2008 R2 and earlier)"},
    {13, "Server Standard (core installation, Windows Server 2008 R2 and earlier)"},
    {14, "Server Enterprise (core installation)"},
    {15, "Server Enterprise for Itanium-based Systems"},
    {16, "Business N"},
    {17, "Web Server (full installation)"},
    {18, "HPC Edition"},
    {19, "Windows Storage Server 2008 R2 Essentials"},
    {20, "Storage Server Express"},
    {21, "Storage Server Standard"},
    {22, "Storage Server Workgroup"},
    {23, "Storage Server Enterprise"},
    {24, "Windows Server 2008 for Windows Essential Server Solutions"},
    {25, "Small Business Server Premium"},
    {26, "Home Premium N"},
    {27, "Windows 10 Enterprise N"},
    {28, "Ultimate N"},
    {29, "Web Server (core installation)"},
    {30, "Windows Essential Business Server Management Server"},
    {31, "Windows Essential Business Server Security Server"},
    {32, "Windows Essential Business Server Messaging Server"},
    {33, "Server Foundation"},
    {34, "Windows Home Server 2011"},
    {35, "Windows Server 2008 without Hyper-V for Windows Essential Server Solutions"},
    {36, "Server Standard without Hyper-V"},
    {37, "Server Datacenter without Hyper-V (full installation)"},
    {38, "Server Enterprise without Hyper-V (full installation)"},
    {39, "Server Datacenter without Hyper-V (core installation)"},
    {40, "Server Standard without Hyper-V (core installation)"},
    {41, "Server Enterprise without Hyper-V (core installation)"},
    {42, "Microsoft Hyper-V Server"},
    {43, "Storage Server Express (core installation)"},
    {44, "Storage Server Standard (core installation)"},
    {45, "Storage Server Workgroup (core installation)"},
    {46, "Storage Server Enterprise (core installation)"},
    {47, "Starter N"},
    {48, "Windows 10 Pro"},
    {49, "Windows 10 Pro N"},
    {50, "Windows Small Business Server 2011 Essentials"},
    {51, "Server For SB Solutions"},
    {52, "Server Solutions Premium"},
    {53, "Server Solutions Premium (core installation)"},
    {54, "Server For SB Solutions EM"},
    {55, "Server For SB Solutions EM"},
    {56, "Windows MultiPoint Server"},
    {59, "Windows Essential Server Solution Management"},
    {60, "Windows Essential Server Solution Additional"},
    {61, "Windows Essential Server Solution Management SVC"},
    {62, "Windows Essential Server Solution Additional SVC"},
    {63, "Small Business Server Premium (core installation)"},
    {64, "Server Hyper Core V"},
    {66, kNotSupported},
    {67, kNotSupported},
    {68, kNotSupported},
    {69, kNotSupported},
    {70, "Windows 10 Enterprise E"},
    {71, kNotSupported},
    {121, "Windows 10 Education"},
    {122, "Windows 10 Education N"},
    {123, "Windows 10 IoT Core"},
    {125, "Windows 10 Enterprise 2015 LTSB"},
    {126, "Windows 10 Enterprise 2015 LTSB N"},
    {129, "Windows 10 Enterprise 2015 LTSB Evaluation"},
    {130, "Windows 10 Enterprise 2015 LTSB N Evaluation"},
    {131, "Windows 10 IoT Core Commercial"},
    {133, "Windows 10 Mobile Enterprise"},
    {145, "Server Datacenter, Semi-Annual Channel (core installation)"},
    {146, "Server Standard, Semi-Annual Channel (core installation)"},
    {161, "Windows 10 Pro for Workstations"},
    {162, "Windows 10 Pro for Workstations N"},
};

const char* EditionName(DWORD productType)
{
    const auto found = std::find_if(std::begin(kEditions), std::end(kEditions),
                                    [&](const auto& edition) { return edition.first == productType; });
    return found == std::end(kEditions) ? kUnknownType : found->second;
}

} // namespace

Util::TString GetOSVersCodes()
{
    return Probe([](Util::TString& text) {
        const auto version = ReadVersion();
        if (!version)
            return;
        const auto bit = [&](int index) { return (version->wSuiteMask >> index) & 1; };
        text.Format("%u/%u/%u/%u/%u/%u/%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d%d/%u", version->dwMajorVersion,
                    version->dwMinorVersion, version->dwBuildNumber, version->dwPlatformId,
                    unsigned{version->wServicePackMajor}, unsigned{version->wServicePackMinor}, bit(15), bit(14),
                    bit(13), bit(12), bit(11), bit(10), bit(9), bit(8), bit(7), bit(6), bit(5), bit(4), bit(3), bit(2),
                    bit(1), bit(0), unsigned{version->wProductType});
    });
}

Util::TString GetNumProcessors()
{
    return Probe([](Util::TString& text) {
        SYSTEM_INFO info{};
        GetSystemInfo(&info);
        text.Format("%d", static_cast<int>(info.dwNumberOfProcessors));
    });
}

Util::TString GetProcessorSpeed()
{
    return Probe([](Util::TString& text) {
        text = "0";
        const KeyOwner processor = OpenMachineKey("Hardware\\Description\\System\\CentralProcessor\\0", KEY_READ);
        DWORD speed = 0;
        DWORD size = sizeof speed;
        DWORD type = 0;
        if (processor &&
            RegQueryValueExA(processor.Get(), "~MHz", &type, reinterpret_cast<BYTE*>(&speed), &size) == ERROR_SUCCESS)
            text.Format("%d", static_cast<int>(speed));
    });
}

Util::TString GetPhysicalMemory()
{
    return MemoryProbe(true);
}

Util::TString GetVirtualMemory()
{
    return MemoryProbe(false);
}

Util::TString GetMorvBootDiskSize()
{
    return Probe([](Util::TString& text) {
        if (const auto megabytes = DriveMegabytes("c:\\"))
            text.Format("%I64d", static_cast<std::int64_t>(*megabytes));
    });
}

Util::TString GetMorvTotalDiskSize()
{
    return Probe([](Util::TString& text) {
        text = "0";
        std::array<char, 2000> roots{};
        const DWORD length = GetLogicalDriveStringsA(roots.size() - 1, roots.data());
        if (length == 0 || length >= roots.size())
            return;
        std::uint64_t total = 0;
        for (const char* root = roots.data(); *root; root += std::char_traits<char>::length(root) + 1)
            if (GetDriveTypeA(root) == DRIVE_FIXED)
                total += DriveMegabytes(root).value_or(0);
        text.Format("%I64d", static_cast<std::int64_t>(total));
    });
}

Util::TString GetScreenXSize()
{
    return DisplayProbe(HORZRES);
}

Util::TString GetScreenYSize()
{
    return DisplayProbe(VERTRES);
}

Util::TString GetScreenColorDepth()
{
    return DisplayProbe(BITSPIXEL);
}

Util::TString GetIEBrowserVersion()
{
    return Probe([](Util::TString& text) {
        int major = GetIEVersion(TRUE);
        if (major > 0)
            major /= 100;
        text.Format("%d.%d", major, GetIEMinorVersion());
    });
}

Util::TString GetSystemManufacturer()
{
    return Probe([](Util::TString& text) {
        const KeyOwner bios = OpenMachineKey("HARDWARE\\DESCRIPTION\\SYSTEM\\BIOS", KEY_QUERY_VALUE);
        if (!bios)
            return;
        const std::string family = BiosText(bios.Get(), "SystemFamily");
        const std::string manufacturer = BiosText(bios.Get(), "SystemManufacturer");
        const std::string sku = BiosText(bios.Get(), "SystemSKU");
        text = (family + ' ' + manufacturer + ' ' + sku).c_str();
    });
}

Util::TString GetEngineUID()
{
    return Probe([](Util::TString& text) {
        const Util::TString folder =
            Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::BaseDirectory::Data);
        const Util::TString path = folder + "components\\Messages\\FactsEngine.UID";
        if (const auto line = FirstLine(path.c_str()))
            text = line->c_str();
    });
}

namespace SystemProbes {

Util::TString GetMorvVersion()
{
    return Probe([](Util::TString& text) {
        std::array<char, 100> description{};
        GetMorvVersionInfo(description.data(), description.size());
        text = description.data();
    });
}

} // namespace SystemProbes

Util::TString GetProductType()
{
    return Probe([](Util::TString& text) {
        const auto version = ReadVersion();
        const auto productInfo =
            version ? FindSystemFunction<GetProductInfoFunction>(GetModuleHandleA("kernel32.dll"), "GetProductInfo")
                    : nullptr;
        DWORD type = 0;
        if (productInfo && productInfo(version->dwMajorVersion, version->dwMinorVersion, version->wServicePackMajor,
                                       version->wServicePackMinor, &type))
            text = EditionName(type);
    });
}

Util::TString IsUserWindowsAdmin()
{
    return Probe([](Util::TString& text) {
        text = "0";
        PSID administrators = nullptr;
        if (!AllocateAndInitializeSid(&SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
                                      0, 0, 0, 0, 0, 0, &administrators))
            return;
        const SidOwner identifier(administrators);
        BOOL member = FALSE;
        if (CheckTokenMembership(nullptr, identifier.Get(), &member) && member)
            text = "1";
    });
}

namespace {

using ProbeFunction = Util::TString (*)();

constexpr std::array<ProbeFunction, 16> kProbes = {
    GetOSVersCodes,       GetNumProcessors,
    GetProcessorSpeed,    GetPhysicalMemory,
    GetVirtualMemory,     GetMorvBootDiskSize,
    GetMorvTotalDiskSize, GetScreenXSize,
    GetScreenYSize,       GetScreenColorDepth,
    GetIEBrowserVersion,  GetSystemManufacturer,
    GetEngineUID,         SystemProbes::GetMorvVersion,
    GetProductType,       IsUserWindowsAdmin,
};

// Each fact is read once a process. A slot holds a standard string, so that no host block outlives the host.
template <std::size_t Index>
const std::string& Slot()
{
    static const std::string fact{std::string_view(kProbes[Index]())};
    return fact;
}

template <std::size_t... Indices>
constexpr auto MakeSlots(std::index_sequence<Indices...>)
{
    return std::array<const std::string& (*)(), sizeof...(Indices)>{Slot<Indices>...};
}

constexpr auto kSlots = MakeSlots(std::make_index_sequence<kProbes.size()>());

} // namespace

void GetSystemInfoDetails(BSTR* fact, int number)
{
    *fact = nullptr;
    if (number < 1 || number > static_cast<int>(kSlots.size()))
        return;
    Guarded(Silently, [&] { *fact = ToSystemBstr(kSlots[number - 1]()).Detach(); });
}
