#pragma once

#include "platform/windows/Types.h"
#include "tessara/export.h"

// The ribbon of the host's transaction forms.
class TESSARA_API MorvFormNavBarMgr
{
public:
    static void InitViewModelEvents(LONG value);
    // The ribbon places itself.
    static void MorvFormNavBarSetPosition();
};
