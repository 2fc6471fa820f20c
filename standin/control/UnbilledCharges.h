#pragma once

// What has been spent for customers and jobs and not invoiced yet.
//
//     AddUnbilledCharge({.customer = ada, .kind = UnbilledKind::Time, .amount = BalType::FromCents(9000)});

#include "platform/host/UtilitiesLib/Money.h"

#include <vector>

namespace standin {

enum class UnbilledKind : int
{
    Time = 0,
    Expense = 1,
    Mileage = 2,
    Item = 3,
};

struct UnbilledCharge
{
    int customer = 0; // a customer or job of the name list
    UnbilledKind kind = UnbilledKind::Time;
    BalType amount;
};

struct UnbilledCharges
{
    std::vector<UnbilledCharge> charges;
    std::vector<void (*)()> advised; // the models' listeners, told of every change
    int views = 0;                   // unbilled views alive
};

// Each tells the listeners, as the host does when time or costs are entered or billed.
void AddUnbilledCharge(UnbilledCharge charge);
// Gives the invoice's record number, 0 when there was nothing to bill.
unsigned int BillUnbilledCharges(int customer);

} // namespace standin
