#pragma once

// The texts that every tracker's rows share, whichever loader or change listener writes them, so that a row reads
// alike however it reached the window.

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <cstddef>
#include <string>

class TargType;

// With the year in full; the null date gives the empty text.
std::string TrackerDateText(DateType32 date);
std::string TrackerMoneyText(const BalType& amount);

// The buffers in which the loaders and the listeners write an open balance; none is wider than the listeners'.
inline constexpr std::size_t kLoaderBalanceWidth = 30;
inline constexpr std::size_t kListenerBalanceWidth = 128;

// What is left to pay. Nothing left shows the whole amount, except on a used payment, which owes "0".
std::string BalanceDueText(const BalType& openBalance, std::size_t width, const std::string& total, bool usedPayment);

// When the transaction's form was last sent, as a date; "Pending" while one waits; otherwise empty, as it is for no
// target or one without a valid name.
Util::TString GetTransactionSentStatus(TargType* target);

// What a listener's row says of the sending: the date of the last send, else "Pending" while the form is queued;
// empty when neither.
Util::TString ListenerSentStatus(TargType& target);
