/*
 * Hands out one shared holder, made on demand, whose pointer must not be used after
 * ReleaseBatchDeleteTransactionLoader.
 */
#include "src/trackers/holders/BatchDeleteTransactionLoader.h"

#include "src/foundation/FirstUse.h"

namespace {

FirstUse<BatchDeleteTransactionLoader> g_holder;

} // namespace

BatchDeleteTransactionLoader::~BatchDeleteTransactionLoader() = default;

BatchDeleteTransactionLoader* GetBatchDeleteTransactionLoader()
{
    return &g_holder.Get();
}

void ReleaseBatchDeleteTransactionLoader()
{
    g_holder.Release();
}
