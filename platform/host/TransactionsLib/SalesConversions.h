#pragma once

// The host's ways of turning one sales transaction into the next: an estimate into an invoice or a sales order, a
// sales order into an invoice. Each records the link between the two, and what was converted is closed.

#include "platform/host/FormsLib/FormWin.h"
#include "platform/host/TransactionsLib/TransactionKinds.h"

// Makes the invoice of the whole estimate. False when the estimate cannot be read or the invoice cannot be made.
bool CopyEst2Inv(ULONG estimateRecNum);

// Turns one estimate into a new sales order, which enters the company when the transfer runs. A result below 0 is a
// failure; after any step, CleanUpAfterTransfer gives up what the transfer holds.
class CEst2SOHelper
{
public:
    explicit CEst2SOHelper(CEstimate& estimate) : m_estimate(&estimate) {}
    CEst2SOHelper(const CEst2SOHelper&) = delete;
    CEst2SOHelper& operator=(const CEst2SOHelper&) = delete;
    ~CEst2SOHelper();

    HRESULT PrepareToTransfer();
    HRESULT TransferEntireEstimate();
    void CleanUpAfterTransfer();

    // The order that the transfer made, open for its form; null before the transfer and after the clean-up.
    CSalesOrder* GetSalesOrder() const { return m_order; }

private:
    CEstimate* m_estimate;
    CSalesOrder* m_order = nullptr;
    bool m_prepared = false;
};

// Documents that a sales order takes over from the estimate that it was made from.
class CTransferredDocuments
{
public:
    // Attaches them to the order.
    void AttachToOrder();
};

// Makes the invoice of a sales order, with the front form as its parent when there is one. `invoice`, when given,
// receives the new invoice, open, for the caller to close. 0 when it was made.
HRESULT SalesOrder2InvoiceCreate(CSalesOrder* order, CTransaction** invoice, bool partial, FormWinTag* form,
                                 bool interactive);
