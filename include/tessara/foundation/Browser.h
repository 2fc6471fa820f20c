#pragma once

// The embedded browser, its callout and the app shell. Narrow text is in the system code page.
// A failure in the managed browser is logged, and each export then gives the neutral value that its comment names.

#include "platform/host/UtilitiesLib/TString.h"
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

// The app shell

// Hands the browser's event and its text (`*data`) to the host. The host's reply replaces `*data` as a block that the
// caller frees with LocalFree, or null when memory runs out; the text that came in stays the caller's. Gives the
// host's return code, or 1 when `data` or `text` is null or the host fails, and `*data` is then left alone.
TESSARA_EXPORT int BrowserEventForwarder(int event, char** data, char* text);
// The texts name the plug-in and what it is to show; the managed layer reads them.
TESSARA_EXPORT bool LaunchAppShellPlugin(char* first, char* second);
// Throws _com_error(E_OUTOFMEMORY) when the text cannot be converted.
TESSARA_EXPORT void StartEasyUpgrdr1(Util::TString text);

// The learn-and-support box
// None of these catches what the managed layer or the host throws.

// The box's browser, which hides the box again when its page fails to load. Null texts are empty.
TESSARA_EXPORT void LaunchCustomBrowserForLASBox(const char* url, char* browserName, char* postData);
// Both dispose of the box's control of that name.
TESSARA_EXPORT void DisposeEcobox(char* name);
TESSARA_EXPORT void DisposeLasbox(char* name);
TESSARA_EXPORT HWND LaunchEmployeeBenefitsCenter(HWND parent, int x, int y, int width, int height);
