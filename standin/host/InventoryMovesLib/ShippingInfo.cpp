#include "platform/host/InventoryMovesLib/ShippingInfo.h"

#include "standin/control/Calls.h"
#include "standin/control/Fulfilment.h"

using namespace standin;

namespace {

struct ShippingManager
{
    ShippingInfoMgr* instance = nullptr;
};

} // namespace

ShippingInfoMgr* ShippingInfoMgr::GetInstance()
{
    auto& manager = The<ShippingManager>();
    if (!manager.instance && !Fails("ShippingInfoMgr::GetInstance"))
        manager.instance = new ShippingInfoMgr();
    return manager.instance;
}

void ShippingInfoMgr::Destroy()
{
    Record("ShippingInfoMgr::Destroy");
    delete std::exchange(The<ShippingManager>().instance, nullptr);
}

ShippingInfoMgr::~ShippingInfoMgr() = default;

bool ShippingInfoMgr::GetShippingInfoForTxn(std::int32_t transaction, std::vector<ShippingInfoRecord>& records)
{
    if (Fails("ShippingInfoMgr::GetShippingInfoForTxn", transaction))
        return false;
    if (const auto* stored = ShippingOf(transaction))
        records.insert(records.end(), stored->begin(), stored->end());
    return true;
}

bool ShippingInfoMgr::SaveShippingInfo(ShippingInfoRecord& record)
{
    if (Fails("ShippingInfoMgr::SaveShippingInfo", record.transaction, static_cast<int>(record.lines.size())))
        return false;
    record.id = StoreShipping(record);
    for (ShippingLineRecord& line : record.lines)
        line.shipInfoId = record.id;
    return true;
}

bool ShippingInfoMgr::IsShippingInfoExistForTxn(std::int32_t transaction)
{
    return !Fails("ShippingInfoMgr::IsShippingInfoExistForTxn", transaction) && ShippingOf(transaction);
}
