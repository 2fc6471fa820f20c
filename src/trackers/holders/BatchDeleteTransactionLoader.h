#pragma once

#include "src/trackers/holders/MoneyBarDataLoader.h"

// The batch-delete window's holder. It has no default kinds: the window always names the kind it wants.
class BatchDeleteTransactionLoader final : public MoneyBarDataLoader
{
public:
    ~BatchDeleteTransactionLoader() override;
};

// Made on first use; it lives until released.
BatchDeleteTransactionLoader* GetBatchDeleteTransactionLoader();
// Deletes the holder with its loaders; nothing when there is none.
void ReleaseBatchDeleteTransactionLoader();
