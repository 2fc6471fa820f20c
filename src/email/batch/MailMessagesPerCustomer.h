#pragma once

// The messages of one customer of the income tracker's batch e-mail: made, locked, reported back into the batch
// record, and kept in the consolidated store.

#include "src/email/info/EmailInfo.h"
#include "tessara/email/ConsolidatedEmailStore.h"

namespace EmailInfoFetcherFromMailEngine {

// The customer's messages that hold their locks: one a transaction with the product's own e-mail service, else one
// for all. Writes each transaction's lock status (1 locked) and attachment name into the batch. A bad array throws
// _com_error(E_INVALIDARG), and then no lock is kept.
ConsolidatedEmailStore::MailMessageList PrepareMailMessageForCustomer(UEmailCNativeTransaction& batch);

} // namespace EmailInfoFetcherFromMailEngine

// Prepares the customer's messages, puts them into the store (unless it has the customer already) and gives their
// e-mail info. Without messages the info comes from the first transaction, and is empty when that cannot be read.
EmailInfo BuildEmailInfoForTransactions(UEmailCNativeTransaction& batch);

// The names of the message's attachments, in order; its forms are named by the host's rule.
std::vector<std::string> CollectAttachmentNames(CMailMessage& message);
