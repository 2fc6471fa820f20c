#pragma once

// Makes the loader of a numbered list kind:
//   0 all income, 1 invoices, 3 estimates, 4 sales orders, 5 paid, 10 unbilled time and costs;
//   6 purchase orders, 7 open bills, 9 paid bills (the expense tracker);
//   11 invoices, 12 checks, 13 bills, 14 sales orders (batch delete).

#include "src/trackers/loaders/AbstractMoneyBarDataLoader.h"

class MoneyBarDataLoaderFactory
{
public:
    // Made on first use.
    static MoneyBarDataLoaderFactory* GetInstance();

    // A new loader that the caller owns; null for a kind without one, and when memory runs out.
    AbstractMoneyBarDataLoader* CreateLoader(int kind);
};
