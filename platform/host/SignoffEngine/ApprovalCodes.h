#pragma once

#include <cstdint>

// The status of a transaction in the approvals engine's draft table, which is also the event code of a row of its
// event trail.
enum class ApprovalsStatus : std::int32_t
{
    Draft = 0,
    SentForApproval = 1, // an event only
    PendingApproval = 2,
    Approved = 3,
    Rejected = 4,
    AutoRejected = 6, // an event only
    AdminEdit = 10,   // an event only
};

// What happened to the transaction that a trigger describes.
enum class EntityChangeType : std::int32_t
{
    Created = 0,
    Edited = 1,
    Approved = 2,
    Rejected = 3,
    Deleted = 4,
};
