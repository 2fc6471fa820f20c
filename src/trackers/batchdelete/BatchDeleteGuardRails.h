#pragma once

// Why a transaction of the batch-delete window may be neither deleted nor voided. The loaders and the change listener
// judge a row by the same rules, so that a row reads alike whichever of them made it.

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/TxnModelLib/ViewType.h"

#include <cstdint>
#include <string>
#include <string_view>

// A row's verdict: it stays enabled until a rule blocks it, and each rule that does adds one bulleted line.
struct GuardRails
{
    bool enabled = true;
    std::string message;

    void Block(std::string_view sentence);
};

inline constexpr char kDepositedPayment[] =
    "You can't delete or void this transaction, because you've already deposited this payment.";

// What the company's books say, as its preferences give it; nothing is closed or copied while no company is open.
struct ClosedBooks
{
    DateType32 closingDate;
    bool isAccountantsCopy = false;
    bool accountantsCopyExists = false;
    std::int64_t splitTime = 0;
    DateType32 dividingDate;

    static ClosedBooks Read();
};

// What of the transaction the rules look at.
struct GuardedTransaction
{
    TViewType type = TViewType::None;
    DateType32 date;
    std::int64_t modified = 0; // seconds since 1970
    bool directDeposit = false;
};

// The closed period, the types that are never deleted, the accountant's copy and direct deposit, in that order.
void ApplyGuardRails(GuardRails& rails, const ClosedBooks& books, const GuardedTransaction& transaction);
