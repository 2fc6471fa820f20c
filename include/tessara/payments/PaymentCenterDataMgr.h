#pragma once

#include "tessara/export.h"

// The payment centre's data manager. The window loads and keeps its own state; these are here for the host's sake.
class TESSARA_API PaymentCenterDataMgr
{
public:
    static void LoadOverdueCustInfoData();
    static void RestoreUIState();
    static void SaveUIState();
};
