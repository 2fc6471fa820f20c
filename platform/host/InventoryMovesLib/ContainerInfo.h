#pragma once

// The packing containers of sales orders, as the host's inventory-movements library keeps them. Texts are
// zero-terminated within their fields.

#include <cstdint>
#include <vector>

// Laid out as the host's container header record.
struct ContainerInfo
{
    std::int32_t id = 0;
    char name[256] = {};
    char width[22] = {}; // the three dimensions and the weight as the window typed them
    char height[22] = {};
    char length[22] = {};
    std::int16_t uomDimension = 0; // the window's codes of units
    char weight[22] = {};
    std::int16_t uomWeight = 0;
    char modifiedDate[19] = {};
    char createdBy[256] = {}; // a user id in decimal
    std::int32_t siteId = -1; // -1 when unassigned
    std::int32_t reserved = 0;
    std::int32_t salesOrder = 0;
};

// Made on the stack for each call.
class ContainerInfoMgr
{
public:
    // Adds the order's containers, in the order they were first stored. `selector` is the store's; -1 takes all.
    bool GetContainerInfo(std::int32_t salesOrder, std::int32_t selector, std::vector<ContainerInfo>& containers);
    // Stores a new container, or replaces the one with that id.
    bool SetContainerInfo(const ContainerInfo& container);
};
