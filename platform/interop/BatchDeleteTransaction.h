#pragma once

// The managed batch-delete window: the transactions that the user may delete or void in one go, and its summary.

#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <cstdint>

// The managed side of one row; a row hands it to the view model.
class MorvWPFTransactionWrapper;

// A row of the window as the managed layer declares it. The bridge compiles, and exports, only the members that the
// compiler makes: the interface's move and the row's copy.
class MorvWPFTransactionInterface
{
public:
    MorvWPFTransactionInterface() = default;
    TESSARA_API MorvWPFTransactionInterface(MorvWPFTransactionInterface&& other) noexcept;

    // Texts are copied; they stay the caller's. A getter's text is the caller's to free.
    virtual void SetTransId(int id) = 0;
    virtual int GetTransId() = 0;
    virtual void SetDate(BSTR text) = 0;
    virtual BSTR GetDate() = 0;
    virtual void SetType(BSTR text) = 0;
    virtual BSTR GetType() = 0;
    virtual void SetNum(BSTR text) = 0;
    virtual BSTR GetNum() = 0;
    virtual void SetName(BSTR text) = 0;
    virtual BSTR GetName() = 0;
    virtual void SetDueDate(BSTR text) = 0;
    virtual BSTR GetDueDate() = 0;
    virtual void SetAmountDue(BSTR text) = 0;
    virtual BSTR GetAmountDue() = 0;
    virtual void SetTotal(BSTR text) = 0;
    virtual BSTR GetTotal() = 0;
    virtual void SetLinkedTxns(BSTR text) = 0;
    virtual BSTR GetLinkedTxns() = 0;
    virtual void SetTime(BSTR text) = 0;
    virtual BSTR GetTime() = 0;
    virtual void SetMileage(BSTR text) = 0;
    virtual BSTR GetMileage() = 0;
    virtual void SetExpense(BSTR text) = 0;
    virtual BSTR GetExpense() = 0;
    virtual void SetItems(BSTR text) = 0;
    virtual BSTR GetItems() = 0;
    virtual void SetStatus(BSTR text) = 0;
    virtual BSTR GetStatus() = 0;
    virtual void SetAging(BSTR text) = 0;
    virtual BSTR GetAging() = 0;
    virtual void SetPaid(BSTR text) = 0;
    virtual BSTR GetPaid() = 0;
    virtual bool GetIsActive() = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual bool GetIsAccntRecievable() = 0;
    virtual void SetIsAccntRecievable(bool receivable) = 0;
    virtual void SetMemo(BSTR text) = 0;
    virtual BSTR GetMemo() = 0;
    virtual bool GetIsInvoiced() = 0;
    virtual void SetIsInvoiced(bool invoiced) = 0;
    virtual void SetSentStatus(BSTR text) = 0;
    virtual BSTR GetSentStatus() = 0;
    virtual void SetNoPost(std::uint16_t noPost) = 0;
    virtual std::uint16_t GetNoPost() = 0;
    virtual void SetPhoneNumber(BSTR text) = 0;
    virtual BSTR GetPhoneNumber() = 0;
    virtual void SetEmailId(BSTR text) = 0;
    virtual BSTR GetEmailId() = 0;
    virtual void SetCreationDate(BSTR text) = 0;
    virtual BSTR GetCreationDate() = 0;
    virtual void SetModifiedDate(BSTR text) = 0;
    virtual BSTR GetModifiedDate() = 0;
    virtual void SetAccount(BSTR text) = 0;
    virtual BSTR GetAccount() = 0;
    virtual void SetTransactionEnabled(bool enabled) = 0;
    virtual bool GetTransactionEnabled() = 0;
    virtual void SetGuardrailMsg(BSTR text) = 0;
    virtual BSTR GetGuardrailMsg() = 0;
    virtual MorvWPFTransactionWrapper* GetMorvWPFTransactionWrapper() = 0;

protected:
    ~MorvWPFTransactionInterface() = default;
};

// A copy is a second hold on the same managed row.
class MorvWPFTransaction final : public MorvWPFTransactionInterface
{
public:
    MorvWPFTransaction();
    TESSARA_API MorvWPFTransaction(const MorvWPFTransaction& other);

    void SetTransId(int id) override;
    int GetTransId() override;
    void SetDate(BSTR text) override;
    BSTR GetDate() override;
    void SetType(BSTR text) override;
    BSTR GetType() override;
    void SetNum(BSTR text) override;
    BSTR GetNum() override;
    void SetName(BSTR text) override;
    BSTR GetName() override;
    void SetDueDate(BSTR text) override;
    BSTR GetDueDate() override;
    void SetAmountDue(BSTR text) override;
    BSTR GetAmountDue() override;
    void SetTotal(BSTR text) override;
    BSTR GetTotal() override;
    void SetLinkedTxns(BSTR text) override;
    BSTR GetLinkedTxns() override;
    void SetTime(BSTR text) override;
    BSTR GetTime() override;
    void SetMileage(BSTR text) override;
    BSTR GetMileage() override;
    void SetExpense(BSTR text) override;
    BSTR GetExpense() override;
    void SetItems(BSTR text) override;
    BSTR GetItems() override;
    void SetStatus(BSTR text) override;
    BSTR GetStatus() override;
    void SetAging(BSTR text) override;
    BSTR GetAging() override;
    void SetPaid(BSTR text) override;
    BSTR GetPaid() override;
    bool GetIsActive() override;
    void SetIsActive(bool active) override;
    bool GetIsAccntRecievable() override;
    void SetIsAccntRecievable(bool receivable) override;
    void SetMemo(BSTR text) override;
    BSTR GetMemo() override;
    bool GetIsInvoiced() override;
    void SetIsInvoiced(bool invoiced) override;
    void SetSentStatus(BSTR text) override;
    BSTR GetSentStatus() override;
    void SetNoPost(std::uint16_t noPost) override;
    std::uint16_t GetNoPost() override;
    void SetPhoneNumber(BSTR text) override;
    BSTR GetPhoneNumber() override;
    void SetEmailId(BSTR text) override;
    BSTR GetEmailId() override;
    void SetCreationDate(BSTR text) override;
    BSTR GetCreationDate() override;
    void SetModifiedDate(BSTR text) override;
    BSTR GetModifiedDate() override;
    void SetAccount(BSTR text) override;
    BSTR GetAccount() override;
    void SetTransactionEnabled(bool enabled) override;
    bool GetTransactionEnabled() override;
    void SetGuardrailMsg(BSTR text) override;
    BSTR GetGuardrailMsg() override;
    MorvWPFTransactionWrapper* GetMorvWPFTransactionWrapper() override;

private:
    MorvWPFTransactionWrapper* m_wrapper;
};

// A handle onto the window's one view model. Every operation answers false when it is refused; texts stay the
// caller's, and a row is copied.
class BatchDeleteTransactionViewModel
{
public:
    bool SetBatchDeleteTransactionData(BSTR xml);
    bool SetAllEntityData(BSTR xml);

    bool AddNewTxn(MorvWPFTransactionWrapper* row);
    bool UpdateTxn(MorvWPFTransactionWrapper* row);
    bool DeleteTxn(LONG recNum);
    // Operation 1 adds the names of the XML, 2 updates them, 3 removes them.
    bool AddUpdateDeleteName(int list, BSTR xml, int operation);
};

// Constructing one hooks the view model's events, for good.
struct MorvBatchDeleteTransactionModelEventWrapper
{
    MorvBatchDeleteTransactionModelEventWrapper();
};

struct BatchDeleteTransactionWindow
{
    // Null when the window could not be made. Launching the list sets the running state.
    static HWND LaunchBatchDeleteTxnForm(HWND parent, int x, int y, int width, int height);
    // The summary's text is read while the call lasts.
    static HWND LaunchBatchDeleteSummaryWindow(HWND parent, int x, int y, int width, int height, char* summary);

    static void SetEnableBillsOnUI();
    static void SetShowRightClickSelect();
    static void ApplyFilterOnBatchDeleteTxn(int filter);
    static void EnableDisableRestoreOnBackupFailure(bool enable);
    static void GetFTURect(LONG first, std::int64_t second);
    static void SetFocusOnGrid();

    static bool GetRunStatus();
    static void SetRunStatus(bool running);
};

void RegisterForMorvAllTransactionLoadCommand(bool (*callback)(wchar_t* typeName, bool limitRows, int maxRows,
                                                               wchar_t* first, wchar_t* second));
void RegisterForMorvBatchDeleteTransactionCloseCommand(void (*callback)());
void RegisterForMorvBDTAllEntityLoadCommand(void (*callback)());
