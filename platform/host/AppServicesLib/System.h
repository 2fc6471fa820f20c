#pragma once

// "The system" is the host's word for the open company file.

bool SystemIsOpen();
// Whether the host has begun to shut down.
bool SystemIsClosing();
bool MultiUserMode();

// Whether the host runs without its windows, serving other programs. The argument picks among the host's tests of that.
bool IsServerMode(int test);
// Whether another program is connected through the SDK, and whether the present request comes from one.
bool AnySDKApps();
bool IsSDKClient();
