#pragma once

// The history engine's records: for each transaction that has one, its events and its status.
//
//     The<TxnHistories>().byTransaction[{125, TViewType::Invoice}] = {.events = {{1, 0}}, .status = 2};

#include "platform/host/TxnAuditEngine/TxnHistory.h"

#include <map>
#include <utility>
#include <vector>

namespace standin {

struct TxnHistories
{
    struct Record
    {
        std::vector<TxnHistoryEvent> events;
        std::vector<TxnHistoryEvent> journeyPoints;
        std::int64_t status = 0;
    };

    std::map<std::pair<ULONG, TViewType>, Record> byTransaction;
};

} // namespace standin
