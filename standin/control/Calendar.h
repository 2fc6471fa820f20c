#pragma once

#include "standin/control/Rows.h"

namespace standin {

// What the calendar window has been given.
struct Calendar
{
    // A row's fields: the left pane's, without the name's id.
    enum Field
    {
        Type,
        Id,
        Reference,
        Name,
        Amount,
        OpenBalance,
        Date,
        DueDate,
        Contact,
        Status,
        Memo,
        Quantity,
        Account,
        OtherAccount,
    };

    Rows entered;
    Rows due;
    Rows added;
    Rows modified;
    Rows deleted;
};

} // namespace standin
