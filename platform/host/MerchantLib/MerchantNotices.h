#pragma once

#include "platform/host/ToolsLib/Notify.h"

// Sent when the host has looked again for the user's merchant-service account.
struct CNotifyMorvmsHunting
{
};
