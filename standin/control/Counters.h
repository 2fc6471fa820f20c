#pragma once

#include <map>
#include <optional>
#include <string>

namespace standin {

// Counts that the host shows outside the managed windows.
struct Counters
{
    std::optional<int> reminders; // in the persistent header
    std::map<int, int> homePage;  // by control id
};

// The persistent header's user-login icon, as the payments sign-in last set it.
struct LoginIcon
{
    bool headerPresent = true; // the main window has its persistent header
    bool shown = false;
    int status = 0;
    std::string text;
    bool flag = false;
    // The header's notification window, fed by the task queue.
    bool notificationWindow = false;
};

} // namespace standin
