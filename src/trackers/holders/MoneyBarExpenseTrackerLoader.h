#pragma once

#include "src/foundation/FirstUse.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"

// The expense tracker's holder: purchase orders, open bills, paid bills.
class MoneyBarExpenseTrackerLoader final : public MoneyBarDataLoader
{
public:
    // Made on first use; it lives until destroyed.
    static MoneyBarExpenseTrackerLoader* GetInstance();
    // Deletes the holder with its loaders; nothing when there is none.
    static void DestroyInstance();

    ~MoneyBarExpenseTrackerLoader() override;

private:
    friend class FirstUse<MoneyBarExpenseTrackerLoader>;
    MoneyBarExpenseTrackerLoader();
};
