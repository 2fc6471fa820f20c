#pragma once

// The multi-monitor engine and its windows: whether the engine runs and is on, its messages by error number, the
// errors it showed, the active child window that modal windows centre over, and the engine's log.

#include "platform/host/MultiMonitorEngine/MmsEngine.h"
#include "standin/control/Host.h"

#include <map>
#include <optional>

namespace standin {

struct MultiMonitor
{
    struct LogEntry
    {
        MmsLogLevel level;
        std::string file;
        std::string message;
    };

    bool running = true;
    bool enabled = false;
    std::map<int, std::string> messages;
    std::vector<std::string> shownErrors;
    std::optional<RECT> activeChild = RECT{0, 0, 1200, 800};
    std::optional<RECT> homeClient; // in the main client area's coordinates; unknown until set
    std::vector<LogEntry> log;
    std::string selectedMonitors = "1";
    int canvasSize = 1;
};

} // namespace standin
