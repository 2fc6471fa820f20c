#include "platform/interop/BatchDeleteTransaction.h"

#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"
#include "standin/control/MoneyBar.h"

bool BatchDeleteTransactionViewModel::SetBatchDeleteTransactionData(BSTR xml)
{
    if (standin::Fails("BatchDeleteTransactionViewModel::SetBatchDeleteTransactionData"))
        return false;
    standin::The<standin::BatchDeleteTransactions>().data.push_back(AnsiFromWide(xml ? xml : L""));
    return true;
}
