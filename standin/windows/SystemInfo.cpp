#include "platform/windows/SystemInfo.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Machine.h"
#include "standin/control/Modules.h"
#include "standin/control/NoCase.h"

#include <algorithm>
#include <cstring>

using namespace standin;

struct SecurityIdentifier
{
    SID_IDENTIFIER_AUTHORITY authority;
    std::vector<DWORD> subAuthorities;
};

namespace {

constexpr const char* kIdentifiers = "security identifier";

const Drive* FindDrive(const char* root)
{
    const auto& drives = The<Machine>().drives;
    const auto found = std::find_if(drives.begin(), drives.end(), [&](const Drive& drive) {
        return root && Util::CompareStrings(drive.root.c_str(), root, Util::CaseInsensitive) == 0;
    });
    return found == drives.end() ? nullptr : &*found;
}

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status)
{
    if (Fails("GlobalMemoryStatusEx") || !status || status->dwLength != sizeof(MEMORYSTATUSEX))
        return FALSE;
    const Machine& machine = The<Machine>();
    *status = {
        sizeof(MEMORYSTATUSEX),    40, machine.physicalMemory, machine.physicalMemory / 2, 0, 0, machine.virtualMemory,
        machine.virtualMemory / 2, 0};
    return TRUE;
}

BOOL GetDiskFreeSpaceExA(const char* root, std::uint64_t* freeToCaller, std::uint64_t* total, std::uint64_t* free)
{
    const Drive* const drive = FindDrive(root);
    if (Fails("GetDiskFreeSpaceExA", root) || !drive || !drive->totalBytes)
        return FALSE;
    for (std::uint64_t* output : {freeToCaller, free})
        if (output)
            *output = *drive->totalBytes / 4;
    if (total)
        *total = *drive->totalBytes;
    return TRUE;
}

BOOL GetProductInfo(DWORD, DWORD, DWORD, DWORD, DWORD* productType)
{
    const DWORD type = Fails("GetProductInfo") ? 0 : The<Machine>().productType;
    if (productType)
        *productType = type;
    return type != 0;
}

const LibraryFunction kMemoryStatus("kernel32", "GlobalMemoryStatusEx", GlobalMemoryStatusEx);
const LibraryFunction kDiskSpace("kernel32", "GetDiskFreeSpaceExA", GetDiskFreeSpaceExA);
const LibraryFunction kProductInfo("kernel32", "GetProductInfo", GetProductInfo);

DWORD Capped(std::uint64_t bytes)
{
    return static_cast<DWORD>(std::min<std::uint64_t>(bytes, 0xFFFFFFFF));
}

} // namespace

BOOL GetVersionExA(OSVERSIONINFOEXA* info)
{
    const Machine& machine = The<Machine>();
    if (Fails("GetVersionExA") || !info || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXA) ||
        !machine.versionReadable)
        return FALSE;
    *info = machine.version;
    info->dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXA);
    return TRUE;
}

void GetSystemInfo(SYSTEM_INFO* info)
{
    Note("GetSystemInfo");
    *info = {4096, The<Machine>().processors};
}

void GlobalMemoryStatus(MEMORYSTATUS* status)
{
    Note("GlobalMemoryStatus");
    const Machine& machine = The<Machine>();
    *status = {sizeof(MEMORYSTATUS),           40,
               Capped(machine.physicalMemory), Capped(machine.physicalMemory / 2),
               Capped(machine.virtualMemory),  Capped(machine.virtualMemory / 2)};
}

DWORD GetLogicalDriveStringsA(DWORD size, char* buffer)
{
    if (Fails("GetLogicalDriveStringsA"))
        return 0;
    std::string roots;
    for (const Drive& drive : The<Machine>().drives)
        roots.append(drive.root).push_back('\0');
    if (roots.size() + 1 > size || !buffer)
        return static_cast<DWORD>(roots.size() + 1);
    std::memcpy(buffer, roots.c_str(), roots.size() + 1);
    return static_cast<DWORD>(roots.size());
}

UINT GetDriveTypeA(const char* root)
{
    Note("GetDriveTypeA", root);
    const Drive* const drive = FindDrive(root);
    return drive ? drive->type : 1; // no root directory
}

UINT GetSystemWow64DirectoryA(char* buffer, UINT size)
{
    constexpr std::string_view kFolder = "C:\\Windows\\SysWOW64";
    if (Fails("GetSystemWow64DirectoryA") || !The<Machine>().bits64)
        return 0;
    if (!buffer || size <= kFolder.size())
        return static_cast<UINT>(kFolder.size() + 1);
    kFolder.copy(buffer, kFolder.size());
    buffer[kFolder.size()] = '\0';
    return static_cast<UINT>(kFolder.size());
}

BOOL AllocateAndInitializeSid(const SID_IDENTIFIER_AUTHORITY* authority, BYTE count, DWORD sub0, DWORD sub1, DWORD sub2,
                              DWORD sub3, DWORD sub4, DWORD sub5, DWORD sub6, DWORD sub7, PSID* sid)
{
    if (!sid || !authority || count == 0 || count > 8 || Fails("AllocateAndInitializeSid"))
        return FALSE;
    std::vector<DWORD> all{sub0, sub1, sub2, sub3, sub4, sub5, sub6, sub7};
    all.resize(count);
    *sid = new SecurityIdentifier{*authority, all};
    AccountOf(kIdentifiers).Lend();
    return TRUE;
}

void* FreeSid(PSID sid)
{
    Note("FreeSid");
    if (sid)
    {
        delete sid;
        AccountOf(kIdentifiers).TakeBack();
    }
    return nullptr;
}

BOOL CheckTokenMembership(HANDLE token, PSID sid, BOOL* isMember)
{
    if (Fails("CheckTokenMembership", token) || !sid || !isMember)
        return FALSE;
    const bool administrators =
        std::memcmp(sid->authority.Value, SECURITY_NT_AUTHORITY.Value, 6) == 0 &&
        sid->subAuthorities == std::vector<DWORD>{SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS};
    *isMember = administrators && The<Machine>().administrator;
    return TRUE;
}
