#pragma once

// The host's side of the multi-monitor engine: its log and the placing of modal windows.

#include "platform/host/MultiMonitorEngine/MmsEngine.h"

class MorvMmsApp
{
public:
    static void LogMsg(MmsLogLevel level, const char* sourceFile, int line, const std::string& message);
    // The rectangle of a window of that size centred over the active child window; false when there is none.
    static bool GetCenteredRectForActiveMDIChildWindow(short width, short height, RECT* rect);
    // The part of the main client area, given in its coordinates, that the home page may use; false when unknown.
    static bool GetMorvHomeClientRect(const RECT& client, RECT& home);
};
