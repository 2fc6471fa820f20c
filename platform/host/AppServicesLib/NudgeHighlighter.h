#pragma once

#include "platform/host/ToolsLib/Notify.h"

#include <string>
#include <vector>

struct FormMgrTag;

// Tells the host's nudges that the user has reached the named place.
struct CNotifyNudgeHighlighter
{
    std::vector<void*> controls;
    FormMgrTag* formManager = nullptr;
    std::string name;
};
