#pragma once

// What has been allocated already from each shipping bill to the cost of inventory, as the bill forms record it.

#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <map>

class LandedCostInfoMgr
{
public:
    static LandedCostInfoMgr* GetInstance();

    // Reads the allocations of every shipping bill afresh.
    void CacheAllocatedShippingBills();
    // Adds what the cache holds for the shipping bill to `amount`; false, leaving it alone, when it holds nothing.
    bool GetAllocatedAmountFromCache(ULONG shippingBill, double& amount) const;

    // The bridge's: the cache copies as its map does.
    TESSARA_API_INLINE LandedCostInfoMgr(const LandedCostInfoMgr& other) : m_allocated(other.m_allocated) {}
    TESSARA_API_INLINE LandedCostInfoMgr& operator=(const LandedCostInfoMgr& other)
    {
        if (this != &other)
            m_allocated = other.m_allocated;
        return *this;
    }

private:
    LandedCostInfoMgr() = default;

    std::map<ULONG, double> m_allocated; // by the shipping bill's record number
};
