#include "platform/windows/MachineState.h"

#include "platform/windows/ProcessHeap.h"
#include "standin/control/Calls.h"

#include <chrono>
#include <cstring>
#include <sys/statvfs.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <utility>

namespace MachineState {
namespace {

constexpr char kFixedDrive[] = "C:\\";

struct ErrorMode
{
    UINT value = 0;
};

template <std::size_t Size>
void CopyText(char (&field)[Size], const char* text)
{
    std::memcpy(field, text, strnlen(text, Size - 1));
}

} // namespace

Snapshot TakeSnapshot()
{
    standin::Record("MachineState::TakeSnapshot");
    struct sysinfo memory = {};
    sysinfo(&memory);
    utsname system = {};
    uname(&system);

    const auto ticks = static_cast<DWORD>(memory.uptime * 1000);
    Snapshot snapshot = {
        .tickCounts = {ticks, ticks},
        .performanceCounter = PerformanceCounter(),
        .pageSize = static_cast<DWORD>(getpagesize()),
        .processorCount = static_cast<DWORD>(get_nprocs()),
        .totalMemory = memory.totalram,
        .freeMemory = memory.freeram,
        .processHeap = GetProcessHeap(),
        .driveStrings = "A:\\\0C:\\",
        .processId = static_cast<std::uint64_t>(getpid()),
    };
    CopyText(snapshot.computerName, system.nodename);
    CopyText(snapshot.systemVersion, system.release);
    return snapshot;
}

std::uint64_t PerformanceCounter()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

bool IsFixedDrive(const char* root)
{
    return std::strcmp(root, kFixedDrive) == 0;
}

Volume ReadVolume(const char* root)
{
    struct statvfs disk = {};
    if (standin::Fails("MachineState::ReadVolume", root) || !IsFixedDrive(root) || statvfs("/", &disk) != 0)
        return {};
    return {
        .serialNumber = static_cast<DWORD>(disk.f_fsid),
        .maximumComponentLength = static_cast<DWORD>(disk.f_namemax),
        .fileSystemFlags = static_cast<DWORD>(disk.f_flag),
        .sectorsPerCluster = 1,
        .bytesPerSector = static_cast<DWORD>(disk.f_frsize),
        .freeClusters = static_cast<DWORD>(disk.f_bfree),
        .totalClusters = static_cast<DWORD>(disk.f_blocks),
    };
}

UINT SetErrorMode(UINT mode)
{
    standin::Note("MachineState::SetErrorMode", mode);
    return std::exchange(standin::The<ErrorMode>().value, mode);
}

} // namespace MachineState
