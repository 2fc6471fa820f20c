#include "platform/host/ChannelStoreLib/DMChannelMgr.h"

#include "standin/control/AddOns.h"
#include "standin/control/Calls.h"

using namespace standin;

std::int32_t DMChannelMgr::DMChannelMgr::SaveChannelDetails(const DMChannelDetails::DBChannelDetails& details)
{
    auto& channels = The<SalesChannels>();
    if (Fails("DMChannelMgr::SaveChannelDetails", details.channel, details.storeName, details.storeType) ||
        !channels.savingOrder)
        return -1;
    channels.byOrder[channels.savingOrder] = details;
    return channels.savingOrder;
}

DMChannelDetails::DBChannelDetails DMChannelMgr::DMChannelMgr::GetChannelDetails(std::int32_t salesOrder)
{
    Record("DMChannelMgr::GetChannelDetails", salesOrder);
    const auto& orders = The<SalesChannels>().byOrder;
    const auto found = orders.find(salesOrder);
    return found == orders.end() ? DMChannelDetails::DBChannelDetails() : found->second;
}
