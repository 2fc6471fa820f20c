#pragma once

#include "platform/host/TxnModelLib/TxList.h"
#include "platform/interop/LeftNavPane.h"
#include "tessara/export.h"
#include "tessara/owner.h"

#include <vector>

class CAccnt;

// Reads the company and pushes what the user may see into the left navigation pane's view model. Made on the stack for
// one operation. A row that fails is logged, and the rest goes on.
class TESSARA_API LeftNavDataHelper
{
public:
    LeftNavDataHelper();
    // Closes the list that it has open.
    ~LeftNavDataHelper();
    // A list belongs to the helper that opened it, so an assignment takes none; both reach the same view model.
    LeftNavDataHelper& operator=(const LeftNavDataHelper& other);

    // The open transactions of the types that the user may see that fall due on the date, or within the day count of
    // it when `useDayCount` is set; what that count means is the host's. The pane is not cleared first.
    void ReadAndPushDueTxnDataToLeftNavBar(const DateType32& date, bool useDayCount, LONG dayCount);
    void PushDueTransactionToLeftNavBar(TargType* target);
    // These two throw what the host or the view model throws.
    void PushTodayDateToLeftNavBar(const DateType32& date);
    void PushFavoriteReportsToLeftNavBar();
    void NotifyLeftNavBarOnCompanyFileClose();

    // The pane hears of changed transactions from the first load of its due transactions until the company closes.
    static void InitDataChangeListener();
    static void TerminateDataChangeListener();

    // A transaction of any type, in any state, that the user may see. A null target is ignored.
    static void NotifyMorvLeftNavBarOnDataAdded(TargType* target);
    static void NotifyMorvLeftNavBarOnDataChanged(TargType* target);
    static void NotifyMorvLeftNavBarOnDataDeleted(TargType* target);
    void NotifyLeftNavBarOnMorvDataAdded(TargType* target);
    void NotifyLeftNavBarOnMorvDataChanged(TargType* target);
    void NotifyLeftNavBarOnMorvDataDeleted(TargType* target);

    // The user's choice of accounts for the balances section: a non-empty customisation text means that the list of
    // record numbers is what the section shows.
    static void SetViewBalancesParams(const Util::TString& customisation, const std::vector<Util::TString>& accounts);

    static Util::TString ConvertULongToUtilString(LONG value);
    static Util::TString ConvertTxnTypeToStr(TViewType type);

private:
    static bool UserHasPermissionToViewTransactions(TViewType type);

    HRESULT CreateAllDueTxnsList(const DateType32& from, const DateType32& to, TViewBitset types, bool useDayCount,
                                 LONG dayCount);
    void CloseTransactionsList();

    Owner<TxListTag*, CloseTxList> m_list;
    LeftNavPaneViewModel m_viewModel;
};
