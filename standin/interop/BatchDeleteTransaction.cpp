#include "platform/interop/BatchDeleteTransaction.h"

#include "standin/control/Calls.h"
#include "standin/control/MoneyBar.h"

bool BatchDeleteTransactionViewModel::SetBatchDeleteTransactionData(BSTR xml)
{
    if (standin::Fails("BatchDeleteTransactionViewModel::SetBatchDeleteTransactionData"))
        return false;
    standin::The<standin::BatchDeleteTransactions>().data.emplace_back(xml ? xml : L"");
    return true;
}
