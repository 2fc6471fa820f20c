#pragma once

#include "tessara/export.h"

// The 1099 window's data manager. The window reads the company afresh, so it needs no listener.
class TESSARA_API Morv1099DataMgr
{
public:
    static void InitDataChangeListener();
    // Hooks the wizard's view model's events.
    static void InitViewModelEvents();
};
