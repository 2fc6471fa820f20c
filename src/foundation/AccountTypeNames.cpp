#include "src/foundation/AccountTypeNames.h"

#include <iterator>

namespace {

constexpr const char* kTypeWords[] = {
    "Bank",
    "Accounts Receivable",
    "Other Current Asset",
    "Fixed Asset",
    "Other Asset",
    "Accounts Payable",
    "Credit Card",
    "Other Current Liability",
    "Long Term Liability",
    "Equity",
    "Income",
    "Cost of Goods Sold",
    "Expense",
    "Other Income",
    "Other Expense",
    "Non-Posting",
};

} // namespace

const char* AccountTypeName(AccntTypeType type)
{
    const auto index = static_cast<std::size_t>(type);
    return type >= AccntTypeType::Bank && index < std::size(kTypeWords) ? kTypeWords[index] : nullptr;
}
