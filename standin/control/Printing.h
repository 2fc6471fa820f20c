#pragma once

// What the host printed, in order.

#include "platform/host/FormStylesLib/FormStyle.h"
#include "platform/host/TxnModelLib/ViewType.h"

#include <map>
#include <string>
#include <vector>

namespace standin {

struct PrintedForm
{
    std::string how; // the host call that printed it
    ULONG recNum = 0;
    TViewType type = TViewType::None;
    int code = 0;             // of the style's kind, for a form of a batch
    LONG receiptTemplate = 0; // current while a payment's receipt printed
    short formId = 0;         // of the form that a check was printed from; 0 without one
    // Of a sales order printed from the fulfilment worksheet: the quantity asked for each line, by line id.
    std::map<LONG, double> lineQuantities;
};

// The style of a sales form, or of a front form's object: what it prints is in Printing.
class SalesFormStyle final : public CFormStyle
{
public:
    bool Print(TEditHandle transaction) override;
};

struct Printing
{
    std::vector<PrintedForm> printed;
    // The shipping labels, each its five lines ended by line feeds.
    std::vector<std::string> labels;
    // Of each type of sales form, made when it is first asked for.
    std::map<TViewType, SalesFormStyle> salesStyles;
};

} // namespace standin
