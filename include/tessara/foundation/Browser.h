#pragma once

// The embedded browser, its callout and the app shell. Narrow text is in the system code page.
// A failure in the managed browser is logged, and each export then gives the neutral value that its comment names.

#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <string>

TESSARA_EXPORT void InitializeMorvaneBrowserPlatform();
// Unless the kill switch is on, and only when shutting down is switched on.
TESSARA_EXPORT void ShutdownBrowser();
// Only when clearing is switched on. The cache is also cleared, under the same switch, when the company file closes.
TESSARA_EXPORT void AppShellClearCache();
// True after a failure.
TESSARA_EXPORT bool IsAppShellV2Enabled();
// False after a failure.
TESSARA_EXPORT bool CreateCustomBrowser(std::string first, std::string second);
TESSARA_EXPORT void DisposeUserControl(std::string name);
// The managed browser's own text, neither copied nor to be freed here. Null after a failure.
TESSARA_EXPORT wchar_t* EvaluateJavaScript(std::string browser, std::string script);
TESSARA_EXPORT void ExecuteJavaScript(std::string browser, std::string script);
// Whether the browser may close; true after a failure.
TESSARA_EXPORT bool OnPreClose(std::string name);
// Returns when the user has closed the browser, whether or not it opened.
TESSARA_EXPORT void LaunchBrowserAsModal(std::string launch);
// The same, as a callout under a control of the current form, which the JSON's "CalloutControlId" names. Its
// "Width" and "Height" give the callout's size. Without the control the callout opens where the last one did.
TESSARA_EXPORT void LaunchBrowserAsModalCallOut(std::string launch);
// Null after a failure.
TESSARA_EXPORT HWND LaunchBrowserMDI(HWND parent, int x, int y, int width, int height, const char* launch);
TESSARA_EXPORT void doMorvDTODHydration(const char* first, const char* second, int number, const char* third);
TESSARA_EXPORT void doMorvDTODHydrationAsync(const char* first, const char* second, int number, const char* third);
