#pragma once

// The texts that a transaction row of the income tracker and of the batch-delete window begins with, in the order of
// the window's record, with the widths of their fields there. A row goes on with texts of its own, numbered from
// kTransactionTexts:
//
//     struct MyRow : TransactionRowTexts
//     {
//         enum OwnText : std::size_t { Extra = kTransactionTexts, kTexts };
//         static constexpr auto kWidths = TransactionRowWidths<kTexts>({30});
//     };

#include <algorithm>
#include <array>
#include <cstddef>

struct TransactionRowTexts
{
    enum Text : std::size_t
    {
        TransactionDate,
        DueDate,
        Amount,
        Name,
        Status,
        TransactionView,
        DocNum,
        BalanceDue,
        SentStatus,
        Paid,
        Aging,
        Memo,
        Phone,
        Email,
        kTransactionTexts
    };

    static constexpr std::array<std::size_t, kTransactionTexts> kTransactionWidths = {11, 11, 30, 210, 10,   31, 21,
                                                                                      30, 31, 7,  11,  4096, 22, 101};
};

// The widths of a row of `Count` texts: the shared ones, then the row's own.
template <std::size_t Count>
constexpr std::array<std::size_t, Count> TransactionRowWidths(
    const std::array<std::size_t, Count - TransactionRowTexts::kTransactionTexts>& own)
{
    std::array<std::size_t, Count> widths{};
    std::copy(TransactionRowTexts::kTransactionWidths.begin(), TransactionRowTexts::kTransactionWidths.end(),
              widths.begin());
    std::copy(own.begin(), own.end(), widths.begin() + TransactionRowTexts::kTransactionTexts);
    return widths;
}
