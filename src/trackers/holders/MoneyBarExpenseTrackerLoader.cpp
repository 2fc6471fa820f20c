/*
 * Provides the expense tracker's one shared holder through FirstUse, which can reach the private
 * constructor as a friend; pointers from GetInstance end with DestroyInstance.
 */
#include "src/trackers/holders/MoneyBarExpenseTrackerLoader.h"

#include "src/foundation/FirstUse.h"

namespace {

FirstUse<MoneyBarExpenseTrackerLoader> g_holder;

} // namespace

MoneyBarExpenseTrackerLoader::MoneyBarExpenseTrackerLoader()
{
    m_defaultKinds = {6, 7, 9};
}

MoneyBarExpenseTrackerLoader::~MoneyBarExpenseTrackerLoader() = default;

MoneyBarExpenseTrackerLoader* MoneyBarExpenseTrackerLoader::GetInstance()
{
    return &g_holder.Get();
}

void MoneyBarExpenseTrackerLoader::DestroyInstance()
{
    g_holder.Release();
}
