#pragma once

// The host's records of warehouse work, kept in the company file by its inventory-movements library. Texts are
// zero-terminated within their fields; a text that does not fit is not stored.

#include <cstdint>

namespace DMInventoryPickReceiveData {

// The host's task kinds.
inline constexpr std::int16_t kPickTask = 1;
inline constexpr std::int16_t kReceiveTask = 2;
inline constexpr std::int16_t kPackTask = 4;
inline constexpr std::int16_t kBatchPickTask = 5;

// A target id of -1 marks a task's header; its lines carry the order line (target) that they cover.
inline constexpr std::int32_t kTaskHeader = -1;

// One pick, receive or pack task record.
struct DBInventoryPickReceiveData
{
    std::int32_t order = 0; // the record number of the order that the task works on
    std::int16_t taskType = 0;
    std::int32_t targetId = kTaskHeader;
    char qtyPicked[22] = {};
    char qtyToPick[22] = {};
    std::int16_t taskStatus = 0;
    char taskId[256] = {};
    std::uint8_t flags[2] = {};
    char createdBy[256] = {}; // a user id in decimal
    char createdOn[19] = {};  // filled by the store
    char pickerReceiverName[256] = {};
    char notes[2048] = {};
    std::int32_t siteId = 0; // -1 for none
};

} // namespace DMInventoryPickReceiveData

using TaskRecord = DMInventoryPickReceiveData::DBInventoryPickReceiveData;
