#pragma once

// The host messages that the income tracker's actions show, by the host's own numbers.

inline constexpr int kTransactionUnavailable = 1978;

// A warning of the host's, by its number.
void Warn(int messageId);

// What an action says when it cannot open what it acts on: only other users can be the reason worth telling, so a
// single user is told nothing.
void WarnUnavailable();
