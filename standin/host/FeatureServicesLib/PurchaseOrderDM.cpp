#include "platform/host/FeatureServicesLib/PurchaseOrderDM.h"

#include "standin/control/Calls.h"

namespace POFW {

PurchaseOrderDM::PurchaseOrderDM()
{
    standin::Note("POFW::PurchaseOrderDM::PurchaseOrderDM");
}

PurchaseOrdersListMgr& PurchaseOrdersListMgr::Instance()
{
    static PurchaseOrdersListMgr instance;
    return instance;
}

} // namespace POFW
