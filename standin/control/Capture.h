#pragma once

// The host's document capture, as its worker (platform/host/CaptureLib/SNSTxnWorker.h) keeps it.
//
// The worker works on the company: a transaction made of a receipt is saved with its vendor, amount, date, accounts and
// one line; a document is stored among the company's documents and attached to a transaction as documents are.
//
// Matching. A receipt matches a transaction of the kind it asks for (when it names none: a bill, check, credit-card
// charge or vendor credit) whose name is the receipt's vendor, whatever its case; whose amount is the receipt's; and
// whose date lies within kMatchWindowDays days of the receipt's, either way. The match code is 1 for the same date and
// 2 for another within the window. Matches come nearest date first, then by record number. The transactions are found
// through an index by vendor and amount, made again once the company's transactions or names have changed, so that
// each receipt of a batch costs a look-up.
//
// Each worker call passes through standin::Ask under its own name ("SNSTxnWorker::matchTxns"): a fault fails it by
// status or throws, and a scripted number is the status code it answers with, doing nothing.

#include "platform/host/CaptureLib/SNSTxnWorker.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "standin/control/Host.h"

#include <string>
#include <utility>
#include <vector>

namespace standin {

inline constexpr int kMatchWindowDays = 7;

// The host's type of a kind of capture transaction; TViewType::None for a kind it does not have.
TViewType ViewTypeOfCapture(TXN_TYPE type);

// Drops the worker's index and the lists that it hands out, which it makes again at its next call: for a company that
// is emptied all at once, whose records they would keep until then.
void ForgetCaptureIndexes();

struct CaptureState
{
    // The transactions whose forms openTxnEdit opened, in order.
    std::vector<std::pair<ULONG, TViewType>> opened;
};

} // namespace standin
