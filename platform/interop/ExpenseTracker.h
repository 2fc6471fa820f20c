#pragma once

// The managed expense tracker: purchase orders, open bills and paid bills.

#include "platform/windows/Types.h"

#include <cstdint>

// A handle onto the window's view model of rows and vendors. Every operation answers false when it is refused; each
// text is copied and stays the caller's.
class BillTrackerViewModel
{
public:
    // One "MorvAllTxnData" aggregate.
    bool AddNewTxn(BSTR xml);
    bool UpdateTxn(BSTR xml);
    bool DeleteTxn(LONG recNum);
    // A deletion that the host has finished.
    bool DeleteTxnCompleted();
    // An "AllCustomerData" text; operation 1 adds the vendor, 2 updates it, 3 removes it.
    bool AddUpdateDeleteVendor(BSTR xml, int operation);
};

// Constructing one hooks the view model's events, for good.
struct MorvExpenseTrackerModelEventWrapper
{
    MorvExpenseTrackerModelEventWrapper();
};

struct ExpenseTrackerWindow
{
    // Launching sets it; the window's close clears it through SetRunStatus.
    static bool GetRunStatus();
    static void SetRunStatus(bool running);
    static HWND LaunchMoneyBarForm(HWND parent, int x, int y, int width, int height, int defaultFilter,
                                   int durationFilter);
    static void ApplyFilterOnExpenseTracker(int defaultFilter);
    static void ApplyDateFilterOnExpenseTracker(int durationFilter);
    static void GetFTURect(std::int32_t first, std::int64_t second);
};

void RegisterForMorvAllExpenseTransactionLoadCommand(bool (*callback)(wchar_t* typeName, bool limitRows, int maxRows,
                                                                      wchar_t* first, wchar_t* second));
void RegisterForMorvAllVendorLoadCommand(void (*callback)());
void RegisterForMorvExpenseTrackerCloseCommand(void (*callback)());
