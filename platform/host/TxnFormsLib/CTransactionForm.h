#pragma once

#include "platform/host/TransactionsLib/CTarget.h"

// The host's transaction forms, for the checks that they also run without a form.
class CTransactionForm
{
public:
    // The serial or lot numbers that a line carries: true when they pass. After a failure `message` says why, for the
    // user. Without `showPopup` nothing is shown; `popupAnswer`, when given, receives what the user answered.
    static bool GeneralSerialOrLotNumberValidation(CTarget* line, bool showPopup, Util::TString& message,
                                                   int* popupAnswer);
    // The same for numbers that leave the stock: each must be there. `source` is the line that they come from, if any.
    static bool OutgoingSerialOrLotNumberValidation(CTarget* line, CTarget* source, bool showPopup,
                                                    Util::TString& message);
};
