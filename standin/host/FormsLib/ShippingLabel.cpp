#include "platform/host/FormsLib/ShippingLabel.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Printing.h"

#include <cstring>

using namespace standin;

namespace {

constexpr const char* kLabels = "shipping labels";

} // namespace

LabelEdit* AllocLabelEdit()
{
    if (Fails("AllocLabelEdit"))
        return nullptr;
    AccountOf(kLabels).Lend();
    return new LabelEdit();
}

void FreeLabelEdit(LabelEdit* label)
{
    if (!label)
        return;
    AccountOf(kLabels).TakeBack();
    delete label;
}

void DoShippingLabel(LabelEdit* label)
{
    std::string text;
    for (const auto& line : label->lines)
        text += std::string(line, strnlen(line, sizeof line)) + "\n";
    Record("DoShippingLabel", text);
    The<Printing>().labels.push_back(text);
}
