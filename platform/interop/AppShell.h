#pragma once

// The managed side of the app shell, which hosts web plug-ins, and of the easy upgrade. Texts stay the caller's.

#include "platform/windows/Types.h"

class AppShellInterop
{
public:
    static bool LaunchPlugin(char* first, char* second);
};

// The cloud environment that the app shell's plug-ins talk to. Made for each call; the text stays the managed layer's.
class MorvDTAppShellEnvironmentConfig
{
public:
    const wchar_t* GetAppShellCurrentCloudEnvironment();
};

class EasyUpgraderInterop
{
public:
    static void StartEasyUpgrdr(BSTR text);
};
