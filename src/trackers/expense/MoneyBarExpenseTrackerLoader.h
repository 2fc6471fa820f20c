#pragma once

#include "src/trackers/holders/MoneyBarDataLoader.h"

// The expense tracker's holder: purchase orders, open bills, paid bills.
class MoneyBarExpenseTrackerLoader final : public MoneyBarDataLoader
{
public:
    MoneyBarExpenseTrackerLoader();
    ~MoneyBarExpenseTrackerLoader() override;
};

// Made on first use; it lives until released.
MoneyBarExpenseTrackerLoader* GetMoneyBarExpenseTrackerLoader();
// Deletes the holder with its loaders; nothing when there is none.
void ReleaseMoneyBarExpenseTrackerLoader();
