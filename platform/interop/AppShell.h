#pragma once

// The managed side of the app shell, which hosts web plug-ins, and of the easy upgrade. Texts stay the caller's.

#include "platform/windows/Types.h"

class AppShellInterop
{
public:
    static bool LaunchPlugin(char* first, char* second);
};

class EasyUpgraderInterop
{
public:
    static void StartEasyUpgrdr(BSTR text);
};
