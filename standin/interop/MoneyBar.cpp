#include "platform/interop/MoneyBar.h"

#include "standin/control/Callbacks.h"
#include "standin/control/Calls.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/TrackerRows.h"
#include "standin/control/Windows.h"

#include <memory>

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

void MorvAllIncomeTransaction::SetNum(BSTR text)
{
    Put(m_fields, "Num", text);
}

void MorvAllIncomeTransaction::SetPhoneNumber(BSTR text)
{
    Put(m_fields, "PhoneNumber", text);
}

void MorvAllIncomeTransaction::SetEmailId(BSTR text)
{
    Put(m_fields, "EmailId", text);
}

void MorvAllIncomeTransaction::SetMemo(BSTR text)
{
    Put(m_fields, "Memo", text);
}

void MorvAllIncomeTransaction::SetSentStatus(BSTR text)
{
    Put(m_fields, "SentStatus", text);
}

void MorvAllIncomeTransaction::SetAging(BSTR text)
{
    Put(m_fields, "Aging", text);
}

void MorvAllIncomeTransaction::SetPaid(BSTR text)
{
    Put(m_fields, "Paid", text);
}

void MorvAllIncomeTransaction::SetTransId(int id)
{
    m_fields["TransId"] = std::to_wstring(id);
}

void MorvAllIncomeTransaction::SetIsAccntRecievable(bool receivable)
{
    m_fields["IsAccntRecievable"] = receivable ? L"true" : L"false";
}

void MorvAllIncomeTransaction::SetNoPost(short noPost)
{
    m_fields["NoPost"] = std::to_wstring(noPost);
}

void MorvAllIncomeTransaction::SetIsActive(bool active)
{
    m_fields["IsActive"] = active ? L"true" : L"false";
}

void MorvAllIncomeTransaction::SetIsInvoiced(bool invoiced)
{
    m_fields["IsInvoiced"] = invoiced ? L"true" : L"false";
}

namespace {

bool Change(std::string_view call, standin::MoneyBar::Change change, MorvAllIncomeTransaction* row)
{
    // The view model takes the row over, whatever it answers.
    const std::unique_ptr<MorvAllIncomeTransaction> taken(row);
    if (standin::Fails(call))
        return false;
    standin::The<standin::MoneyBar>().rowChanges.push_back({change, row->Fields()});
    return true;
}

} // namespace

bool MoneyBarViewModel::SetMoneyBarData(BSTR xml)
{
    return standin::KeepDocument("MoneyBarViewModel::SetMoneyBarData", standin::The<standin::MoneyBar>().moneyBarData,
                                 xml);
}

bool MoneyBarViewModel::SetExpenseTrackerData(BSTR xml)
{
    return standin::KeepDocument("MoneyBarViewModel::SetExpenseTrackerData",
                                 standin::The<standin::MoneyBar>().expenseTrackerData, xml);
}

bool MoneyBarViewModel::SetAllCustomerData(BSTR xml)
{
    return standin::KeepDocument("MoneyBarViewModel::SetAllCustomerData",
                                 standin::The<standin::MoneyBar>().customerData, xml);
}

bool MoneyBarViewModel::SetAllVendorData(BSTR xml)
{
    return standin::KeepDocument("MoneyBarViewModel::SetAllVendorData", standin::The<standin::MoneyBar>().vendorData,
                                 xml);
}

bool MoneyBarViewModel::AddNewTxn(MorvAllIncomeTransaction* row)
{
    return Change("MoneyBarViewModel::AddNewTxn", standin::MoneyBar::Change::Added, row);
}

bool MoneyBarViewModel::UpdateTxn(MorvAllIncomeTransaction* row)
{
    return Change("MoneyBarViewModel::UpdateTxn", standin::MoneyBar::Change::Updated, row);
}

bool MoneyBarViewModel::DeleteTxn(int transId)
{
    if (standin::Fails("MoneyBarViewModel::DeleteTxn", transId))
        return false;
    standin::The<standin::MoneyBar>().rowChanges.push_back(
        {standin::MoneyBar::Change::Deleted, {{"TransId", std::to_wstring(transId)}}});
    return true;
}

bool MoneyBarViewModel::AddUpdateDeleteCustomer(BSTR xml, int action)
{
    if (standin::Fails("MoneyBarViewModel::AddUpdateDeleteCustomer", action))
        return false;
    standin::The<standin::MoneyBar>().customerChanges.push_back({xml ? xml : L"", action});
    return true;
}

MorvMoneyBarModelEventWrapper::MorvMoneyBarModelEventWrapper()
{
    standin::Record("MorvMoneyBarModelEventWrapper");
}

bool MoneyBarWindow::GetRunStatus()
{
    return standin::The<standin::MoneyBar>().running;
}

HWND MoneyBarWindow::LaunchMoneyBarForm(HWND parent, int x, int y, int width, int height, int defaultFilter,
                                        int durationFilter, int batchEmail)
{
    const HWND window = standin::LaunchWindow("MoneyBarWindow::LaunchMoneyBarForm", parent, x, y, width, height,
                                              defaultFilter, durationFilter, batchEmail);
    if (window)
        standin::The<standin::MoneyBar>().running = true;
    return window;
}

void MoneyBarWindow::ApplyFilterOnMoneyBar(int defaultFilter)
{
    standin::Record("MoneyBarWindow::ApplyFilterOnMoneyBar", defaultFilter);
}

void MoneyBarWindow::ApplyDateFilterOnMoneyBar(int durationFilter)
{
    standin::Record("MoneyBarWindow::ApplyDateFilterOnMoneyBar", durationFilter);
}

void MoneyBarWindow::ApplyBatchEmailFlagOnMoneyBar(int batchEmail)
{
    standin::Record("MoneyBarWindow::ApplyBatchEmailFlagOnMoneyBar", batchEmail);
}

void MoneyBarWindow::GetFTURect(std::int32_t first, std::int64_t second)
{
    standin::Record("MoneyBarWindow::GetFTURect", first, second);
}

void RegisterForMorvAllIncomeTransactionLoadCommand(bool (*callback)(wchar_t* typeName, bool limitRows, int maxRows,
                                                                     wchar_t* first, wchar_t* second))
{
    standin::RegisterCallback(__func__, callback);
}

void RegisterForMorvAllCustomerLoadCommand(void (*callback)())
{
    standin::RegisterCallback(__func__, callback);
}

void RegisterForMorvMoneyBarCloseCommand(void (*callback)())
{
    standin::RegisterCallback(__func__, callback);
}
