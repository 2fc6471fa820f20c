#pragma once

// The managed income tracker (the money bar).

#include "platform/windows/Types.h"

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
};
