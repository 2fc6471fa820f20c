/*
 * Keeps a copy of the amounts allocated from shipping bills, as they stood at the last caching
 * call; later changes to the book stay unseen until then.
 */
#include "platform/host/TxnFormsLib/LandedCostInfoMgr.h"

#include "standin/control/Calls.h"
#include "standin/control/LandedCost.h"

using namespace standin;

LandedCostInfoMgr* LandedCostInfoMgr::GetInstance()
{
    static LandedCostInfoMgr instance;
    return &instance;
}

void LandedCostInfoMgr::CacheAllocatedShippingBills()
{
    Record("LandedCostInfoMgr::CacheAllocatedShippingBills");
    m_allocated = The<LandedCostBook>().allocated;
}

// Adds to amount: 5 becomes 25 when 20 is cached.
bool LandedCostInfoMgr::GetAllocatedAmountFromCache(ULONG shippingBill, double& amount) const
{
    const auto found = m_allocated.find(shippingBill);
    if (found == m_allocated.end())
        return false;
    amount += found->second;
    return true;
}
