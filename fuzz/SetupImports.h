#pragma once

// Any text from the set-up windows, read into an open company that starts empty each time: the bridge must neither
// crash nor leave a lock, a transaction or a block behind, whatever the text holds.

#include "fuzz/Require.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Ledger.h"
#include "standin/control/ListStore.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"

#include <string>

template <class Read>
int FuzzSetupText(const std::uint8_t* data, std::size_t size, Read&& read)
{
    static const bool opened = [] {
        standin::StopJournalling();
        standin::OpenCompany();
        return true;
    }();
    static_cast<void>(opened);
    standin::ClearLists();
    standin::ClearTransactions();
    standin::The<PrefsValues>() = PrefsValues();
    const std::string text = TextOf(data, size);
    read(text.c_str());
    Require(standin::HeldLocks().empty() && standin::Audit().empty());
    return 0;
}
