#include "platform/interop/MoneyBar.h"

#include "standin/control/Calls.h"
#include "standin/control/MoneyBar.h"

namespace {

void Put(std::map<std::string, std::wstring>& fields, const char* name, BSTR text)
{
    fields[name] = text ? text : L"";
}

} // namespace

void MorvAllIncomeTransaction::SetType(BSTR text)
{
    Put(m_fields, "Type", text);
}

void MorvAllIncomeTransaction::SetStatus(BSTR text)
{
    Put(m_fields, "Status", text);
}

void MorvAllIncomeTransaction::SetTime(BSTR text)
{
    Put(m_fields, "Time", text);
}

void MorvAllIncomeTransaction::SetExpense(BSTR text)
{
    Put(m_fields, "Expense", text);
}

void MorvAllIncomeTransaction::SetMileage(BSTR text)
{
    Put(m_fields, "Mileage", text);
}

void MorvAllIncomeTransaction::SetItems(BSTR text)
{
    Put(m_fields, "Items", text);
}

void MorvAllIncomeTransaction::SetTotal(BSTR text)
{
    Put(m_fields, "Total", text);
}

void MorvAllIncomeTransaction::SetAmountDue(BSTR text)
{
    Put(m_fields, "AmountDue", text);
}

void MorvAllIncomeTransaction::SetName(BSTR text)
{
    Put(m_fields, "Name", text);
}

void MorvAllIncomeTransaction::SetDate(BSTR text)
{
    Put(m_fields, "Date", text);
}

void MorvAllIncomeTransaction::SetDueDate(BSTR text)
{
    Put(m_fields, "DueDate", text);
}

bool MoneyBarViewModel::ClearTimeAndExpenseDatainIncomeTracker()
{
    if (standin::Fails("MoneyBarViewModel::ClearTimeAndExpenseDatainIncomeTracker"))
        return false;
    standin::The<standin::MoneyBar>().timeAndExpense.clear();
    return true;
}

bool MoneyBarViewModel::AddTimeAndExpenseTxn(const MorvAllIncomeTransaction& row, bool last)
{
    if (standin::Fails("MoneyBarViewModel::AddTimeAndExpenseTxn", last))
        return false;
    standin::The<standin::MoneyBar>().timeAndExpense.push_back({row.Fields(), last});
    return true;
}
