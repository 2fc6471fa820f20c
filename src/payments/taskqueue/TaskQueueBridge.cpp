// The persistent task queue follows the company file. Each open decides afresh whether the queue may run for the
// file: only for a merchant-service user, on a file that is neither a sample nor an accountant's copy, while the
// discovery manager offers the feature and the data ini does not force it off. The queue is started with its tuning
// from the data ini, woken when a task is stored, and asked to close at every step of closing the file.

#include "platform/host/AppServicesLib/DiscoManager.h"
#include "platform/host/AppServicesLib/SdkConnectionNotices.h"
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/CommandsUiLib/PaymentLoginNotices.h"
#include "platform/host/CommandsUiLib/PersistentHeader.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/MainAppLib/UnitTestMode.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "platform/host/MerchantLib/MerchantNotices.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/TaskQueueStoreLib/DBTaskQueueManagement.h"
#include "platform/interop/PersistentTaskQueue.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Library.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/foundation/messages/MessageReader.h"

#include <cstdlib>

namespace {

constexpr const char* kSection = "TASK_QUEUE";
constexpr const char* kAccessPoint = "TASKQUEUE";

// Set by a start that started the queue, cleared by a start that found the file not eligible; closing the file
// leaves it, so a later hunting notice starts the queue only when the last attempt did not.
bool g_started = false;

int TuningValue(const char* key)
{
    return IniNumber(kSection, key, 0);
}

bool IsAccessPointEnabled()
{
    return DM::DiscoManager::GetInstance()->IsFeatureAccessPointEnabled(kAccessPoint);
}

// Called for every step of closing, and by the file manager when its connection ends: one close asks the queue to
// close several times, which it accepts.
void CloseTaskQueue()
{
    if (g_started)
        PersistentTaskQueue::InitiateClose();
}

// Moves the e-invoice token on, through this library's own export found by name as the host would find it.
void MigrateEInvoiceToken()
{
    const Library bridge(LoadLibraryA("Tessara.dll"));
    if (auto* migrate = FindFunction<void()>(bridge.Get(), "MigrateEInvoiceOAuth1TokenToOAuth2"))
        migrate();
}

bool IsFileEligible()
{
    const bool forcedOff = TuningValue("FORCE_STOP_TASK_QUEUE") != 0;
    const PrefsTag* preferences = PrefGetPrefHandle();
    const bool sample = preferences && preferences->GetCurrentFileIsSample();
    const bool accountantsCopy = preferences && preferences->GetIsAccntntCopy();
    const bool merchant = CreditCardPayment::UserHasMAS();
    return !forcedOff && !sample && !accountantsCopy && merchant;
}

} // namespace

class TaskQueueListener : public CNotify<CNotifyDataAboutToCloseSystem>,
                          public CNotify<CNotifyDataCloseSystem>,
                          public CNotify<CNotifySystemClosingDataSaved>,
                          public CNotify<CNotifyDataOpenSystem>,
                          public CNotify<CNotifyAddTaskDone>,
                          public CNotify<CNotifyHidePaymentLoginIcon>,
                          public CNotify<CNotifyAboutToCheckAnySDKOpenFileAtShutdown>,
                          public CNotify<CNotifyTaskQueueAboutToCheckSDKConnection>,
                          public CNotify<CNotifyMorvmsHunting>
{
public:
    // The seconds by which the queue delays its SDK queries, from the message database; 0 when it has none.
    static int ReadSDKDelayQueryValueFromOCD();

private:
    void OnNotify(const CNotifyDataAboutToCloseSystem&) override { CloseTaskQueue(); }
    void OnNotify(const CNotifyDataCloseSystem&) override { CloseTaskQueue(); }
    void OnNotify(const CNotifySystemClosingDataSaved&) override
    {
        CloseTaskQueue();
        if (DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr())
            file->WithdrawCloseCallback(CloseTaskQueue);
    }
    void OnNotify(const CNotifyDataOpenSystem&) override { StartTaskQueueOnCompanyOpen(); }
    void OnNotify(const CNotifyAddTaskDone&) override { PersistentTaskQueue::NotifyQMTToWakeUp(); }
    void OnNotify(const CNotifyHidePaymentLoginIcon&) override { PersistentTaskQueue::SetPayLoginAvailable(); }
    void OnNotify(const CNotifyAboutToCheckAnySDKOpenFileAtShutdown&) override { CloseTaskQueue(); }
    void OnNotify(const CNotifyTaskQueueAboutToCheckSDKConnection&) override { CloseTaskQueue(); }
    void OnNotify(const CNotifyMorvmsHunting&) override
    {
        if (!g_started)
            StartTaskQueueOnCompanyOpen();
    }

    static void StartTaskQueueOnCompanyOpen();
};

int TaskQueueListener::ReadSDKDelayQueryValueFromOCD()
{
    const auto report = [](const Failure& failure) {
        if (failure.IsCom())
            LogError("Unrecoverable Error : Filename=TaskQueueBridge, Methodname=ReadSDKDelayQueryValueFromOCD, "
                     "ErrorCode=%08lx, ErrorMessage=%s",
                     failure.result, _com_error(failure.result).ErrorMessage());
        else
            LogError("Unrecoverable Error : Filename=TaskQueueBridge, Methodname=ReadSDKDelayQueryValueFromOCD");
    };
    return Guarded(0, report,
                   [] { return std::atoi(LookUpMessageValue("DelaySDKQueryInSeconds").value_or("").c_str()); });
}

// Every question is asked at every start, eligible or not, in the host's order.
void TaskQueueListener::StartTaskQueueOnCompanyOpen()
{
    MigrateEInvoiceToken();
    const bool accessPointEnabled = IsAccessPointEnabled();
    const int databaseDelay = ReadSDKDelayQueryValueFromOCD();
    const bool notificationWindow = IsAccessPointEnabled();
    if (CMorvPersistentHeader* header = CMorvPersistentHeader::GetInstance())
        header->SetNotifcationWindowEnable(notificationWindow);
    const bool fileEligible = IsFileEligible();
    if (!accessPointEnabled || !fileEligible)
    {
        g_started = false;
        DBTaskQueue::DBTaskQueueManagement::SetTaskQueueFeatureEnabled(false);
        return;
    }

    if (DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr())
        file->RegisterCloseCallback(CloseTaskQueue);
    const int recordsToFetch = TuningValue("RECS_TO_FETCH");
    const int sleepTime = TuningValue("QMT_SLEEP_TIME");
    const int rescheduleTime = TuningValue("TASK_RESCHEDULE_TIME");
    const int cleanupSpan = TuningValue("CLEANUP_SPAN");
    const int stopEligibility = TuningValue("STOP_RUNNING_ELIGIBILITY_TASK");
    const int stopDownload = TuningValue("STOP_RUNNING_DOWNLOAD_TASK");
    const int iniDelay = TuningValue("SDK_QUERY_DELAY_IN_SECONDS");
    const int stopInstantFunding = TuningValue("STOP_RUNNING_INSTANTFUNDING_TASK");
    const bool testsDisabled = IniNumber("UNIT_TEST", "Disable", 0) != 0;
    // A value in the data ini always wins; the message database's only when it is a positive number.
    const int delay = iniDelay != 0 ? iniDelay : (databaseDelay > 0 ? databaseDelay : 0);

    Util::TString mode;
    GetUnitTestMode(mode);
    if (testsDisabled || EqualsExactly(mode, "UnitTest"))
        return;
    PersistentTaskQueue::InstantiateTaskQueue(sleepTime, rescheduleTime, recordsToFetch, cleanupSpan, delay,
                                              stopDownload, stopEligibility, stopInstantFunding);
    g_started = true;
    DBTaskQueue::DBTaskQueueManagement::SetTaskQueueFeatureEnabled(true);
}

namespace {

TaskQueueListener listener;

} // namespace
