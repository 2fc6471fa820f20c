// The task queue: a merchant-service user's file opens and the queue starts with its tuning from the data ini, a task
// stored by a task handler wakes it and is taken at once, and closing the file asks the queue to close.

#include "standin/control/TaskQueue.h"
#include "platform/host/TaskQueueStoreLib/DBTaskQueueManagement.h"
#include "runner/Scenario.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Payments.h"
#include "tessara/payments.h"

using namespace runner;
using namespace standin;

namespace {

struct Tuning
{
    const char* key;
    const char* value;
};

// In the order in which the queue takes them.
const Tuning kTuning[] = {
    {"QMT_SLEEP_TIME", "30"},
    {"TASK_RESCHEDULE_TIME", "600"},
    {"RECS_TO_FETCH", "25"},
    {"CLEANUP_SPAN", "7"},
    {"SDK_QUERY_DELAY_IN_SECONDS", "45"},
    {"STOP_RUNNING_DOWNLOAD_TASK", "0"},
    {"STOP_RUNNING_ELIGIBILITY_TASK", "0"},
    {"STOP_RUNNING_INSTANTFUNDING_TASK", "1"},
};

void PlayStart()
{
    CloseCompany();
    The<PaymentsSignIn>().merchantAccount = true;
    The<FeatureAccessPoints>().enabled.insert("TASKQUEUE");
    for (const Tuning& tuning : kTuning)
        SetIniValue("TASK_QUEUE", tuning.key, tuning.value);
    OpenCompany();

    const TaskQueueWorker& worker = The<TaskQueueWorker>();
    Require(worker.running && worker.starts == 1 && The<TaskQueueStore>().featureEnabled == true,
            "the queue to start once for an eligible file, with the feature recorded on");
    std::vector<Texts> rows;
    for (std::size_t index = 0; index < std::size(kTuning); ++index)
    {
        Require(std::to_string(worker.tuning[index]) == kTuning[index].value, "the data ini's tuning, in order");
        rows.push_back({kTuning[index].key, std::to_string(worker.tuning[index])});
    }
    Say("A merchant-service user's file opens and the task queue starts with its tuning from the data ini:");
    PrintTable({"Key", "Passed"}, rows);
}

void PlayTask()
{
    const auto type = static_cast<DBTaskQueue::TASK_TYPE>(4);
    const auto linked = static_cast<DBTaskQueue::LINKED_ENTITY_TYPE>(2);
    Require(BRIDGE(ValidateAddTaskParameter)("", type, "SendInvoice", static_cast<DBTaskQueue::TASK_OWNER_TYPE>(0),
                                             linked, "INV-1042", "{}", "Admin", 3, ""),
            "a new task to be valid");
    const int wakeUps = The<TaskQueueWorker>().wakeUps;
    Require(BRIDGE(AddGlobalTask)(type, "SendInvoice", "{\"invoice\":1042}", linked, "INV-1042", 3, ""),
            "the task to be stored");
    const std::vector<StoredTask> tasks = StoredTasks();
    Require(tasks.size() == 1 && tasks[0].taken && The<TaskQueueWorker>().wakeUps == wakeUps + 1,
            "the stored task to wake the queue, which takes it");
    Say("A task handler stores \"" + tasks[0].name + "\" for " + tasks[0].linkedId +
        "; the store's notice wakes the queue, which takes it at once (task " + std::to_string(tasks[0].id) + ").");
}

void PlayClose()
{
    CloseCompany();
    const TaskQueueWorker& worker = The<TaskQueueWorker>();
    Require(!worker.running && worker.closeRequests > 0, "closing the file to close the queue");
    Require(The<CompanyState>().closeCallbacks.empty(), "the close callback to be withdrawn");
    Say("The file closes: the queue is asked to close " + std::to_string(worker.closeRequests) +
        " times, once a step of closing, and stops.");
}

void PlayTaskQueue()
{
    PlayStart();
    PlayTask();
    PlayClose();
}

const Scenario kTaskQueue("task-queue", PlayTaskQueue);

} // namespace
