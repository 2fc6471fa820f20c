/*
 * Makes the dates, amounts and sending states that tracker rows show, using the host's own
 * formatting and its record of sent forms.
 */
#include "src/trackers/common/RowTexts.h"

#include "platform/host/FeatureServicesLib/SendFormsMessageHelper.h"
#include "platform/host/TxnModelLib/TargType.h"

#include <algorithm>

std::string TrackerDateText(DateType32 date)
{
    char text[kDateTextSize];
    return DateToString(text, date, kFourDigitYear);
}

std::string TrackerMoneyText(const BalType& amount)
{
    char text[kMoneyTextSize];
    return Money2Str(text, amount, kMoneyPlain);
}

std::string BalanceDueText(const BalType& openBalance, std::size_t width, const std::string& total, bool usedPayment)
{
    char text[kListenerBalanceWidth];
    // The width is capped at the buffer's size, so a larger request cannot write past it.
    std::string due = Money2Str_s(text, std::min(width, sizeof text), openBalance, kMoneyPlain);
    // The formatted text is tested, not the amount: with a total of 250.00, an open balance of
    // "0.00" shows 250.00, or "0" on a used payment.
    if (due.empty() || due == "0.00")
        due = usedPayment ? "0" : total;
    return due;
}

Util::TString GetTransactionSentStatus(TargType* target)
{
    if (!target || !target->GetName().IsValid())
        return "";
    const auto forms = SendFormsMessageHelper::GetTransactionSendForm(target->GetRecNum(), target->GetViewType());
    // A last message of type kAnySendMessage does not count as sent, and the search goes on to
    // pending messages.
    if (forms && forms->GetLastSentMessageType() != kAnySendMessage)
        return TrackerDateText(forms->GetSentDate()).c_str();
    if (SendFormsMessageHelper::IsMessagePending(target->GetRecNum(), target->GetViewType(), kAnySendMessage))
        return "Pending";
    return "";
}

Util::TString ListenerSentStatus(TargType& target)
{
    const bool queued = target.GetOrbixState() == kOrbixQueuedForSending;
    // This text may itself be "Pending"; the queued state matters only when it is empty.
    if (const Util::TString sent = GetTransactionSentStatus(&target); sent.Length())
        return sent;
    return queued ? "Pending" : "";
}
