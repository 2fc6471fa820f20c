#include "platform/host/ListsLib/CCurrencyHelper.h"

BalType CCurrencyHelper::GetHomeToForeignAmount(const BalType& home, double exchangeRate)
{
    if (!(exchangeRate > 0) || home.flags & BalType::kEmpty)
        return home;
    return Double2Bal(Bal2Double(home) / exchangeRate, 0);
}
