#pragma once

// The exports of the money bar and the transaction trackers.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <cstdint>

// Makes the customer's or job's invoice of its unbilled time and costs, as the flag says, while the income tracker
// has them; an unknown or null name does nothing.
TESSARA_EXPORT void ConvertTimeAndExpenseToInvoice(const char* customerJob, bool flag);

// The income tracker (the money bar). The three values set below wait for the next launch or apply of theirs, which
// passes them to the window and sets them back to their start values: filter 0, duration -1, batch e-mail 0.

// Hands the window its callbacks: load transactions, load customers, closed.
TESSARA_EXPORT void SubscribeToMorvMoneyBarRepositoryEvents();
TESSARA_EXPORT HWND LaunchMoneyBarForm(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT void SetDefaultFilterValue(int filter);
TESSARA_EXPORT void SetDurationFilter(int duration);
TESSARA_EXPORT void SetBatchEmailFlag(int flag);
TESSARA_EXPORT void ApplyFilterOnMoneyBar();
TESSARA_EXPORT void ApplyDateFilterOnMoneyBar();
TESSARA_EXPORT void ApplyBatchEmailFlagOnMoneyBar();
// Both values go to the window's first-use overlay unchanged.
TESSARA_EXPORT void GetRectForIncomeTrackerWorkFlowView(std::int32_t first, std::int64_t second);
// "TransHistory" or "TransJournal" of one transaction, named by its type's word in the tracker.
TESSARA_EXPORT void OnExecuteAppCommandMoneybarBar(const char* command, const char* typeName, int recNum);
TESSARA_EXPORT void TrackTimeSpentOnIncomeTracker(const char* text);

// The batch-delete window. Its launch reads [BDT] of the data ini: "EnableBillsOnUI" beginning with '0' hides bills,
// "ShowRightClickSelect" beginning with '1' offers selection from the context menu.
TESSARA_EXPORT HWND LaunchBatchDeleteTransactionForm(HWND parent, int x, int y, int width, int height);
// The window reads the summary while the call lasts.
TESSARA_EXPORT HWND LaunchBatchDeleteSummaryForm(HWND parent, int x, int y, int width, int height,
                                                 Util::TString summary);
TESSARA_EXPORT void ApplyFilterOnBatchDeleteTransaction();
TESSARA_EXPORT void EnableDisableRestoreOnBackupFailure(bool enable);
// Both values go to the window's first-use overlay, the second widened to 64 bits.
TESSARA_EXPORT void GetRectForBatchDeleteTransaction(LONG first, int second);
TESSARA_EXPORT void SetFocusOnGrid();
// The transaction's links as XML, in a BSTR that the caller frees; the empty text when it cannot be read.
TESSARA_EXPORT void GetBDTLinksForTransaction(BSTR* links, LONG recNum);
// Hands the window its callbacks: load transactions, closed, load names.
TESSARA_EXPORT void SubscribeToMorvBatchDeleteTransactionRepositoryEvents();
