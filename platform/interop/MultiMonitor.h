#pragma once

// The managed windows of the multi-monitor feature: the choice of monitors and the blind-spot warning.
class MultiMonitorWindow
{
public:
    static bool LaunchMultiMonitorSelectionWindow(const char* monitors);
    // The window's own text; who frees it is the managed layer's contract.
    static char* GetSelectedMonitors();
    static int GetCanvasSize();
    static bool ShowBlindSpotWindow();
    static bool InstallWpfHook();
};
