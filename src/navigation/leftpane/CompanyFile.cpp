// The pane and the company file: opening and closing, the loaders of its sections, and the counters that it leaves to
// the host's message loop.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/CommandsUiLib/PersistentHeader.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/DomainLib/HomePage.h"
#include "src/foundation/Commands.h"
#include "src/foundation/Text.h"
#include "src/navigation/leftpane/PaneClosing.h"
#include "tessara/navigation.h"

namespace {

constexpr int kUndepositedFundsControl = 10191;

// Follows the file's opening and closing for the whole load. It holds nothing.
class LNPDataAboutToCloseSystem : public CNotify<CNotifyDataAboutToCloseSystem>,
                                  public CNotify<NotifyFileOpenAfterOpenComplete>
{
    void OnNotify(const CNotifyDataAboutToCloseSystem&) override
    {
        LeftNavPaneViewModel().DataAboutToCloseSystem();
        if (DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr())
            file->WithdrawCloseCallback(OnLeftNavDataAboutToClose);
    }

    void OnNotify(const NotifyFileOpenAfterOpenComplete&) override
    {
        if (DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr())
            file->RegisterCloseCallback(OnLeftNavDataAboutToClose);
    }
};

LNPDataAboutToCloseSystem g_fileListener;

class DelayedUpdateReminderCount final : public SequencedAppMsg
{
public:
    explicit DelayedUpdateReminderCount(int count) : m_count(count) {}

    void ProcessMsg() override
    {
        LogInfo("Inside ProcessMsg of DelayedUpdateReminderCount");
        CMorvPersistentHeader::GetInstance()->UpdateCount(m_count);
    }

private:
    int m_count;
};

class DelayedUpdateUndepositedFundCount final : public SequencedAppMsg
{
public:
    explicit DelayedUpdateUndepositedFundCount(int count) : m_count(count) {}

    void ProcessMsg() override
    {
        LogInfo("Inside ProcessMsg of DelayedUpdateUndepositedFundCount");
        SetHomePageUndepositedFundCount(kUndepositedFundsControl, m_count);
    }

private:
    int m_count;
};

} // namespace

void OnCompanyFileOpen()
{
    LeftNavPaneViewModel().Initialize();
}

void OnCompanyFileClose()
{
    LeftNavPaneViewModel().Cleanup();
    LeftNavDataHelper::TerminateDataChangeListener();
}

void LoadTodayDate()
{
    LeftNavDataHelper().PushTodayDateToLeftNavBar(GetSystemDate());
}

void LoadDueTxnData(int days)
{
    const DateType32 today = GetSystemDate();
    LeftNavDataHelper helper;
    LoadTodayDate();
    helper.ReadAndPushDueTxnDataToLeftNavBar(today, days >= 0, days);
    LeftNavDataHelper::InitDataChangeListener();
}

void LoadFavoriteReportsData()
{
    LeftNavDataHelper().PushFavoriteReportsToLeftNavBar();
}

void DelayUpdateReminder(int count)
{
    PostAppMsg<DelayedUpdateReminderCount>(count);
}

void DelayUpdateUndepositedFundCount(int count)
{
    PostAppMsg<DelayedUpdateUndepositedFundCount>(count);
}

void FetchTxListReminderCount(const char* xmlReminderPref)
{
    if (!xmlReminderPref)
        return LogInfo("Unable to get the reminders count as xmlReminderPref is null");
    LeftNavPaneViewModel().FetchTxListReminderCount(ToBstr(xmlReminderPref).Get());
}

void FetchUndepositedFundCount(const char* xmlUFCountPref)
{
    if (!xmlUFCountPref)
        return LogInfo("Unable to get the Undeposited Fund count as xmlUFCountPref is null");
    LeftNavPaneViewModel().FetchUndepositedFundCount(ToBstr(xmlUFCountPref).Get());
}
