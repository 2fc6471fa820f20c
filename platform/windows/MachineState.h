#pragma once

// Facts about the machine that are only ever stirred into a random seed. Nobody reads their values, so they come as
// whole records, without padding, and a fact that cannot be had is left zero.

#include "platform/windows/Types.h"

namespace MachineState {

struct Snapshot
{
    DWORD tickCounts[2];
    std::uint64_t performanceCounter;
    DWORD pageSize;
    DWORD processorCount;
    char computerName[16];
    char userName[256];
    std::uint64_t totalMemory;
    std::uint64_t freeMemory;
    HANDLE processHeap;
    char systemVersion[128];
    // Root paths, each with its terminator; an empty one ends the list.
    char driveStrings[256];
    LONG cursorPosition[2];
    std::uint64_t queueStatus;
    HWND clipboardOwner;
    HANDLE process;
    std::uint64_t processId;
};

struct Volume
{
    char name[20];
    DWORD serialNumber;
    DWORD maximumComponentLength;
    DWORD fileSystemFlags;
    char fileSystemName[20];
    DWORD sectorsPerCluster;
    DWORD bytesPerSector;
    DWORD freeClusters;
    DWORD totalClusters;
};

Snapshot TakeSnapshot();
std::uint64_t PerformanceCounter();
bool IsFixedDrive(const char* root);
// A drive that is not ready puts up a message box, unless the error mode forbids it.
Volume ReadVolume(const char* root);

inline constexpr UINT kNoCriticalErrorBoxes = 1;
// Gives the mode that was in force.
UINT SetErrorMode(UINT mode);

} // namespace MachineState
