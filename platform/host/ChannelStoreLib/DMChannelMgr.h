#pragma once

// The sales channel of a sales order: where it was sold, kept with the order in the company file.

#include <cstdint>

namespace DMChannelDetails {

struct DBChannelDetails
{
    static constexpr std::size_t kNameSize = 256; // with the terminator

    std::int32_t lead = 0; // the host's
    std::int16_t channel = 0;
    char storeName[kNameSize] = "";
    char storeType[kNameSize] = "";
};

} // namespace DMChannelDetails

namespace DMChannelMgr {

class DMChannelMgr
{
public:
    // Keeps the channel of the sales order being saved. Below 0 when it cannot.
    static std::int32_t SaveChannelDetails(const DMChannelDetails::DBChannelDetails& details);
    // The sales order's channel; the default record when it has none.
    static DMChannelDetails::DBChannelDetails GetChannelDetails(std::int32_t salesOrder);
};

} // namespace DMChannelMgr
