#pragma once

#include "tessara/export.h"

// The 1099 window's data manager.
class TESSARA_API Morv1099DataMgr
{
public:
    // Nothing to start: the listener that keeps the running wizard current is built when the library loads.
    static void InitDataChangeListener();
    // Hooks the wizard's view model's events.
    static void InitViewModelEvents();
};
