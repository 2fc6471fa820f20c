/*
 * Turns estimates into invoices or sales orders, and sales orders into invoices, all through one
 * shared routine that saves a new transaction, links it to the source and marks the source
 * invoiced. CopyEst2Inv and SalesOrder2InvoiceCreate do this in one call. The estimate-to-order
 * route has steps: get the helper from the estimate, prepare, transfer, then clean up, with the
 * prepared flag and the opened order kept in the helper between calls.
 */
#include "platform/host/TransactionsLib/SalesConversions.h"

#include "platform/host/ToolsLib/Date.h"
#include "standin/control/Calls.h"
#include "standin/control/Transactions.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

using namespace standin;

namespace {

// What a conversion makes of its source: the same customer, lines and amount, new and dated today.
TransactionRecord ConvertedFrom(const TransactionRecord& source, TViewType type)
{
    TransactionRecord made{.type = type,
                           .date = GetSystemDate(),
                           .dueDate = GetSystemDate(),
                           .name = source.name,
                           .account = source.account,
                           .amount = source.amount,
                           .memo = source.memo,
                           .terms = source.terms,
                           .lines = source.lines};
    // The copied ids belong to the source's lines; keeping them would leave two lines answering to
    // one id.
    for (TransactionLine& line : made.lines)
        line.id = 0;
    return made;
}

// Makes the new transaction, links it to its source and closes the source; gives the new record number.
ULONG Convert(const TransactionRecord& source, TViewType type, TxnLinkType link)
{
    const ULONG made = SaveTransaction(ConvertedFrom(source, type));
    // Linking needs both record numbers, so it has to wait until the first save has given one to
    // the new transaction.
    LinkTransactions(source.recNum, made, link);
    TransactionRecord closed = source;
    closed.invoiced = true;
    SaveTransaction(closed);
    return made;
}

} // namespace

bool CopyEst2Inv(ULONG estimateRecNum)
{
    const auto estimate = FindTransaction(estimateRecNum, TViewType::Estimate);
    if (Fails("CopyEst2Inv", estimateRecNum) || !estimate)
        return false;
    Convert(*estimate, TViewType::Invoice, TxnLinkType::EstimateInvoice);
    return true;
}

// The helper is made on the first call and kept, so later calls reach the same prepared state. The
// estimate holds it in m_transfer; callers must not delete the pointer.
CEst2SOHelper* CEstimate::GetEst2SOHelper()
{
    if (Ask("CEstimate::GetEst2SOHelper", GetRecNum()).Failed())
        return nullptr;
    if (!m_transfer)
        m_transfer = std::make_shared<CEst2SOHelper>(*this);
    return m_transfer.get();
}

bool CEstimate::IsUpToDate() const
{
    return Ask("CEstimate::IsUpToDate", GetRecNum()).Or(!WasModifiedElsewhere());
}

// Closes an order that is still open because CleanUpAfterTransfer was not called after the
// transfer.
CEst2SOHelper::~CEst2SOHelper()
{
    if (m_order)
        m_order->Close(true);
}

HRESULT CEst2SOHelper::PrepareToTransfer()
{
    if (Fails("CEst2SOHelper::PrepareToTransfer", m_estimate->GetRecNum()) || m_estimate->WasDeletedElsewhere())
        return E_FAIL;
    m_prepared = true;
    return S_OK;
}

// Fails unless PrepareToTransfer succeeded first, and also while an earlier order is still held,
// so a second transfer needs a clean-up and a new preparation.
HRESULT CEst2SOHelper::TransferEntireEstimate()
{
    const auto estimate = FindTransaction(m_estimate->GetRecNum(), TViewType::Estimate);
    if (Fails("CEst2SOHelper::TransferEntireEstimate", m_estimate->GetRecNum()) || !m_prepared || !estimate || m_order)
        return E_FAIL;
    const ULONG order = Convert(*estimate, TViewType::SalesOrder, TxnLinkType::EstimateSalesOrder);
    m_order = static_cast<CSalesOrder*>(OpenTransactionForForm(order, TViewType::SalesOrder));
    return S_OK;
}

void CEst2SOHelper::CleanUpAfterTransfer()
{
    Note("CEst2SOHelper::CleanUpAfterTransfer", m_estimate->GetRecNum());
    m_prepared = false;
    // The exchange clears m_order before closing, so the destructor does not close the same order
    // again.
    if (m_order)
        std::exchange(m_order, nullptr)->Close(true);
}

CTransferredDocuments* CSalesOrder::GetTransferredDocuments()
{
    static CTransferredDocuments documents;
    return Ask("CSalesOrder::GetTransferredDocuments", GetRecNum()).Or(false) ? &documents : nullptr;
}

void CTransferredDocuments::AttachToOrder()
{
    Record("CTransferredDocuments::AttachToOrder");
}

// The caller's pointer is nulled first and so stays null on each failure. Passing a null invoice
// is allowed: the invoice is still made, but not opened.
HRESULT SalesOrder2InvoiceCreate(CSalesOrder* order, CTransaction** invoice, bool partial, FormWinTag* form,
                                 bool interactive)
{
    if (invoice)
        *invoice = nullptr;
    const auto stored = order ? FindTransaction(order->GetRecNum(), TViewType::SalesOrder) : nullptr;
    if (Fails("SalesOrder2InvoiceCreate", order ? order->GetRecNum() : 0, partial, form != nullptr, interactive) ||
        !stored || !stored->IsOpen())
        return E_FAIL;
    const ULONG made = Convert(*stored, TViewType::Invoice,
                               partial ? TxnLinkType::SalesOrderPartialInvoice : TxnLinkType::SalesOrderInvoice);
    if (invoice)
        *invoice = OpenTransactionForForm(made, TViewType::Invoice);
    return S_OK;
}
