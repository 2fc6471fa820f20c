#pragma once

#include "standin/control/Rows.h"

namespace standin {

// What the transaction left pane has been given, each item in the order of the managed item's texts.
struct TransactionLeftPane
{
    enum Field
    {
        Customer,
        Number,
        DueDate,
        Amount,
        Paid,
        Id,
        Date,
        VoidMark,
        PendingMark,
    };

    Rows filled;
    int bindings = 0;
    Rows added;
    Rows updated;
    Rows deleted;
};

} // namespace standin
