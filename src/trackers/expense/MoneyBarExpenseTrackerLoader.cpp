/*
 * Keeps a single holder behind a plain pointer, built by the first GetInstance and deleted by
 * DestroyInstance.
 */
#include "src/trackers/expense/MoneyBarExpenseTrackerLoader.h"

#include <utility>

namespace {

MoneyBarExpenseTrackerLoader* g_holder = nullptr;

} // namespace

MoneyBarExpenseTrackerLoader::MoneyBarExpenseTrackerLoader()
{
    m_defaultKinds = {6, 7, 9};
}

MoneyBarExpenseTrackerLoader::~MoneyBarExpenseTrackerLoader() = default;

MoneyBarExpenseTrackerLoader* MoneyBarExpenseTrackerLoader::GetInstance()
{
    if (!g_holder)
        g_holder = new MoneyBarExpenseTrackerLoader();
    return g_holder;
}

void MoneyBarExpenseTrackerLoader::DestroyInstance()
{
    // The pointer is nulled before the delete, so a later GetInstance builds a fresh holder.
    delete std::exchange(g_holder, nullptr);
}
