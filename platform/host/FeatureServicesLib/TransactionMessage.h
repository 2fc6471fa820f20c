#pragma once

#include "platform/host/FeatureServicesLib/AttachmentMessage.h"
#include "platform/host/FeatureServicesLib/AttachmentNameVisitor.h"
#include "platform/host/ToolsLib/Locking.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/Money.h"

#include <memory>

class CTransaction;

// A transaction's form as an attachment. It can hold the transaction's write lock by itself.
class CTransactionMessage : public CAttachmentMessage
{
public:
    // Null when no message can be made. The transaction stays the caller's and may end before the message.
    static CTransactionMessage* Create(CTransaction* transaction);

    ULONG GetMasterRecordNumber() const;
    TViewType GetTransactionType() const;
    BalType GetAmount() const override;
    DateType32 GetDate() const override;
    int GetReceiverRecNum() const override;

    Util::TString GetAttachmentName() const override;
    int GetFormType() const override;
    Util::TString GetReferenceText() const override;

    // A flag of the transaction messages' configuration.
    static bool GetConfigFlag(const char* section, const char* key);

    // Asking again while holding it is granted and needs no second release.
    bool Lock(LockReturnInfoType* answer);
    bool IsLocked() const override;
    void ReleaseLock() override;

    // Takes the visitor over; the attachment's name then comes from it.
    void SetAttachmentNameVisitor(AttachmentNameVisitorBase* visitor);

    struct State;
    explicit CTransactionMessage(std::unique_ptr<State> state);
    ~CTransactionMessage() override;

private:
    std::unique_ptr<State> m_state;
    std::unique_ptr<AttachmentNameVisitorBase> m_visitor;
};
