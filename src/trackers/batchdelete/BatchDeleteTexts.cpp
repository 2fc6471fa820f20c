/*
 * Looks up the words for a check type or a cleared code in fixed tables; a type outside its table
 * gives null, a code outside its range gives empty text.
 */
#include "src/trackers/batchdelete/BatchDeleteTexts.h"

#include <algorithm>
#include <iterator>

namespace {

struct CheckWord
{
    TViewType type;
    const char* word;
};

constexpr CheckWord kCheckWords[] = {
    {TViewType::Check, "Check"},
    {TViewType::Paycheck, "Pay Check"},
    {TViewType::BillPaymentCheck, "Bill Pmt-Check"},
    {TViewType::SalesTaxPaymentCheck, "Sales Tax Payment"},
    {TViewType::LiabilityCheck, "Liability Check"},
    {TViewType::RefundCheck, "Refund Check"},
};

} // namespace

const char* BatchDeleteCheckWord(TViewType type)
{
    const auto found = std::find_if(std::begin(kCheckWords), std::end(kCheckWords),
                                    [&](const CheckWord& check) { return check.type == type; });
    return found == std::end(kCheckWords) ? nullptr : found->word;
}

const char* ClearedStateWord(int cleared)
{
    constexpr const char* kWords[] = {"", "Pending", "Cleared", "Download"};
    // The code is the index, so 2 gives "Cleared"; 0 picks the empty word, and -1 or 4 fails the
    // range test.
    return cleared >= 0 && cleared < static_cast<int>(std::size(kWords)) ? kWords[cleared] : "";
}
