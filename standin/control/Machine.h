#pragma once

// The machine that the host runs on, as its probes see it: a settable record, not the machine that runs the tests.
// The screen's size is the Desktop's; the processor's speed and the BIOS values are in the registry.

#include "platform/windows/SystemInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct Drive
{
    std::string root; // such as "c:\"
    UINT type = DRIVE_FIXED;
    std::optional<std::uint64_t> totalBytes; // none when the drive cannot be measured
};

struct Machine
{
    bool versionReadable = true;
    OSVERSIONINFOEXA version{.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXA),
                             .dwMajorVersion = 10,
                             .dwMinorVersion = 0,
                             .dwBuildNumber = 19045,
                             .dwPlatformId = 2,
                             .szCSDVersion = {},
                             .wServicePackMajor = 0,
                             .wServicePackMinor = 0,
                             .wSuiteMask = 0x0100,
                             .wProductType = 1,
                             .wReserved = 0};
    DWORD processors = 8;
    std::uint64_t physicalMemory = std::uint64_t{16} << 30;
    std::uint64_t virtualMemory = std::uint64_t{128} << 40;
    std::vector<Drive> drives{{"c:\\", DRIVE_FIXED, std::uint64_t{512} << 30}};
    DWORD productType = 48; // what GetProductInfo answers; 0 when it cannot tell
    bool bits64 = true;
    bool administrator = false;
    WORD browserVersion = 1100;
    int browserMinorVersion = 0;
    std::string localAppData = "C:\\Users\\Ada\\AppData\\Local"; // the Windows user's; empty when it has none
};

} // namespace standin
