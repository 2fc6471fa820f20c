// The warehouse screens reach the open-transaction cache through these, and nothing here catches.

#include "src/foundation/Text.h"
#include "src/foundation/transactions/WarehouseTransactionUtil.h"
#include "tessara/inventory.h"

namespace {

// Each export here goes through this one shared instance, so calls with the same record number and
// type reach the same cache.
CWarehouseTransactionUtil& Cache()
{
    return CWarehouseTransactionUtil::GetInstance();
}

} // namespace

int AcquireTransactionLock(ULONG recNum, TViewType type)
{
    return Cache().AcquireTransactionLock(recNum, type);
}

bool IsTransactionValid(ULONG recNum, TViewType type)
{
    return Cache().IsTransactionValid(recNum, type);
}

int SaveTransaction(ULONG recNum, TViewType type)
{
    return Cache().SaveTransaction(recNum, type);
}

int UpdateBin(ULONG recNum, ULONG lineId, TViewType type, ULONG binRecNum)
{
    return Cache().UpdateBin(recNum, lineId, type, binRecNum);
}

// The type is fixed here: one method of the cache serves purchase and sales orders, and the type
// tells them apart.
int UpdatePurchaseOrderTransaction(ULONG recNum, ULONG lineId, ULONG siteRecNum, ULONG binRecNum)
{
    return Cache().UpdateOrderTransaction(recNum, lineId, TViewType::PurchaseOrder, siteRecNum, binRecNum);
}

int UpdateSalesOrderTransaction(ULONG recNum, ULONG lineId, ULONG siteRecNum, ULONG binRecNum)
{
    return Cache().UpdateOrderTransaction(recNum, lineId, TViewType::SalesOrder, siteRecNum, binRecNum);
}

// A null text gives 0 without a call to the cache, while an empty one is passed on.
int UpdateSalesOrderSerialNumbers(ULONG recNum, ULONG lineId, const char* numbers)
{
    return numbers
               ? Cache().UpdateSalesOrderSerialNumbers(recNum, lineId, TViewType::SalesOrder, Formatted("%s", numbers))
               : 0;
}

int UpdateSalesOrderTransactionNotes(ULONG recNum, const char* note)
{
    return note ? Cache().UpdateSalesOrderTransactionNotes(recNum, TViewType::SalesOrder, Formatted("%s", note)) : 0;
}

// The validation runs even if the caller wants no findings. Otherwise Detach hands the string
// over: the caller owns it and frees it with SysFreeString. What `*findings` held before is
// overwritten, not freed.
int ValidateTransaction(ULONG recNum, TViewType type, BSTR* findings)
{
    Util::TString text;
    const int found = Cache().ValidateTransaction(recNum, type, text);
    if (findings)
        *findings = ToSystemBstr(text).Detach();
    return found;
}
