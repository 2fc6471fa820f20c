#pragma once

// While it is on, the host handles transactions as part of one batch: it holds back what it would ask the user about
// each one.
void SetBatchTxnMode(bool on);
bool IsBatchTxnMode();
