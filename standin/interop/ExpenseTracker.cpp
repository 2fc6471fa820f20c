#include "platform/interop/ExpenseTracker.h"

#include "standin/control/Callbacks.h"
#include "standin/control/Calls.h"
#include "standin/control/ExpenseTracker.h"
#include "standin/control/Windows.h"

namespace {

using standin::ExpenseTracker;

bool Change(std::string_view call, ExpenseTracker::Change change, BSTR xml, LONG recNum = 0)
{
    if (standin::Fails(call, recNum))
        return false;
    standin::The<ExpenseTracker>().rowChanges.push_back({change, standin::Narrowed(xml), recNum});
    return true;
}

} // namespace

bool BillTrackerViewModel::AddNewTxn(BSTR xml)
{
    return Change("BillTrackerViewModel::AddNewTxn", ExpenseTracker::Change::Added, xml);
}

bool BillTrackerViewModel::UpdateTxn(BSTR xml)
{
    return Change("BillTrackerViewModel::UpdateTxn", ExpenseTracker::Change::Updated, xml);
}

bool BillTrackerViewModel::DeleteTxn(LONG recNum)
{
    return Change("BillTrackerViewModel::DeleteTxn", ExpenseTracker::Change::Deleted, nullptr, recNum);
}

bool BillTrackerViewModel::DeleteTxnCompleted()
{
    return Change("BillTrackerViewModel::DeleteTxnCompleted", ExpenseTracker::Change::DeleteCompleted, nullptr);
}

bool BillTrackerViewModel::AddUpdateDeleteVendor(BSTR xml, int operation)
{
    if (standin::Fails("BillTrackerViewModel::AddUpdateDeleteVendor", operation))
        return false;
    standin::The<ExpenseTracker>().vendorChanges.push_back({standin::Narrowed(xml), operation});
    return true;
}

MorvExpenseTrackerModelEventWrapper::MorvExpenseTrackerModelEventWrapper()
{
    standin::Record("MorvExpenseTrackerModelEventWrapper");
}

bool ExpenseTrackerWindow::GetRunStatus()
{
    return standin::The<ExpenseTracker>().running;
}

void ExpenseTrackerWindow::SetRunStatus(bool running)
{
    standin::Record("ExpenseTrackerWindow::SetRunStatus", running);
    standin::The<ExpenseTracker>().running = running;
}

HWND ExpenseTrackerWindow::LaunchMoneyBarForm(HWND parent, int x, int y, int width, int height, int defaultFilter,
                                              int durationFilter)
{
    const HWND window = standin::LaunchWindow("ExpenseTrackerWindow::LaunchMoneyBarForm", parent, x, y, width, height,
                                              defaultFilter, durationFilter);
    if (window)
        standin::The<ExpenseTracker>().running = true;
    return window;
}

void ExpenseTrackerWindow::ApplyFilterOnExpenseTracker(int defaultFilter)
{
    standin::Record("ExpenseTrackerWindow::ApplyFilterOnExpenseTracker", defaultFilter);
}

void ExpenseTrackerWindow::ApplyDateFilterOnExpenseTracker(int durationFilter)
{
    standin::Record("ExpenseTrackerWindow::ApplyDateFilterOnExpenseTracker", durationFilter);
}

void ExpenseTrackerWindow::GetFTURect(std::int32_t first, std::int64_t second)
{
    standin::Record("ExpenseTrackerWindow::GetFTURect", first, second);
}

void RegisterForMorvAllExpenseTransactionLoadCommand(bool (*callback)(wchar_t* typeName, bool limitRows, int maxRows,
                                                                      wchar_t* first, wchar_t* second))
{
    standin::RegisterCallback(__func__, callback);
}

void RegisterForMorvAllVendorLoadCommand(void (*callback)())
{
    standin::RegisterCallback(__func__, callback);
}

void RegisterForMorvExpenseTrackerCloseCommand(void (*callback)())
{
    standin::RegisterCallback(__func__, callback);
}
