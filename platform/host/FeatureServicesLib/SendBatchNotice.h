#pragma once

// Sent before a batch of forms is prepared for sending.
struct CNotifyDataSendBatch
{
    int reserved = 0;
};
