#pragma once

// What the operating system tells of itself and of the machine: its version, processors, memory, drives, the
// process's group memberships. The functions that a caller is to find in "kernel32" at run time are named by their
// types alone.

#include "platform/windows/Types.h"

struct OSVERSIONINFOEXA
{
    DWORD dwOSVersionInfoSize; // the caller sets it to the record's size
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    char szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType; // 1 workstation, 2 domain controller, 3 server
    BYTE wReserved;
};

// False when the size field is not the record's.
BOOL GetVersionExA(OSVERSIONINFOEXA* info);

struct SYSTEM_INFO
{
    DWORD dwPageSize;
    DWORD dwNumberOfProcessors; // logical ones
};

void GetSystemInfo(SYSTEM_INFO* info);

struct MEMORYSTATUSEX
{
    DWORD dwLength; // the caller sets it to the record's size
    DWORD dwMemoryLoad;
    std::uint64_t ullTotalPhys;
    std::uint64_t ullAvailPhys;
    std::uint64_t ullTotalPageFile;
    std::uint64_t ullAvailPageFile;
    std::uint64_t ullTotalVirtual;
    std::uint64_t ullAvailVirtual;
    std::uint64_t ullAvailExtendedVirtual; // always 0
};

static_assert(sizeof(MEMORYSTATUSEX) == 64);

// "GlobalMemoryStatusEx" of "kernel32". False when the length field is not the record's.
using GlobalMemoryStatusExFunction = BOOL (*)(MEMORYSTATUSEX* status);

// The older form, whose totals stop at 4 GiB less one byte.
struct MEMORYSTATUS
{
    DWORD dwLength;
    DWORD dwMemoryLoad;
    DWORD dwTotalPhys;
    DWORD dwAvailPhys;
    DWORD dwTotalVirtual;
    DWORD dwAvailVirtual;
};

void GlobalMemoryStatus(MEMORYSTATUS* status);

// "GetDiskFreeSpaceExA" of "kernel32": the bytes of a drive, by its root such as "c:\". Any output may be null.
using GetDiskFreeSpaceExFunction = BOOL (*)(const char* root, std::uint64_t* freeToCaller, std::uint64_t* total,
                                            std::uint64_t* free);

// The roots of the drives, each with its terminator, and one more terminator at the end. Gives the characters written
// without the last terminator, or the size needed when the buffer is too small.
DWORD GetLogicalDriveStringsA(DWORD size, char* buffer);

inline constexpr UINT DRIVE_REMOVABLE = 2;
inline constexpr UINT DRIVE_FIXED = 3;
inline constexpr UINT DRIVE_REMOTE = 4;
inline constexpr UINT DRIVE_CDROM = 5;
inline constexpr UINT DRIVE_RAMDISK = 6;
UINT GetDriveTypeA(const char* root);

// "GetProductInfo" of "kernel32": the edition's number for the version. 0 when it cannot be told.
using GetProductInfoFunction = BOOL (*)(DWORD major, DWORD minor, DWORD servicePackMajor, DWORD servicePackMinor,
                                        DWORD* productType);

// The folder of the 32-bit system files on a 64-bit Windows; 0 on a 32-bit one.
UINT GetSystemWow64DirectoryA(char* buffer, UINT size);

// Security identifiers.
using PSID = struct SecurityIdentifier*;
struct SID_IDENTIFIER_AUTHORITY
{
    BYTE Value[6];
};
inline constexpr SID_IDENTIFIER_AUTHORITY SECURITY_NT_AUTHORITY{{0, 0, 0, 0, 0, 5}};
inline constexpr DWORD SECURITY_BUILTIN_DOMAIN_RID = 32;
inline constexpr DWORD DOMAIN_ALIAS_RID_ADMINS = 544;

// Each identifier made needs its own FreeSid.
BOOL AllocateAndInitializeSid(const SID_IDENTIFIER_AUTHORITY* authority, BYTE count, DWORD sub0, DWORD sub1, DWORD sub2,
                              DWORD sub3, DWORD sub4, DWORD sub5, DWORD sub6, DWORD sub7, PSID* sid);
void* FreeSid(PSID sid);
// A null token is the calling thread's effective one.
BOOL CheckTokenMembership(HANDLE token, PSID sid, BOOL* isMember);
