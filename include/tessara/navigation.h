#pragma once

// The chrome of the main window and of forms. Narrow text is in the system code page; a comment says who frees a
// returned text.

#include "platform/windows/Types.h"
#include "tessara/export.h"

// Host commands

// Runs "morvw:name?key=value&key=value", now or from the host's message loop.
// 1 when the host ran or queued it; 0 when it failed or the text holds nothing to run.
TESSARA_EXPORT int ProcessMorvCommand(const char* text, bool delayed);
// Runs the command in a "morvane://" or "morvane2://" link and ignores any other. A command that is not to run now,
// may not, or fails, is left to the message loop for one more try. Always 0.
TESSARA_EXPORT int ProcessCustomBrowserCommand(const char* link, bool runNow);

// Kind 0 is a memorised report, by record number; kind 1 a standard report.
TESSARA_EXPORT void DisplayReport(const char* reportId, int kind);
// For these two, a text of nothing but spaces opens nothing.
TESSARA_EXPORT void EnableHelp(const char* topicId);
TESSARA_EXPORT void EnableSearch(const char* searchText);
// An account that has no register gets a report instead.
TESSARA_EXPORT void ShowAccountRegister(int accountRecNum);
