#pragma once

// The income tracker's view of unbilled time and costs. Its rows come from the host's unbilled view, which the bridge
// keeps from the first fetch until the income tracker closes, and not from a canned query.

#include "src/trackers/loaders/IncomeTrackerDataLoader.h"

class TimeAndCostsDataLoader final : public IncomeTrackerDataLoader
{
public:
    // Reads every entry at once, whatever the row limit; adds nothing when the unbilled view cannot be made.
    void FetchTransaction(int maxRows) override;
    Util::TString GetQueryName() override { return {}; }
};

// Advised to the unbilled model: pushes its whole result set to the income tracker afresh.
void OnTimeAndCostsResultSetChanged();

// Drops the unbilled view; the next fetch makes and advises a new one.
void ReleaseTimeAndCostsView();
