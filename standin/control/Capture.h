#pragma once

// The host's document capture, as its worker (platform/host/CaptureLib/SNSTxnWorker.h) keeps it.
//
// The worker works on the company: a transaction made of a receipt is saved with its vendor, amount, date, accounts and
// one line; a document is stored among the company's documents and attached to a transaction as documents are.
//
// Matching. A receipt matches a transaction that may record the same purchase: one whose name, of whatever kind (a
// check may be written to an employee or a customer), is the receipt's vendor, whatever its case; whose amount is the
// receipt's; whose date lies within kMatchWindowDays days of the receipt's, either way; and whose kind goes with the
// kind the receipt asks to become. A bill and a vendor credit are what is owed, so a receipt asking for either matches
// both; a check and a credit-card charge are what was paid, so a receipt asking for either matches both, whichever
// way it was paid; a receipt naming no kind matches all four, and one naming a kind the worker does not know matches
// none. Each match reports its own kind and the kind of its name (CName::GetType). The match code is 1 for the same
// date and 2 for another within the window. Matches of the kind asked for come first, then nearest date first, then by
// record number. The transactions are found through an index by name and amount, made again once the company's
// transactions or names have changed, so that each receipt of a batch costs a look-up.
//
// Each worker call passes through standin::Ask under its own name ("SNSTxnWorker::matchTxns"): a fault fails it by
// status or throws, and a scripted number is the status code it answers with, doing nothing. A call that takes a
// receipt journals all of its members in their order (name, amount, date, the paying, expense, class, job and further
// ids, reference number, memo), then its other arguments.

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
