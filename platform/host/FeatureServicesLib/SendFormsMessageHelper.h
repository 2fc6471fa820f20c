#pragma once

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/TxnModelLib/ViewType.h"

#include <memory>

class CMailMessage;

inline constexpr int kAnySendMessage = -1;

// The last form sent for one transaction.
class TransactionSendForms
{
public:
    TransactionSendForms(int lastSentType, DateType32 sentDate) : m_lastSentType(lastSentType), m_sentDate(sentDate) {}

    // kAnySendMessage when nothing was sent; else the kind of message: 0 e-mail, 1 print.
    int GetLastSentMessageType() const { return m_lastSentType; }
    DateType32 GetSentDate() const { return m_sentDate; }

private:
    int m_lastSentType;
    DateType32 m_sentDate;
};

// The send-forms features that are switched on, their usage tracking, and what the host keeps of the forms that were
// sent, or wait to be sent, for a transaction.
class SendFormsMessageHelper
{
public:
    static bool IsChooseFromMutipleCustomerContactEnble();
    static bool IsEmailEnhancementUsabilityEnabled();
    static bool IsDefaultTxnEmailFromContactsEnabled();

    static void TrackingForMultipleCustomerContacts(CMailMessage* message, bool sent);
    static void TrackingForEmailEnhancementUsability(CMailMessage* message);

    // Null when the host keeps no record of the transaction's forms.
    static std::unique_ptr<TransactionSendForms> GetTransactionSendForm(ULONG recNum, TViewType type);
    // Whether a message of that kind, or kAnySendMessage for any, waits to be sent.
    static bool IsMessagePending(ULONG recNum, TViewType type, int messageType);
};
