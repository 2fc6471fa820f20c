// The batch-delete window's exports, and the callbacks that its window is given.

#include "platform/interop/BatchDeleteTransaction.h"
#include "src/foundation/Log.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/trackers/batchdelete/BatchDeleteEntityRecords.h"
#include "src/trackers/batchdelete/BatchDeleteTransactionDataMgr.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "src/trackers/moneybar/MoneyBarDataMgr.h"
#include "tessara/trackers.h"

namespace {

constexpr int kAllTransactionsFilter = 4;

// Fills the window through the loader that the trackers share; the last argument tells it that the
// batch-delete window is asking.
bool OnMorvAllTransactionLoadCommand(wchar_t* typeName, bool limitRows, int maxRows, wchar_t* first, wchar_t* second)
{
    return LoadTrackerTransactions(typeName, limitRows, maxRows, first, second, kBatchDeleteTracker);
}

void OnMorvBatchDeleteTransactionCloseCommand()
{
    EndBatchDeleteWindow();
}

// Hands the window every entity as one XML text. The money bar's listener is stopped before the
// text is built and started again after the window has it, so it does not listen in between.
void OnMorvBDTAllEntityLoadCommand()
{
    MoneyBarDataMgr::TerminateDataChangeListener();
    BatchDeleteTransactionViewModel view;
    view.SetAllEntityData(ToBstr(BuildAllEntitiesXml()).Get());
    MoneyBarDataMgr::InitDataChangeListener();
}

} // namespace

// The managed row's members that the compiler makes, which the bridge builds and exports.
MorvWPFTransactionInterface::MorvWPFTransactionInterface(MorvWPFTransactionInterface&&) noexcept = default;

// The base part is made afresh rather than copied, so the copy takes over the wrapper alone.
MorvWPFTransaction::MorvWPFTransaction(const MorvWPFTransaction& other)
    : MorvWPFTransactionInterface(), m_wrapper(other.m_wrapper)
{
}

TESSARA_EXPORT HWND LaunchBatchDeleteTransactionForm(HWND parent, int x, int y, int width, int height)
{
    // Both settings are applied before the launch. They read opposite ways: a missing entry counts
    // as "1" here and "0" below, so neither setter is called unless the file says otherwise.
    if (IniFlagCharacter("BDT", "EnableBillsOnUI", "1") == '0')
        BatchDeleteTransactionWindow::SetEnableBillsOnUI();
    if (IniFlagCharacter("BDT", "ShowRightClickSelect", "0") == '1')
        BatchDeleteTransactionWindow::SetShowRightClickSelect();
    const HWND window = BatchDeleteTransactionWindow::LaunchBatchDeleteTxnForm(parent, x, y, width, height);
    if (!window)
        LogError("Batch Delete Transactions: Failed to launch BDT window");
    // A failed launch is logged but still returned as null, so the caller has to check the handle.
    return window;
}

TESSARA_EXPORT HWND LaunchBatchDeleteSummaryForm(HWND parent, int x, int y, int width, int height,
                                                 Util::TString summary)
{
    // The summary's own buffer, unshared: an empty summary still lends a buffer, never a null pointer.
    const HWND window =
        BatchDeleteTransactionWindow::LaunchBatchDeleteSummaryWindow(parent, x, y, width, height, summary.GetBuffer());
    // The summary is this function's own parameter, so the lent buffer lasts no longer than this
    // call.
    summary.ReleaseBuffer();
    if (!window)
        LogError("Batch Delete Transactions: Failed to launch final summary window");
    return window;
}

TESSARA_EXPORT void ApplyFilterOnBatchDeleteTransaction()
{
    // The filter is fixed, so the host cannot choose another through this export.
    BatchDeleteTransactionWindow::ApplyFilterOnBatchDeleteTxn(kAllTransactionsFilter);
}

TESSARA_EXPORT void EnableDisableRestoreOnBackupFailure(bool enable)
{
    BatchDeleteTransactionWindow::EnableDisableRestoreOnBackupFailure(enable);
}

TESSARA_EXPORT void GetRectForBatchDeleteTransaction(LONG first, int second)
{
    BatchDeleteTransactionWindow::GetFTURect(first, static_cast<std::int64_t>(second));
}

TESSARA_EXPORT void SetFocusOnGrid()
{
    BatchDeleteTransactionWindow::SetFocusOnGrid();
}

// Detaching gives the string to the caller, who must free it. With a null `links` the transaction
// is not even opened.
TESSARA_EXPORT void GetBDTLinksForTransaction(BSTR* links, LONG recNum)
{
    if (links)
        *links = ToSystemBstr(BatchDeleteTransactionDataMgr::ReadBDTLinksForTransaction(recNum)).Detach();
}

// Connects the window's commands to the callbacks above, and then sets up the view model's events.
TESSARA_EXPORT void SubscribeToMorvBatchDeleteTransactionRepositoryEvents()
{
    RegisterForMorvAllTransactionLoadCommand(OnMorvAllTransactionLoadCommand);
    RegisterForMorvBatchDeleteTransactionCloseCommand(OnMorvBatchDeleteTransactionCloseCommand);
    RegisterForMorvBDTAllEntityLoadCommand(OnMorvBDTAllEntityLoadCommand);
    BatchDeleteTransactionDataMgr::InitViewModelEvents();
}
