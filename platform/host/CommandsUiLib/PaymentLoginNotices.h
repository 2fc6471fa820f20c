#pragma once

#include "platform/host/ToolsLib/Notify.h"

// Sent when the payments sign-in has succeeded and the login icon is no longer needed.
struct CNotifyHidePaymentLoginIcon
{
};
