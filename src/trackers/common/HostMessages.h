#pragma once

// The host's warnings that the trackers' actions show, by the host's own numbers. Each tells the host where it comes
// from: the file, line and function that asked for it, which is the action's own place unless the action passes on
// the place it was given.

#include "platform/host/UtilitiesLib/Ops.h"

class CTransaction;

inline constexpr int kTransactionUnavailable = 1978;
inline constexpr int kChangedByAnotherUser = 1979;
inline constexpr int kDeletedByAnotherUser = 1980;

// A warning of the host's, by its number.
void Warn(int messageId, const Util::SourceContext& caller = Util::SourceContext());

// What an action says when it cannot open what it acts on: only other users can be the reason worth telling, so a
// single user is told nothing.
void WarnUnavailable(const Util::SourceContext& caller = Util::SourceContext());

// In multi-user mode, whether another user has changed or deleted the transaction since it was read; the user is
// warned of the first that holds, and the action goes no further.
bool WarnIfChangedElsewhere(CTransaction& transaction, const Util::SourceContext& caller = Util::SourceContext());
