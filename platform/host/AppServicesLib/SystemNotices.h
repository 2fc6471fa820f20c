#pragma once

#include "platform/host/ToolsLib/Notify.h"

// Sent once, when the host has loaded its modules.
struct CNotifyInitMod
{
};

// Opening a company sends these three in turn. It counts as open from the first.
struct CNotifyDataOpenSystem
{
};

struct CNotifyOpenSystemFinish
{
};

struct NotifyFileOpenAfterOpenComplete
{
};

// Closing it sends these three in turn. It counts as open until the last has been heard.
struct CNotifyDataAboutToCloseSystem
{
};

struct CNotifySystemClosingDataSaved
{
};

struct CNotifyDataCloseSystem
{
};
