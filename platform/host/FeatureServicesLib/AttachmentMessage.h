#pragma once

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
