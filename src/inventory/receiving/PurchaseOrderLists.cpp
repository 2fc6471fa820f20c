// The purchase-order screens' lists are the host's own texts, handed on as they are. Nothing here catches.

#include "platform/host/FeatureServicesLib/PurchaseOrderDM.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/inventory.h"

namespace {

POFW::PurchaseOrdersListMgr& Orders()
{
    return POFW::PurchaseOrdersListMgr::Instance();
}

} // namespace

char* RefreshPurchaseOrdersList()
{
    return LocalCopy(Orders().SerializeOpenPurchaseOrderHeaders());
}

char* GetItemsFromPurchaseorder(int recNum)
{
    return LocalCopy(Orders().SerializePurchaseOrderLineItems(recNum));
}

char* GetItemsRecNumFromPurchaseorder(int recNum)
{
    return LocalCopy(Orders().SerializePurchaseOrderLineItemsRecNum(recNum, false));
}

char* GetPreferredBinForItemsInPO(int recNum)
{
    return LocalCopy(Orders().GetPreferredBinForItemsInPO(recNum));
}
