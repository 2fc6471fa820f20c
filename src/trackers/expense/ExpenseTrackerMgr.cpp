// The expense tracker's exports, and the callbacks that its window is given.

#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/interop/ExpenseTracker.h"
#include "platform/interop/MoneyBar.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/trackers/common/NameRecords.h"
#include "src/trackers/common/PendingSetting.h"
#include "src/trackers/expense/ExpenseTrackerDataMgr.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "src/trackers/moneybar/MoneyBarDataMgr.h"
#include "tessara/trackers.h"

#include <algorithm>
#include <utility>

namespace {

// The setters below only store a value here; it reaches the window when LaunchExpenseTrackerForm
// or the matching apply export calls Take. So a setter alone changes nothing on screen.
PendingSetting g_defaultFilter{0, 0};
PendingSetting g_durationFilter{-1, -1};

Util::TString FetchAllVendorNames()
{
    Util::TString vendors;
    // The XML is built inside the lambda so that a failure ends here: the text is then reset, and
    // the window's callback still gets a vendor text to pass on.
    if (!Guarded("ExpenseTrackerMgr::fetchAllVendorName - Unable to fetch vendor names",
                 [&] { vendors = NameListXml("AllVendorData", kVendorsView, WriteVendorRecord); }))
        vendors = "";
    return vendors;
}

bool OnMorvAllExpenseTransactionLoadCommand(wchar_t* typeName, bool limitRows, int maxRows, wchar_t* first,
                                            wchar_t* second)
{
    // Paging state lives in the loaders kept for kExpenseTracker, not here, so repeated calls with
    // the same type name go on where the last page stopped. The result is true while rows remain.
    return LoadTrackerTransactions(typeName, limitRows, maxRows, first, second, kExpenseTracker);
}

void OnMorvAllVendorLoadCommand()
{
    MoneyBarDataMgr::TerminateDataChangeListener();
    MoneyBarViewModel view;
    // The temporary made by ToBstr lives to the end of this statement, so the pointer from Get is
    // valid for the setter call and no longer.
    view.SetAllVendorData(ToBstr(FetchAllVendorNames()).Get());
    ExpenseTrackerDataMgr::InitDataChangeListener();
}

void OnMorvExpenseTrackerCloseCommand()
{
    // Deleting the holder drops the open result sets and the position in each list, so a tracker
    // opened later starts again from the first row.
    ReleaseTrackerLoaders(kExpenseTracker);
    MoneyBarDataMgr::TerminateDataChangeListener();
    ExpenseTrackerWindow::SetRunStatus(false);
}

// The operations on one row, by the name that the window gives them; the window names them exactly.
using Operation = bool (*)(int recNum);

// The two check entries share PrintCheck and differ only in its second argument, which is why they
// need lambdas while the others name their function directly.
constexpr std::pair<const char*, Operation> kOperations[] = {
    {"Pay Bill", PayBill},
    {"ConvertPOToBill", ConvertPurchaseOrderToBill},
    {"PrintPO", PrintPO},
    {"PrintBill", PrintBill},
    {"PrintBill-Check", [](int recNum) { return PrintCheck(recNum, false); }},
    {"DuplicateTransaction", DuplicateTransaction},
    {"MarkPOAsClosed", MarkPOAsClosed},
    {"PrintItemReceipt", PrintItemReceipt},
    {"PrintCheck", [](int recNum) { return PrintCheck(recNum, true); }},
    {"ReceiveBill", ReceiveBill},
};

// A null operation is replaced before the comparison, so the exports can pass on the window's
// pointer unchecked. Case counts: "pay bill" does not match "Pay Bill".
bool IsOperation(const char* operation, const char* key)
{
    return Util::CompareStrings(operation ? operation : "", key, Util::CaseSensitive) == 0;
}

} // namespace

TESSARA_EXPORT void SubscribeToMorvExpenseTrackerRepositoryEvents()
{
    RegisterForMorvAllExpenseTransactionLoadCommand(OnMorvAllExpenseTransactionLoadCommand);
    RegisterForMorvAllVendorLoadCommand(OnMorvAllVendorLoadCommand);
    RegisterForMorvExpenseTrackerCloseCommand(OnMorvExpenseTrackerCloseCommand);
    ExpenseTrackerDataMgr::InitViewModelEvents();
}

TESSARA_EXPORT HWND LaunchExpenseTrackerForm(HWND parent, int x, int y, int width, int height)
{
    return ExpenseTrackerWindow::LaunchMoneyBarForm(parent, x, y, width, height, g_defaultFilter.Take(),
                                                    g_durationFilter.Take());
}

TESSARA_EXPORT void SetDefaultFilterValueOnExpenseTracker(int value)
{
    g_defaultFilter.value = value;
}

TESSARA_EXPORT void SetDurationFilterOnExpenseTracker(int value)
{
    g_durationFilter.value = value;
}

TESSARA_EXPORT void ApplyFilterOnExpenseTracker()
{
    ExpenseTrackerWindow::ApplyFilterOnExpenseTracker(g_defaultFilter.Take());
}

TESSARA_EXPORT void ApplyDateFilterOnExpenseTracker()
{
    ExpenseTrackerWindow::ApplyDateFilterOnExpenseTracker(g_durationFilter.Take());
}

TESSARA_EXPORT void GetRectForExpenseTrackerWorkFlowView(std::int32_t first, int second)
{
    ExpenseTrackerWindow::GetFTURect(first, static_cast<std::int64_t>(second));
}

TESSARA_EXPORT bool IsPurchaseOrderEnabled()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    // Without a preferences record the answer is false, as it is for an inventory value other than
    // exactly 1.
    return preferences && preferences->GetInventory() == 1;
}

TESSARA_EXPORT bool ExecuteExpenseTrackerOperation(int recNum, const char* operation)
{
    const auto found = std::find_if(std::begin(kOperations), std::end(kOperations),
                                    [&](const auto& entry) { return IsOperation(operation, entry.first); });
    // The end test must come first: an unknown name has no entry to call, and the result is then
    // false with nothing run.
    return found != std::end(kOperations) && found->second(recNum);
}

TESSARA_EXPORT bool ExecuteExpenseTrackerBatchOperation(int* recNums, int count, const char* operation)
{
    std::vector<int> selection;
    if (recNums && count > 0)
        selection.assign(recNums, recNums + count);
    // "Pay Bill" is the one batch operation. A null array or a count of zero or less still calls
    // PayBillBatch, with an empty selection.
    return IsOperation(operation, "Pay Bill") && PayBillBatch(std::move(selection));
}
