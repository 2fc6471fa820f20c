// The pane follows the host's transactions while it shows due transactions.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "src/foundation/Listener.h"
#include "src/foundation/rows/RowSources.h"
#include "src/navigation/leftpane/PaneClosing.h"
#include "src/navigation/leftpane/PaneRows.h"

namespace {

class LNPTransactionChangedHandler : public CNotify<CNotifyDataTransChanged>,
                                     public CNotify<CNotifyDataAboutToCloseSystem>
{
    void OnNotify(const CNotifyDataTransChanged& notice) override
    {
        UpdateRows(notice, {.added = LeftNavDataHelper::NotifyMorvLeftNavBarOnDataAdded,
                            .changed = LeftNavDataHelper::NotifyMorvLeftNavBarOnDataChanged,
                            .deleted = LeftNavDataHelper::NotifyMorvLeftNavBarOnDataDeleted});
    }

    void OnNotify(const CNotifyDataAboutToCloseSystem&) override {}
};

ListenerSlot<LNPTransactionChangedHandler> g_listener;

struct Change
{
    PaneRowOperation operation;
    RowComplaints complaints;
};

// The two texts of an added row differ by a space, as the host's log has always had them.
const Change kAdded{&LeftNavPaneViewModel::NotifyTransactionAdded,
                    {"LeftNavDataHelper: Error handling add notification to Left Nav Bar- TxnType: %s, TxnID: %s\n",
                     "LeftNavDataHelper: Error handling add notification to Left Nav Bar - TxnType: %s, TxnID: %s\n"}};
const Change kModified{
    &LeftNavPaneViewModel::NotifyTransactionModified,
    {"LeftNavDataHelper: Error handling modify notification to Left Nav Bar - TxnType: %s, TxnID: %s\n"}};
const Change kDeleted{
    &LeftNavPaneViewModel::NotifyTransactionDeleted,
    {"LeftNavDataHelper: Error handling delete notification to Left Nav Bar - TxnType: %s, TxnID: %s\n"}};

} // namespace

void LeftNavDataHelper::InitDataChangeListener()
{
    g_listener.Start();
}

void LeftNavDataHelper::TerminateDataChangeListener()
{
    g_listener.Stop();
}

void LeftNavDataHelper::NotifyMorvLeftNavBarOnDataAdded(TargType* target)
{
    LeftNavDataHelper().NotifyLeftNavBarOnMorvDataAdded(target);
}

void LeftNavDataHelper::NotifyMorvLeftNavBarOnDataChanged(TargType* target)
{
    LeftNavDataHelper().NotifyLeftNavBarOnMorvDataChanged(target);
}

void LeftNavDataHelper::NotifyMorvLeftNavBarOnDataDeleted(TargType* target)
{
    LeftNavDataHelper().NotifyLeftNavBarOnMorvDataDeleted(target);
}

namespace {

// Rows of every status go; the pane decides what it shows.
void DeliverChange(LeftNavPaneViewModel& pane, const Change& change, const TargType& target)
{
    DeliverRow(
        change.complaints, [&](TransactionRow& row) { return FillEnteredRow(target, row); },
        SendTo(pane, change.operation));
}

} // namespace

void LeftNavDataHelper::NotifyLeftNavBarOnMorvDataAdded(TargType* target)
{
    if (target && UserHasPermissionToViewTransactions(target->GetViewType()))
        DeliverChange(m_viewModel, kAdded, *target);
}

void LeftNavDataHelper::NotifyLeftNavBarOnMorvDataChanged(TargType* target)
{
    if (target && UserHasPermissionToViewTransactions(target->GetViewType()))
        DeliverChange(m_viewModel, kModified, *target);
}

void LeftNavDataHelper::NotifyLeftNavBarOnMorvDataDeleted(TargType* target)
{
    if (target && UserHasPermissionToViewTransactions(target->GetViewType()))
        DeliverChange(m_viewModel, kDeleted, *target);
}

void OnLeftNavDataAboutToClose()
{
    LeftNavPaneViewModel().DataAboutToCloseSystem();
}
