#pragma once

// The purchase orders of the advanced-inventory screens, as the host gathers them. The host fills and reads the
// records; the bridge has the copy, move and destruction of the holder and its list manager, defined here.

#include "platform/windows/Time.h"
#include "tessara/export.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace POFW {

struct PurchaseOrderLine
{
    std::uint32_t recNum = 0;
    std::uint32_t lineId = 0;
    std::string texts[10];
    std::int64_t value = 0;
};

struct PurchaseOrderHeader
{
    std::string texts[8];
    std::int64_t first = 0;
    std::int64_t second = 0;
    std::vector<PurchaseOrderLine> lines;
};

class PurchaseOrderDM
{
public:
    PurchaseOrderDM(); // the host's

    TESSARA_API_INLINE PurchaseOrderDM(PurchaseOrderDM&& other) noexcept
        : m_lines(std::move(other.m_lines)), m_orders(std::move(other.m_orders)), m_stamp(other.m_stamp)
    {
        other.m_lines.clear();
        other.m_orders.clear();
    }
    TESSARA_API_INLINE PurchaseOrderDM(const PurchaseOrderDM& other)
        : m_lines(other.m_lines), m_orders(other.m_orders), m_stamp(other.m_stamp)
    {
    }
    TESSARA_API_INLINE PurchaseOrderDM& operator=(PurchaseOrderDM&& other) noexcept
    {
        if (this != &other)
        {
            m_lines = std::move(other.m_lines);
            m_orders = std::move(other.m_orders);
            other.m_lines.clear();
            other.m_orders.clear();
        }
        m_stamp = other.m_stamp;
        return *this;
    }
    TESSARA_API_INLINE PurchaseOrderDM& operator=(const PurchaseOrderDM& other)
    {
        if (this != &other)
        {
            m_lines = other.m_lines;
            m_orders = other.m_orders;
        }
        m_stamp = other.m_stamp;
        return *this;
    }
    TESSARA_API_INLINE ~PurchaseOrderDM() {}

    // The host's record fields, for the host and the tests.
    std::vector<PurchaseOrderLine>& Lines() { return m_lines; }
    std::map<std::uint32_t, PurchaseOrderHeader>& Orders() { return m_orders; }
    std::int64_t& Stamp() { return m_stamp; }

private:
    std::vector<PurchaseOrderLine> m_lines;
    std::map<std::uint32_t, PurchaseOrderHeader> m_orders;
    std::int64_t m_stamp = 0;
};

// Holds the purchase orders that the screens list; its whole content is one PurchaseOrderDM.
class PurchaseOrdersListMgr : public PurchaseOrderDM
{
public:
    static PurchaseOrdersListMgr& Instance(); // the host's

    TESSARA_API_INLINE PurchaseOrdersListMgr(PurchaseOrdersListMgr&& other) noexcept : PurchaseOrderDM(std::move(other))
    {
    }
    TESSARA_API_INLINE PurchaseOrdersListMgr(const PurchaseOrdersListMgr& other) : PurchaseOrderDM(other) {}
    TESSARA_API_INLINE PurchaseOrdersListMgr& operator=(PurchaseOrdersListMgr&& other) noexcept
    {
        PurchaseOrderDM::operator=(std::move(other));
        return *this;
    }
    TESSARA_API_INLINE PurchaseOrdersListMgr& operator=(const PurchaseOrdersListMgr& other)
    {
        PurchaseOrderDM::operator=(other);
        return *this;
    }

    // The warehouse's purchase-order screens read these JSON texts, whose form is the host's: the open orders'
    // headers; an order's lines; their target ids (with `openOnly`, of the lines still to receive); and the bin
    // in which each line's item is best put away.
    std::string SerializeOpenPurchaseOrderHeaders();
    std::string SerializePurchaseOrderLineItems(int recNum);
    std::string SerializePurchaseOrderLineItemsRecNum(int recNum, bool openOnly);
    std::string GetPreferredBinForItemsInPO(int recNum);

    // The system's millisecond ticks, and how many of them make a second.
    TESSARA_API_INLINE static std::int64_t PerformanceCounter() { return static_cast<std::int64_t>(GetTickCount()); }
    TESSARA_API_INLINE static std::int64_t PerformanceFrequency() { return 1000; }

private:
    TESSARA_API_INLINE PurchaseOrdersListMgr() : PurchaseOrderDM() {}
};

} // namespace POFW
