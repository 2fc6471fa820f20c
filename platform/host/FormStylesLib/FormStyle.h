#pragma once

#include "platform/host/TxnModelLib/TransTag.h"

#include <vector>

// The layout of a transaction's printed form.
class CFormStyle
{
public:
    virtual ~CFormStyle() = default;

    // Prints the open transaction with this style; false when nothing was printed.
    virtual bool Print(TEditHandle transaction) = 0;
    // Prints the transactions, by record number, as forms of the host's kind `code`; the host asks the user first.
    virtual void PrintMoneyBarTransaction(std::vector<int>* recNums, int code);
    // Prints the receive lists of the purchase orders, by record number, in the host's print layout `layout`.
    virtual void PrintBulkReceiveListPOs(std::vector<int>& recNums, short layout);
};
