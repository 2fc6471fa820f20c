#pragma once

// The add-on windows and small services around them: the sales channels kept with sales orders, by order, and the
// sales order that the host is saving when a channel is saved.

#include "platform/host/ChannelStoreLib/DMChannelMgr.h"
#include "standin/control/Host.h"

#include <map>

namespace standin {

struct SalesChannels
{
    std::map<std::int32_t, DMChannelDetails::DBChannelDetails> byOrder;
    std::int32_t savingOrder = 0; // 0 when no sales order is being saved
};

} // namespace standin
