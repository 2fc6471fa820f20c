/*
 * Keeps a single shared batch-delete transaction loader, made at the first request and made anew
 * if one is requested after a release.
 */
#include "src/trackers/batchdelete/BatchDeleteTransactionLoader.h"

#include <utility>

namespace {

BatchDeleteTransactionLoader* g_holder = nullptr;

} // namespace

BatchDeleteTransactionLoader::~BatchDeleteTransactionLoader() = default;

BatchDeleteTransactionLoader* GetBatchDeleteTransactionLoader()
{
    if (!g_holder)
        g_holder = new BatchDeleteTransactionLoader();
    return g_holder;
}

void ReleaseBatchDeleteTransactionLoader()
{
    // The pointer is cleared before the loader is deleted, and a second release deletes null,
    // which does nothing.
    delete std::exchange(g_holder, nullptr);
}
