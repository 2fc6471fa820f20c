#include "platform/host/BusinessRulesLib/TXNConfirm.h"

#include "standin/control/Ledger.h"
#include "standin/control/Transactions.h"

TXNConfirm::TXNConfirm()
{
    standin::AccountOf(standin::kConfirmations).Lend();
}

TXNConfirm::~TXNConfirm()
{
    standin::AccountOf(standin::kConfirmations).TakeBack();
}
