#include "platform/interop/PersistentTaskQueue.h"

#include "standin/control/Calls.h"
#include "standin/control/TaskQueue.h"

using namespace standin;

void PersistentTaskQueue::InstantiateTaskQueue(int sleepTime, int rescheduleTime, int recordsToFetch, int cleanupSpan,
                                               int sdkQueryDelaySeconds, int stopDownloadTask, int stopEligibilityTask,
                                               int stopInstantFundingTask)
{
    Record("PersistentTaskQueue::InstantiateTaskQueue", sleepTime, rescheduleTime, recordsToFetch, cleanupSpan,
           sdkQueryDelaySeconds, stopDownloadTask, stopEligibilityTask, stopInstantFundingTask);
    TaskQueueWorker& worker = The<TaskQueueWorker>();
    worker.running = true;
    ++worker.starts;
    worker.tuning = {sleepTime,        rescheduleTime,      recordsToFetch,        cleanupSpan, sdkQueryDelaySeconds,
                     stopDownloadTask, stopEligibilityTask, stopInstantFundingTask};
}

void PersistentTaskQueue::InitiateClose()
{
    Note("PersistentTaskQueue::InitiateClose");
    TaskQueueWorker& worker = The<TaskQueueWorker>();
    ++worker.closeRequests;
    worker.running = false;
}

void PersistentTaskQueue::NotifyQMTToWakeUp()
{
    Record("PersistentTaskQueue::NotifyQMTToWakeUp");
    TaskQueueWorker& worker = The<TaskQueueWorker>();
    ++worker.wakeUps;
    if (worker.running)
        for (const std::int64_t id : TakeWaitingTasks())
            worker.taken.push_back(id);
}

void PersistentTaskQueue::SetPayLoginAvailable()
{
    Record("PersistentTaskQueue::SetPayLoginAvailable");
    The<TaskQueueWorker>().payLoginAvailable = true;
}

void PersistentTaskQueue::AddDownloadTask()
{
    Record("PersistentTaskQueue::AddDownloadTask");
    StoreDownloadTask();
}

void TaskQueueViewModel::SetPayAuthTokenAvailable(bool available)
{
    Record("TaskQueueViewModel::SetPayAuthTokenAvailable", available);
    The<TaskQueueWorker>().payAuthTokenAvailable = available;
}
