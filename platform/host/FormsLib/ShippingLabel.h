#pragma once

// The host's shipping labels: a record of address lines, printed on the label printer.

struct LabelEdit
{
    static constexpr int kLines = 5;
    static constexpr int kLineLength = 41;

    char lines[kLines][kLineLength + 1] = {};
};

// Null when no record can be made; FreeLabelEdit frees it.
LabelEdit* AllocLabelEdit();
void FreeLabelEdit(LabelEdit* label);
// Prints the label's lines.
void DoShippingLabel(LabelEdit* label);
