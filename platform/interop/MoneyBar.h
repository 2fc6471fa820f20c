#pragma once

// The managed income tracker (the money bar).

#include "platform/windows/Types.h"

#include <cstdint>
#include <map>
#include <string>

// One row of the income tracker, made by the bridge and handed to the view model, which copies it.
class MorvAllIncomeTransaction
{
public:
    // Each copies the text, which stays the caller's.
    void SetType(BSTR text);
    void SetStatus(BSTR text);
    void SetTime(BSTR text);
    void SetExpense(BSTR text);
    void SetMileage(BSTR text);
    void SetItems(BSTR text);
    void SetTotal(BSTR text);
    void SetAmountDue(BSTR text);
    void SetName(BSTR text);
    void SetDate(BSTR text);
    void SetDueDate(BSTR text);
    void SetNum(BSTR text);
    void SetPhoneNumber(BSTR text);
    void SetEmailId(BSTR text);
    void SetMemo(BSTR text);
    void SetSentStatus(BSTR text);
    void SetAging(BSTR text);
    void SetPaid(BSTR text);
    void SetTransId(int id);
    void SetIsAccntRecievable(bool receivable);
    void SetNoPost(short noPost);
    void SetIsActive(bool active);
    void SetIsInvoiced(bool invoiced);

    // What was set, by the setter's name without "Set".
    const std::map<std::string, std::wstring>& Fields() const { return m_fields; }

private:
    std::map<std::string, std::wstring> m_fields;
};

// A handle onto the window's one view model. Every operation answers false when it is refused.
class MoneyBarViewModel
{
public:
    bool ClearTimeAndExpenseDatainIncomeTracker();
    // The last row of a push says so.
    bool AddTimeAndExpenseTxn(const MorvAllIncomeTransaction& row, bool last);

    // Each text is copied; it stays the caller's.
    bool SetMoneyBarData(BSTR xml);
    bool SetExpenseTrackerData(BSTR xml);
    bool SetAllCustomerData(BSTR xml);
    // The expense tracker's vendors, as one "AllVendorData" text.
    bool SetAllVendorData(BSTR xml);

    // The row is the view model's from then on.
    bool AddNewTxn(MorvAllIncomeTransaction* row);
    bool UpdateTxn(MorvAllIncomeTransaction* row);
    bool DeleteTxn(int transId);
    bool AddUpdateDeleteCustomer(BSTR xml, int action);
};

// Constructing one hooks the view model's events, for good.
struct MorvMoneyBarModelEventWrapper
{
    MorvMoneyBarModelEventWrapper();
};

struct MoneyBarWindow
{
    static bool GetRunStatus();
    static HWND LaunchMoneyBarForm(HWND parent, int x, int y, int width, int height, int defaultFilter,
                                   int durationFilter, int batchEmail);
    static void ApplyFilterOnMoneyBar(int defaultFilter);
    static void ApplyDateFilterOnMoneyBar(int durationFilter);
    static void ApplyBatchEmailFlagOnMoneyBar(int batchEmail);
    static void GetFTURect(std::int32_t first, std::int64_t second);
};

void RegisterForMorvAllIncomeTransactionLoadCommand(bool (*callback)(wchar_t* typeName, bool limitRows, int maxRows,
                                                                     wchar_t* first, wchar_t* second));
void RegisterForMorvAllCustomerLoadCommand(void (*callback)());
void RegisterForMorvMoneyBarCloseCommand(void (*callback)());
