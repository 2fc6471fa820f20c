#pragma once

#include "platform/host/ToolsLib/Notify.h"

// Before the host looks for SDK applications that still hold the file open as it shuts down.
struct CNotifyAboutToCheckAnySDKOpenFileAtShutdown
{
};

// Before the host looks at the SDK connection on behalf of the task queue.
struct CNotifyTaskQueueAboutToCheckSDKConnection
{
};
