// What the pane loads: the transactions that fall due, today's date and the favourite reports.

#include "platform/host/ReportsLib/ReportFavorites.h"
#include "src/foundation/Dates.h"
#include "src/foundation/rows/RowSources.h"
#include "src/navigation/leftpane/PaneRows.h"

LeftNavDataHelper::LeftNavDataHelper() = default;

LeftNavDataHelper::~LeftNavDataHelper() = default;

LeftNavDataHelper& LeftNavDataHelper::operator=(const LeftNavDataHelper&)
{
    return *this;
}

void LeftNavDataHelper::ReadAndPushDueTxnDataToLeftNavBar(const DateType32& date, bool useDayCount, LONG dayCount)
{
    CloseTransactionsList();
    const TViewBitset due = TypesWhere(kDueTypes, UserHasPermissionToViewTransactions);
    if (due.none())
        return;
    if (CreateAllDueTxnsList(date, date, due, useDayCount, dayCount) != S_OK)
        LogError("LeftNavDataHelper: Unable to read Due txns\n");
    CloseTransactionsList();
}

HRESULT LeftNavDataHelper::CreateAllDueTxnsList(const DateType32& from, const DateType32& to, TViewBitset types,
                                                bool useDayCount, LONG dayCount)
{
    constexpr auto kProc = PushListedTargets<LeftNavDataHelper, &LeftNavDataHelper::PushDueTransactionToLeftNavBar>;
    return Guarded(E_FAIL, "LeftNavDataHelper: Unable to create Due txns txlists\n", [&] {
        TCritType& criteria = DueCriteriaFor(types, from, to);
        if (useDayCount)
            criteria.dayCount = dayCount;
        return OpenTransactionList(&criteria, kProc, this, m_list);
    });
}

void LeftNavDataHelper::PushDueTransactionToLeftNavBar(TargType* target)
{
    DeliverRow(
        {"LeftNavDataHelper: Unable to push due txn to Left Nav Bar - TxnType: %s, TxnID: %s\n"},
        [&](TransactionRow& row) { return FillDueRow(*target, row); },
        SendTo(m_viewModel, &LeftNavPaneViewModel::NotifyTransactionAdded));
}

void LeftNavDataHelper::PushTodayDateToLeftNavBar(const DateType32& date)
{
    m_viewModel.SetTodayDateInLeftNavBar(ToBstr(IsoDateText(date)).Get());
}

void LeftNavDataHelper::PushFavoriteReportsToLeftNavBar()
{
    ReportFavoriteAndHistoryList reports;
    std::vector<ReportEntity*> favorites;
    // Whatever arrived before a failure is shown.
    static_cast<void>(reports.GetReportList(ReportFavoriteAndHistoryList::Favorites, favorites, 0));
    m_viewModel.RemoveAllFavoriteReports();
    for (const ReportEntity* report : favorites)
    {
        if (report)
            m_viewModel.AddFavoriteReport(ToBstr(report->GetReportID()).Get(), report->GetReportType(),
                                          ToBstr(report->GetReportTitle()).Get());
    }
}

void LeftNavDataHelper::NotifyLeftNavBarOnCompanyFileClose() {}

Util::TString LeftNavDataHelper::ConvertULongToUtilString(LONG value)
{
    return Formatted("%lu", value);
}

Util::TString LeftNavDataHelper::ConvertTxnTypeToStr(TViewType type)
{
    return TransactionTypeWord(type);
}

bool LeftNavDataHelper::UserHasPermissionToViewTransactions(TViewType type)
{
    return Guarded(false, "LeftNavDataHelper: Unable to check user permissons for reading transactions\n",
                   [type] { return MayViewTransactions(type); });
}

void LeftNavDataHelper::CloseTransactionsList()
{
    m_list.Reset();
}
