#pragma once

// The host's receivables ageing: the customers with open invoices, each invoice with the texts that the host's
// reminders show, and the customers' collection notes.

#include "platform/host/EditListLib/Element.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <map>
#include <vector>

// An open invoice as the ageing shows it. The texts are the host's, in this order.
struct OpenInvoiceRecord
{
    ULONG recNum = 0;
    Util::TString number;
    Util::TString date;
    Util::TString dueDate;
    Util::TString terms;
    Util::TString memo;
    Util::TString daysPastDue;
    Util::TString amount; // the open balance, with "," between thousands
    DateType32 due;       // what the host judges the invoice by
};

class ARCustomerRecord
{
public:
    explicit ARCustomerRecord(LONG recNum) : m_recNum(recNum) {}

    Util::TString GetCustName() const;
    Util::TString GetEmail() const;
    Util::TString GetPhone() const;
    LONG GetCustRecNum() const { return m_recNum; }
    // In the host's order; the records stay the ageing's.
    std::vector<OpenInvoiceRecord*>* GetInvoiceList() { return &m_invoices; }

private:
    LONG m_recNum;
    std::vector<OpenInvoiceRecord*> m_invoices;
};

// The kinds of note that a reminder leaves in a customer's notes.
enum class TxnNoteType : int
{
    EmailReminder = 0,
    TextMessageReminder = 1,
};

class ARAgingTxn
{
public:
    static ARAgingTxn* GetInstance();

    // By customer key, in key order; null when there is no ageing data. The map and its records stay the ageing's and
    // hold until the next call that refreshes it.
    std::map<LONG, ARCustomerRecord*>* GetAgingMap();
    // 0 overdue, 1 almost overdue, anything else neither, by the company's reminder preferences.
    static int GetOverdueStatus(const OpenInvoiceRecord* invoice);
    // The next reading of the map reads the company file again, as another user may have changed it.
    static void SetNeedRefresh(int refresh);
    static bool HasCustomer(const CAbstractEdListElement& element);
    // Null when the ageing does not have the customer.
    static ARCustomerRecord* GetCustomer(const CAbstractEdListElement& element);

    static Util::Status GetCustomerNotes(Util::TString& notes, LONG recNum);
    static Util::Status ModifyCustomerNotes(const Util::TString& notes, LONG recNum);
    // Puts a dated line of the kind's own in front of the customer's notes.
    static Util::Status PrependNoteToCustomer(TxnNoteType kind, LONG recNum);

    // The company's reminder templates: a subject and a body each.
    static void LoadOverdueMessage(Util::TString& subject, Util::TString& body);
    static void LoadAlmostOverdueMessage(Util::TString& subject, Util::TString& body);
};
