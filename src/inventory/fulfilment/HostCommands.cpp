// The fulfilment windows hand work back to the host's own forms.

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/InventoryMovesLib/SalesOrderStatus.h"
#include "platform/host/TransactionsLib/SalesConversions.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Transactions.h"
#include "tessara/inventory.h"

// A null params goes to the command as an empty string, so both arguments are present on each
// call.
void InvokeAdjQOHWindow(int site, const char* params)
{
    CArguments arguments;
    arguments.PutInt("SiteID", site);
    arguments.PutString("AdjustQtyParams", params ? params : "");
    ExecuteCommandInCurrentContext(CCommandAndArgs("morvw:adjust_qnty_onhand", arguments));
}

// True only when the conversion answers exactly S_OK; another success code, such as S_FALSE,
// counts as failure.
bool CreateInvoiceForSO(int salesOrder)
{
    FormWinTag* const form = FrontForm();
    if (!form)
        return false;
    const OpenedTransaction<> order(
        CSalesOrderStatus().OpenTransaction(static_cast<ULONG>(salesOrder), TViewType::SalesOrder));
    // The cast gives null both for nothing opened and for another kind of transaction, and the
    // conversion is then skipped.
    auto* const salesOrderObject = dynamic_cast<CSalesOrder*>(order.Get());
    return salesOrderObject && SalesOrder2InvoiceCreate(salesOrderObject, nullptr, false, form, true) == S_OK;
}
