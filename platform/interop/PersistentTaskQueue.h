#pragma once

// The managed background worker that works through the tasks of the company file's stored task queue. Every operation
// of the queue is static; the bridge owns no thread of it.
class PersistentTaskQueue
{
public:
    // Starts the worker for the open company file. The values are the queue's own tuning; 0 leaves its default.
    static void InstantiateTaskQueue(int sleepTime, int rescheduleTime, int recordsToFetch, int cleanupSpan,
                                     int sdkQueryDelaySeconds, int stopDownloadTask, int stopEligibilityTask,
                                     int stopInstantFundingTask);
    // Asks the worker to stop. Harmless while it stops and when it never started.
    static void InitiateClose();
    // The worker looks for work at once.
    static void NotifyQMTToWakeUp();
    // The payments sign-in can now be used by the tasks that need it.
    static void SetPayLoginAvailable();
    // Queues the download task.
    static void AddDownloadTask();
};

// The queue's view of the payments authorisation, made for one call.
class TaskQueueViewModel
{
public:
    void SetPayAuthTokenAvailable(bool available);
};
