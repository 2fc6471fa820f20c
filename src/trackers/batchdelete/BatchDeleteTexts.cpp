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

std::string BatchDeleteDateText(DateType32 date)
{
    char text[kDateTextSize];
    return DateToString(text, date, kFourDigitYear);
}

std::string BatchDeleteMoneyText(const BalType& amount)
{
    char text[kMoneyTextSize];
    return Money2Str(text, amount, kMoneyPlain);
}

std::string BalanceDueText(const BalType& openBalance, std::size_t width, const std::string& total, bool usedPayment)
{
    char text[kListenerBalanceWidth];
    std::string due = Money2Str_s(text, std::min(width, sizeof text), openBalance, kMoneyPlain);
    if (due.empty() || due == "0.00")
        due = usedPayment ? "0" : total;
    return due;
}

const char* BatchDeleteCheckWord(TViewType type)
{
    const auto found = std::find_if(std::begin(kCheckWords), std::end(kCheckWords),
                                    [&](const CheckWord& check) { return check.type == type; });
    return found == std::end(kCheckWords) ? nullptr : found->word;
}

const char* ClearedStateWord(int cleared)
{
    constexpr const char* kWords[] = {"", "Pending", "Cleared", "Download"};
    return cleared >= 0 && cleared < static_cast<int>(std::size(kWords)) ? kWords[cleared] : "";
}
