#pragma once

// The batch-delete window's change listener, and what it reads of a transaction's links. While the listener exists
// and the window runs, each change to a transaction or a name reaches the window as one row or one name record,
// before the host's notice returns.

#include "platform/windows/Types.h"

#include <string>

class CTransaction;
class MorvWPFTransactionInterface;
class TargType;

class BatchDeleteTransactionDataMgr
{
public:
    // Does nothing when already listening.
    static void InitDataChangeListener();
    static void TerminateDataChangeListener();
    static bool IsListening();
    static void InitViewModelEvents();

    // The transaction's links as an "AllLinksData" aggregate of "Link" elements; empty when the transaction cannot be
    // opened or the host has no links for it.
    static std::string ReadBDTLinksForTransaction(LONG recNum);
};

enum class LinkReading
{
    Xml,   // one "Link" element a linked transaction, inside "AllLinksData"
    Codes, // the short codes of what it is linked to, in the window's order, joined by ", "
};

// Reads the links of an open transaction. A deposit among them sets `deposited`, which nothing clears. A linked
// transaction comes once, by its first link.
std::string ReadTransactionLinks(CTransaction& transaction, LinkReading reading, bool& deposited);

// Whether the row may be deleted or voided, and why not. Missing arguments are logged and leave the row as it was.
void UpdateGuardRails(TargType* target, MorvWPFTransactionInterface* row, CTransaction* transaction, bool deposited);

// The window's native state ends: its loaders and the money bar's listener, and it no longer runs. The batch-delete
// listener stays; it ignores what happens while the window is closed.
void EndBatchDeleteWindow();
