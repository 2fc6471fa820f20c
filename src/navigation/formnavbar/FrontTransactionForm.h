#pragma once

// The front window's transaction form, found the one way that every entry of the ribbon finds it. A part that is
// missing is null, and so is every part that is found through it.

#include "platform/host/FormsLib/TransactionForm.h"
#include "src/foundation/FrontForm.h"

struct FrontTransactionForm
{
    FrontTransactionForm()
        : window(WMFrontWindow()), record(RecordOf(window)), form(ObjectOf<CTransactionForm>(record)),
          manager(FormWinGetMgrHandle(record))
    {
    }

    HWND window;
    FormWinTag* record;
    CTransactionForm* form;
    FormMgrTag* manager;
};
