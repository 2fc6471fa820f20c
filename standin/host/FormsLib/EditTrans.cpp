#include "platform/host/FormsLib/EditTrans.h"

#include "platform/host/TransactionsLib/CTransaction.h"

#include "standin/control/Calls.h"
#include "standin/control/Windows.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

using namespace standin;

// The user saves what the form shows and closes it; the window stays among the hosted ones for the tests to see.
HWND EditTrans(HWND parent, int, TViewType type, TEditHandle transaction, int, int, const void*, FeatureType, void*,
               int)
{
    CTransaction* open = TransactionOfHandle(transaction);
    if (!open || Fails("EditTrans", type, open->GetRecNum()))
        return nullptr;
    const HWND window = AddHostedWindow("EditTrans", parent, 0, 0, 0, 0);
    if (Ask("EditTrans.save").Or(true) && SUCCEEDED(open->Save(true, 0)))
        open->AfterSave();
    return window;
}

HRESULT EditPresetPurchase(TEditHandle bill)
{
    const CTransaction* open = TransactionOfHandle(bill);
    return !open || Fails("EditPresetPurchase", open->GetRecNum()) ? E_FAIL : S_OK;
}
