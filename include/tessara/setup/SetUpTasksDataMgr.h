#pragma once

#include "tessara/export.h"

// The native side of the set-up tasks window. It keeps nothing: every call reads the company's lists afresh and
// pushes what it finds to the window's view model.
class TESSARA_API SetUpTasksDataMgr
{
public:
    static void InitViewModelEvents();
    // The accounts, names and items as three XML texts, the items ending with whether inventory is on.
    static void LoadSetupTasksData();
    // Over the host's main client area, at least 725 high while the toolbar shows; left unset when that cannot be
    // measured.
    static void SetupTasksSetPosition();
    // The names by kind, the bank and credit-card accounts, the items by kind. A group whose counts are all 0 is not
    // pushed, so that the view model keeps what it had.
    static void UpdateViewModel();
};
