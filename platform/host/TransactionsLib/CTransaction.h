#pragma once

#include "platform/host/BusinessRulesLib/TXNConfirm.h"
#include "platform/host/CommandsUiLib/CArguments.h"
#include "platform/host/ToolsLib/Locking.h"
#include "platform/host/TransactionsLib/CTarget.h"
#include "platform/host/TxnModelLib/TransTag.h"

// A transaction opened for reading or editing. Edits stay in the object until it is saved. It lives until it is
// closed, even when its company is closed first. A result below 0 is a failure.
class CTransaction
{
public:
    // Opens it as the class of its type (TransactionKinds.h); TViewType::None accepts any type. On success the
    // transaction takes the confirmation over. On failure `*transaction` is null and the confirmation stays the
    // caller's.
    static HRESULT Create(ULONG recNum, TXNConfirm* confirm, CTransaction** transaction, FeatureType feature,
                          TViewType type, int options);

    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    // Gives up the write lock and, with `destroy`, ends the object. Unsaved edits are lost.
    void Close(bool destroy);

    bool IsValid() const;
    ULONG GetRecNum() const;
    TViewType GetViewType() const;
    TEditHandle GetTEditHandle();

    // Asking again while the lock is held is granted and needs no second release.
    HRESULT AcquireWriteLock(LockReturnInfoType* answer);
    bool IsWriteLocked() const;
    // Does nothing without the lock.
    void ReleaseWriteLock();
    // Whether the company's transaction is no longer the one that this object read or last saved.
    bool WasModifiedElsewhere() const;
    bool WasDeletedElsewhere() const;

    // Both send their notices and leave the lock held. They need it, unless the transaction is new.
    HRESULT Save(bool interactive, int options = 0);
    // What the host does after each save of the bridge's: its forms and lists catch up.
    void AfterSave();
    HRESULT Delete();
    // Enters a copy of the transaction as a new one, dated today, and sends its notice.
    HRESULT Duplicate();
    // Makes the check ready to print, as its form would before printing it.
    HRESULT PrepareToPrint(int copies, bool check);

    // Set while its check is being printed.
    BYTE printingCheck = 0;

    // Approvals. A transaction held back for approval is pending; the approval clears both.
    virtual void SetPendingState(bool pending);
    void SetTransactionApplicableForApprovals(bool applicable);
    bool IsTransactionApplicableForApprovals() const;

    Util::TString GetDocNumber() const;
    DateType32 GetDate() const;
    Util::TString GetMemo() const;
    BalType GetTotal() const;
    CName GetName() const;
    CAccnt GetAccount() const;
    bool IsDirectDeposit() const;

    HRESULT SetName(const CName& name, const CBFunctor0& change = {});
    void GetNotes(Util::TString& notes) const;
    HRESULT SetNotes(const char* notes);
    CSite GetSite() const;
    HRESULT SetSite(const CSite& site);
    // Line 0 to 4 of the address that it is shipped to; empty beyond the last.
    Util::TString GetShipToAddressLine(int line) const;
    // Hands the shipping product's launch arguments to a sales order; the flag is the host's.
    void SetShippingDetails(const CArguments& arguments, bool flag);

    // What the ribbon of its form changes. The setters change only this object, until it is saved.
    HRESULT SetToBePrinted(bool value, const CBFunctor0& change = {});
    HRESULT SetToBeMailed(const bool& value, const CBFunctor0& change = {});
    bool GetAmountsIncludeTax() const;
    HRESULT SetAmountsIncludeTax(bool value, const CBFunctor0& change = {});
    HRESULT SetPayOnline(bool value, const CBFunctor0& change = {});
    // 0 when the direct-deposit choice can take the value; otherwise the host's reason.
    LONG CanSetDirectDeposit(bool value) const;
    HRESULT SetDirectDeposit(bool value, const CBFunctor0& change = {});

    // The main target, which the transaction owns.
    CTarget* GetTarget();
    int GetLineCount() const;
    // From 0; null beyond the last, and for a line that the host cannot give.
    CTarget* GetLine(int index);

    // The host's own side of the object.
    struct State;
    explicit CTransaction(std::unique_ptr<State> state);
    TransactionRecord& Record() const;

protected:
    virtual ~CTransaction();

private:
    std::unique_ptr<State> m_state;
};
