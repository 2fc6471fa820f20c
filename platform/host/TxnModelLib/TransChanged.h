#pragma once

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"

class TransTag;

enum class TransChangedNotifyMsg : std::uint32_t
{
    Added = 0,
    DeleteCompleted = 1, // carries no transaction
    Modified = 2,
    ModifiedIndirectly = 3, // by another user, or through a linked transaction; may carry no transaction
    AboutToDelete = 6,
    Refreshed = 16,
};

struct CNotifyDataTransChanged
{
    TransChangedNotifyMsg kind = TransChangedNotifyMsg::Added;
    TransTag* trans = nullptr; // lent for the length of the notice
    ULONG recNum = 0;
    TViewType type = TViewType::None;
};
