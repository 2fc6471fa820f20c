/*
 * Turns a sales transaction's name into its view type by scanning a small table in order.
 */
#include "src/foundation/TxnTypeNames.h"

#include "src/foundation/Text.h"

namespace {

// Each name is a lookup key, so its spaces and capitals matter.
constexpr std::pair<const char*, TViewType> kTypeNames[] = {
    {"Invoice", TViewType::Invoice},
    {"Estimate", TViewType::Estimate},
    {"Sales Order", TViewType::SalesOrder},
    {"Payment", TViewType::ReceivePayment},
    {"Sales Receipt", TViewType::SalesReceipt},
    {"Credit Memo", TViewType::CreditMemo},
    {"Stmt Charge", TViewType::StatementCharge},
};

} // namespace

TViewType TxnTypeNameToViewType(const Util::TString& word)
{
    // "Sales Order" matches the third entry; "sales order" matches none and falls through to None.
    for (const auto& [name, type] : kTypeNames)
        if (EqualsExactly(word, name))
            return type;
    return TViewType::None;
}
