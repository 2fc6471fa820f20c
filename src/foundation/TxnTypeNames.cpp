#include "src/foundation/TxnTypeNames.h"

namespace {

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
    for (const auto& [name, type] : kTypeNames)
        if (Util::CompareStrings(word.c_str(), name, Util::CaseSensitive) == 0)
            return type;
    return TViewType::None;
}
