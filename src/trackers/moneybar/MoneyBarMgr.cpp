// The income tracker's exports, and the callbacks that its window is given.

#include "platform/host/FormsLib/TransactionHistory.h"
#include "platform/interop/MoneyBar.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/foundation/Transactions.h"
#include "src/foundation/TxnTypeNames.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/trackers/common/HostMessages.h"
#include "src/trackers/common/NameRecords.h"
#include "src/trackers/common/PendingSetting.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "src/trackers/moneybar/MoneyBarDataMgr.h"
#include "tessara/trackers.h"

#include <string_view>

namespace {

constexpr ULONG kTimeSpentEvent = 198;

constexpr int kNoTransactionHistory = 167;
constexpr int kNoInvoiceHistory = 214;
constexpr int kNoTransactionJournal = 2908;

PendingSetting g_defaultFilter{0, 0};
PendingSetting g_durationFilter{-1, -1};
PendingSetting g_batchEmail{0, 0};

bool OnMorvAllIncomeTransactionLoadCommand(wchar_t* typeName, bool limitRows, int maxRows, wchar_t* first,
                                           wchar_t* second)
{
    return LoadTrackerTransactions(typeName, limitRows, maxRows, first, second, kIncomeTracker);
}

void OnMorvAllCustomerLoadCommand()
{
    MoneyBarDataMgr::TerminateDataChangeListener();
    MoneyBarViewModel view;
    view.SetAllCustomerData(ToBstr(NameListXml("AllCustomerData", kCustomersView, WriteCustomerRecord)).Get());
    MoneyBarDataMgr::InitDataChangeListener();
}

void OnMorvMoneyBarCloseCommand()
{
    EndIncomeTrackerWindow();
}

} // namespace

TESSARA_EXPORT void SubscribeToMorvMoneyBarRepositoryEvents()
{
    RegisterForMorvAllIncomeTransactionLoadCommand(OnMorvAllIncomeTransactionLoadCommand);
    RegisterForMorvAllCustomerLoadCommand(OnMorvAllCustomerLoadCommand);
    RegisterForMorvMoneyBarCloseCommand(OnMorvMoneyBarCloseCommand);
    MoneyBarDataMgr::InitViewModelEvents();
}

TESSARA_EXPORT HWND LaunchMoneyBarForm(HWND parent, int x, int y, int width, int height)
{
    return MoneyBarWindow::LaunchMoneyBarForm(parent, x, y, width, height, g_defaultFilter.Take(),
                                              g_durationFilter.Take(), g_batchEmail.Take());
}

TESSARA_EXPORT void SetDefaultFilterValue(int filter)
{
    g_defaultFilter.value = filter;
}

TESSARA_EXPORT void SetDurationFilter(int duration)
{
    g_durationFilter.value = duration;
}

TESSARA_EXPORT void SetBatchEmailFlag(int flag)
{
    g_batchEmail.value = flag;
}

TESSARA_EXPORT void ApplyFilterOnMoneyBar()
{
    MoneyBarWindow::ApplyFilterOnMoneyBar(g_defaultFilter.Take());
}

TESSARA_EXPORT void ApplyDateFilterOnMoneyBar()
{
    MoneyBarWindow::ApplyDateFilterOnMoneyBar(g_durationFilter.Take());
}

TESSARA_EXPORT void ApplyBatchEmailFlagOnMoneyBar()
{
    MoneyBarWindow::ApplyBatchEmailFlagOnMoneyBar(g_batchEmail.Take());
}

TESSARA_EXPORT void GetRectForIncomeTrackerWorkFlowView(std::int32_t first, std::int64_t second)
{
    MoneyBarWindow::GetFTURect(first, second);
}

TESSARA_EXPORT void OnExecuteAppCommandMoneybarBar(const char* command, const char* typeName, int recNum)
{
    const std::string_view name = command ? command : "";
    const bool history = name == "TransHistory";
    const bool journal = name == "TransJournal";
    const TViewType type = TxnTypeNameToViewType(typeName ? typeName : "");
    if (type == TViewType::None)
    {
        if (history)
            Warn(kNoTransactionHistory);
        else if (journal)
            Warn(kNoTransactionJournal);
        return;
    }
    const OpenedTransaction<> transaction = OpenTransaction(static_cast<ULONG>(recNum), type);
    if (!transaction)
        return WarnUnavailable();
    const ULONG id = transaction.Get()->GetRecNum();
    if (history && !DoTransHistory(id, nullptr, type))
        Warn(type == TViewType::Invoice ? kNoInvoiceHistory : kNoTransactionHistory);
    else if (journal)
        TEditDoTransJournal(id, type);
}

TESSARA_EXPORT void TrackTimeSpentOnIncomeTracker(const char* text)
{
    Guarded(Silently, [&] { TrackText(kTimeSpentEvent, text); });
}
