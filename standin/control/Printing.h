#pragma once

// What the host printed, in order.

#include "platform/host/TxnModelLib/ViewType.h"

#include <string>
#include <vector>

namespace standin {

struct PrintedForm
{
    std::string how; // the host call that printed it
    ULONG recNum = 0;
    TViewType type = TViewType::None;
};

struct Printing
{
    std::vector<PrintedForm> printed;
};

} // namespace standin
