// The purchase-order model's copies, moves and destruction, and those of the advanced-inventory interop handle, are
// the bridge's: this is where they are compiled.

#include "platform/host/FeatureServicesLib/PurchaseOrderDM.h"
#include "platform/interop/AdvInventory.h"
