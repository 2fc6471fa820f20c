#include "platform/host/FormStylesLib/FormStyle.h"

#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "standin/control/Calls.h"
#include "standin/control/Printing.h"
#include "standin/control/Transactions.h"

using namespace standin;

namespace {

ULONG RecNumOf(const CTransaction* transaction)
{
    return transaction ? transaction->GetRecNum() : 0;
}

TViewType TypeOf(const CTransaction* transaction)
{
    return transaction ? transaction->GetViewType() : TViewType::None;
}

} // namespace

void CFormStyle::PrintMoneyBarTransaction(std::vector<int>* recNums, int code)
{
    Record("CFormStyle::PrintMoneyBarTransaction", recNums ? recNums->size() : 0, code);
    for (const int recNum : recNums ? *recNums : std::vector<int>{})
    {
        const auto stored = FindTransaction(static_cast<ULONG>(recNum));
        The<Printing>().printed.push_back({"CFormStyle::PrintMoneyBarTransaction", static_cast<ULONG>(recNum),
                                           stored ? stored->type : TViewType::None, code});
    }
}

void CFormStyle::PrintBulkReceiveListPOs(std::vector<int>& recNums, short layout)
{
    Record("CFormStyle::PrintBulkReceiveListPOs", recNums.size(), layout);
    for (const int recNum : recNums)
    {
        const auto stored = FindTransaction(static_cast<ULONG>(recNum));
        The<Printing>().printed.push_back({"CFormStyle::PrintBulkReceiveListPOs", static_cast<ULONG>(recNum),
                                           stored ? stored->type : TViewType::None, layout});
    }
}

bool SalesFormStyle::Print(TEditHandle transaction)
{
    const TransactionRecord& record = transaction->trans->Record();
    if (Fails("CFormStyle::Print", record.recNum))
        return false;
    The<Printing>().printed.push_back({"CFormStyle::Print", record.recNum, record.type});
    return true;
}

CFormStyle* CSalesTransaction::GetFormStyle() const
{
    if (!Ask("CSalesTransaction::GetFormStyle", GetRecNum()).Or(Record().formStyle != 0, false))
        return nullptr;
    return &The<Printing>().salesStyles[GetViewType()];
}

void CReceivePaymentsForm::PrintPaymentReceipt(CTransaction* payment)
{
    Record("CReceivePaymentsForm::PrintPaymentReceipt", RecNumOf(payment));
    The<Printing>().printed.push_back({"CReceivePaymentsForm::PrintPaymentReceipt", RecNumOf(payment), TypeOf(payment),
                                       0, GetCurrentPayRcptTransTempalteId()});
}

void CGeneralJournalForm::OnPrintMoneyBar(CTransaction* entry)
{
    Record("CGeneralJournalForm::OnPrintMoneyBar", RecNumOf(entry));
    The<Printing>().printed.push_back({"CGeneralJournalForm::OnPrintMoneyBar", RecNumOf(entry), TypeOf(entry)});
}
