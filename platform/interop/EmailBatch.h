#pragma once

// The income tracker's batch e-mail record: one customer's transactions, which the bridge fills back with their lock
// results and attachment names.

#include "platform/windows/SafeArray.h"

struct UEmailCNativeTransaction
{
    int customer = 0;                    // record number
    SAFEARRAY* transactionIds = nullptr; // VT_I4
    int count = 0;                       // entries used in each array
    SAFEARRAY* kinds = nullptr;          // VT_BSTR: "Invoice", "Sales Receipt", ...
    void* reserved = nullptr;
    SAFEARRAY* results = nullptr;         // VT_I4: 1 added or locked
    SAFEARRAY* attachmentNames = nullptr; // VT_BSTR
};

struct UEmailCNativeTransactionCollection
{
    UEmailCNativeTransaction* records = nullptr;
    int count = 0;
};
