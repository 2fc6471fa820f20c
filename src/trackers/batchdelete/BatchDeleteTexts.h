#pragma once

// The texts that the batch-delete loaders and its change listener write alike.

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/Money.h"

#include <cstddef>
#include <string>

// With the year in full; the null date gives the empty text.
std::string BatchDeleteDateText(DateType32 date);
std::string BatchDeleteMoneyText(const BalType& amount);

// The buffers in which the loaders and the listener write an open balance; none is wider than the listener's.
inline constexpr std::size_t kLoaderBalanceWidth = 30;
inline constexpr std::size_t kListenerBalanceWidth = 128;

// What is left to pay. Nothing left shows the whole amount, except on a used payment, which owes "0".
std::string BalanceDueText(const BalType& openBalance, std::size_t width, const std::string& total, bool usedPayment);

// The word of a check that the window shows, or null for a type that is not one. Only checks carry an account, a
// cleared state and direct deposit.
const char* BatchDeleteCheckWord(TViewType type);
// "Pending", "Cleared", "Download" or empty.
const char* ClearedStateWord(int cleared);
