#pragma once

#include "platform/host/TxnModelLib/TransChanged.h"
#include "platform/host/TxnModelLib/TxList.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "tessara/export.h"
#include "tessara/owner.h"

#include <vector>

// An invoice as the transaction left pane shows it. A value that the invoice lacks is empty.
struct InvoiceRow
{
    Util::TString customer;
    Util::TString dueDate; // 03/15/2024
    Util::TString number;
    Util::TString amount;
    Util::TString paid; // "TRUE" or "FALSE"; empty for a void invoice
    Util::TString id;   // the record number
    Util::TString date;
    Util::TString voidMark;    // "Void"
    Util::TString pendingMark; // "Pending"
};

// The invoices of one load, or the one invoice of one notice. Made on the stack for that and no longer.
class TESSARA_API InvoiceDataH
{
public:
    InvoiceDataH();
    // A copy takes the rows and the current row. The list of the host stays with the original, which alone closes it.
    InvoiceDataH(const InvoiceDataH& other);
    InvoiceDataH& operator=(const InvoiceDataH& other);
    ~InvoiceDataH();

    // Reads every invoice, in the host's order, into the rows. The host's status, or E_FAIL when it could not ask.
    HRESULT FetchAllInvoices();

    // A target without a date gives no row. A failure is logged and leaves the rows and the current row as they were.
    void ReadInvoiceDataFrTargPtr(TargType* target, bool asCurrent);
    void PushEnteredInvoice(TargType* target);

    // Tells the pane of an invoice that was added, changed or is about to be deleted.
    void NotifyInvoiceTransactionChanged(TargType* target, TransChangedNotifyMsg kind);

    const std::vector<InvoiceRow>& Rows() const { return m_rows; }
    const InvoiceRow& CurrentRow() const { return m_current; }

private:
    // False when no row was built.
    bool ReadRow(TargType* target, bool asCurrent);

    Owner<TxListTag*, CloseTxList> m_list;
    std::vector<InvoiceRow> m_rows;
    InvoiceRow m_current;
};
