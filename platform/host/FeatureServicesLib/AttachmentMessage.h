#pragma once

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/TString.h"

// One attachment of an outgoing message: a form or a file.
class CAttachmentMessage
{
public:
    // The kinds of form.
    static constexpr int kFormType_Invoice = 1;
    static constexpr int kFormType_Estimate = 2;
    static constexpr int kFormType_Statement = 3;
    static constexpr int kFormType_SalesOrder = 4;
    static constexpr int kFormType_CashReceipt = 5;
    static constexpr int kFormType_CreditMemo = 6;
    static constexpr int kFormType_PurchaseOrder = 7;
    static constexpr int kFormType_Report = 8;
    static constexpr int kFormType_Paystub = 9;
    static constexpr int kFormType_PayReceipt = 19;
    static constexpr int kFormType_BillPay = 20;

    // The words by which the outbox names the kinds.
    static constexpr const char* kFormWord_Invoice = "Invoice";
    static constexpr const char* kFormWord_Estimate = "Estimate";
    static constexpr const char* kFormWord_Statement = "Statement";
    static constexpr const char* kFormWord_SalesOrder = "Sales Order";
    static constexpr const char* kFormWord_CashReceipt = "Sales Receipt";
    static constexpr const char* kFormWord_CreditMemo = "Credit Memo";
    static constexpr const char* kFormWord_PurchaseOrder = "Purchase Order";
    static constexpr const char* kFormWord_Report = "Report";
    static constexpr const char* kFormWord_Paystub = "Paystub";
    static constexpr const char* kFormWord_PayReceipt = "Payment Receipt";
    static constexpr const char* kFormWord_BillPay = "Bill Payment";

    CAttachmentMessage(const CAttachmentMessage&) = delete;
    CAttachmentMessage& operator=(const CAttachmentMessage&) = delete;
    // An attachment that still holds a lock keeps it: destroying it does not release it.
    virtual ~CAttachmentMessage();

    // The file name under which it goes with the message.
    virtual Util::TString GetAttachmentName() const;
    // The kind of form, as the outbox words it; 1 is an invoice.
    virtual int GetFormType() const;
    // Whether it goes as a PDF.
    virtual bool IsSentAsPDF() const;
    // What the outbox shows in its reference column.
    virtual Util::TString GetReferenceText() const;
    // Of the form's record: its date, amount and the record number of the name that receives it; none without one.
    virtual DateType32 GetDate() const { return {}; }
    virtual BalType GetAmount() const { return {}; }
    virtual int GetReceiverRecNum() const { return 0; }
    // Reads the details that an invoice or a statement shows in the outbox.
    virtual void LoadFormDetails() {}

    // Shows it to the user as it will be sent.
    virtual void OpenForViewing();

    // An attachment of a record holds that record's lock; others hold none.
    virtual bool IsLocked() const { return false; }
    virtual void ReleaseLock() {}

protected:
    explicit CAttachmentMessage(Util::TString name = {});

private:
    Util::TString m_name;
};
