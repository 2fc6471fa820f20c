#pragma once

// What was shipped for a transaction, one line a package, as the shipping product wrote it back.

#include <cstdint>
#include <vector>

struct ShippingLineRecord
{
    std::int32_t shipInfoId = 0;
    std::int32_t containerId = 0;
    char trackingId[256] = {};
    char shippingCost[22] = {};
};

struct ShippingInfoRecord
{
    std::int32_t id = 0;
    std::int32_t transaction = 0;
    char carrierName[256] = {};
    char carrierServiceName[256] = {};
    char totalShippingCost[22] = {};
    char modifiedDate[19] = {};
    std::int32_t siteId = 0;
    std::vector<ShippingLineRecord> lines;
};

// The host's process-wide reader of shipping records, which caches what it has read until it is destroyed.
class ShippingInfoMgr
{
public:
    // Made on first use; null when it cannot be made.
    static ShippingInfoMgr* GetInstance();
    static void Destroy();

    // Adds the transaction's records, in the order they were stored. False when they cannot be read.
    virtual bool GetShippingInfoForTxn(std::int32_t transaction, std::vector<ShippingInfoRecord>& records);
    // Stores a new record with its lines; the store gives both their ids. False when it cannot be stored.
    virtual bool SaveShippingInfo(ShippingInfoRecord& record);
    virtual ~ShippingInfoMgr();

    bool IsShippingInfoExistForTxn(std::int32_t transaction);
};
