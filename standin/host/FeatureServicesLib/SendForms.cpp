/*
 * Tells from the stored transaction how its form was last sent and whether a send is still
 * waiting. Both calls look the transaction up afresh, and a call made to fail answers like one
 * whose transaction is not found.
 */
#include "platform/host/FeatureServicesLib/SendFormsMessageHelper.h"

#include "standin/control/Calls.h"
#include "standin/control/Transactions.h"

#include <algorithm>

using namespace standin;

namespace {

constexpr int kEmail = 0;
constexpr int kPrint = 1;

DateType32 DayOf(ULONG moment)
{
    DateType32 day;
    day.Set(moment);
    return day;
}

} // namespace

std::unique_ptr<TransactionSendForms> SendFormsMessageHelper::GetTransactionSendForm(ULONG recNum, TViewType type)
{
    if (Fails("SendFormsMessageHelper::GetTransactionSendForm", recNum, type))
        return nullptr;
    const StoredTransaction txn = FindTransaction(recNum, type);
    if (!txn)
        return nullptr;
    // Zero in both moments means never sent, which is a result of its own, unlike the null for a
    // missing transaction.
    if (!txn->emailed && !txn->printed)
        return std::make_unique<TransactionSendForms>(kAnySendMessage, NullDate);
    // The later moment decides, and a tie goes to e-mail.
    const bool emailedLast = txn->emailed >= txn->printed;
    return std::make_unique<TransactionSendForms>(emailedLast ? kEmail : kPrint,
                                                  DayOf(std::max(txn->emailed, txn->printed)));
}

bool SendFormsMessageHelper::IsMessagePending(ULONG recNum, TViewType type, int messageType)
{
    if (Fails("SendFormsMessageHelper::IsMessagePending", recNum, type, messageType))
        return false;
    const StoredTransaction txn = FindTransaction(recNum, type);
    if (!txn)
        return false;
    switch (messageType)
    {
    case kEmail:
        return txn->toBeEmailed;
    case kPrint:
        return txn->toBePrinted;
    default:
        // A message type other than these two asks whether either send is waiting.
        return txn->toBeEmailed || txn->toBePrinted;
    }
}
