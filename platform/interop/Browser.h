#pragma once

// The product's embedded browser, which lives in the managed layer. Texts stay the caller's.

#include "platform/windows/Types.h"

class MorvBrowserInterop
{
public:
    static void InitializeMorvaneBrowserPlatform();
    static void ShutdownBrowser();
    static void ClearCache();
    static bool IsAppShellV2Enabled();

    static bool CreateCustomBrowser(const char* first, const char* second);
    // The control of that name leaves its window and is disposed of.
    static void DisposeUserControl(const char* name);
    // The browser's answer, which the managed layer keeps; null when there is none.
    static wchar_t* EvaluateJavaScript(const char* browser, const char* script);
    static void ExecuteJavaScript(const char* browser, const char* script);
    // Whether the browser of that name may close.
    static bool OnPreClose(const char* name);

    // Each returns when the user has closed the browser. The launch is described by a JSON text.
    static bool LaunchBrowserAsModal(const char* launch);
    // `rectangle` is "left,top,right,bottom".
    static bool LaunchBrowserAsModalCallOut(const char* launch, const char* rectangle);
    static HWND LaunchBrowserAsMDI(HWND parent, int x, int y, int width, int height, const char* launch);
};

// Signs the browser in to the online data of the company.
class MorvBrowserODHydrationInterop
{
public:
    static void DoMorvDTODHydration(const char* first, const char* second, int number, const char* third);
    static void DoMorvDTODHydrationAsync(const char* first, const char* second, int number, const char* third);
};
