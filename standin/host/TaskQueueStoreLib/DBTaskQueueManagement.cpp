// The stored task queue keeps its tasks as rows of the stand-in's database. A task is refused while no company is
// open and when it has no name; one that would repeat a waiting task for the same linked entity is reported by the
// validation, not by the additions, which store what they are given.

#include "platform/host/TaskQueueStoreLib/DBTaskQueueManagement.h"

#include "platform/host/SettingsLib/LoggedInUsers.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Database.h"
#include "standin/control/Notices.h"
#include "standin/control/TaskQueue.h"

#include <cstdio>
#include <cstring>

using namespace standin;
using DBTaskQueue::DBTaskQueueManagement;

namespace {

// The ids grow and are not reused, so ordering by id gives the order of addition. A row starts
// with taken = 0, which means waiting, and becomes 1 once it is handed out. The first index serves
// the search for waiting tasks, the second the search for a repeated one.
constexpr const char* kTables = R"(
CREATE TABLE IF NOT EXISTS tq_tasks (
    id INTEGER PRIMARY KEY AUTOINCREMENT, scope TEXT NOT NULL, owner TEXT NOT NULL, type INTEGER NOT NULL,
    name TEXT NOT NULL, data TEXT NOT NULL, linked_type INTEGER NOT NULL, linked_id TEXT NOT NULL,
    retries INTEGER NOT NULL, schedule TEXT NOT NULL, taken INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS tq_tasks_waiting ON tq_tasks (taken, id);
CREATE INDEX IF NOT EXISTS tq_tasks_linked ON tq_tasks (type, linked_type, linked_id, taken);
)";

// Code that touches tq_tasks has to reach the database through this function, because the first
// call creates the table and its indexes.
Database& Tables()
{
    // The comma expression gives the static something to hold, so the script runs once per
    // process. If it throws, the static stays unset and the next call tries again.
    static const bool made = (TheDatabase().Run(kTables), true);
    (void)made;
    return TheDatabase();
}

// A null pointer becomes an empty text: the text columns are NOT NULL, and a std::string must not
// be built from null.
std::string TextOf(const char* text)
{
    return text ? text : "";
}

// The shared path of the three additions, which differ only in scope and owner. It stores the row
// and then sends the notice; a refused task leaves neither behind.
Util::Status Store(const char* call, const char* scope, const std::string& owner, int type, const char* name,
                   const char* data, int linkedType, const char* linkedId, std::uint16_t retries, const char* schedule)
{
    if (Fails(call, type, name, data, linkedType, linkedId, retries, schedule))
        return Util::Status::Failure("the task could not be stored");
    if (!The<CompanyState>().open || TextOf(name).empty())
        return Util::Status::Failure("no company file, or a task without a name");
    // The places are numbered from 1 in the order of the column list, so a new column has to be
    // added to the list, the question marks and the bindings together. The taken column is left
    // out and takes its default of 0.
    Tables()
        .Statement("INSERT INTO tq_tasks (scope, owner, type, name, data, linked_type, linked_id, retries, schedule) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, scope)
        .Bind(2, owner)
        .Bind(3, std::int64_t{type})
        .Bind(4, TextOf(name))
        .Bind(5, TextOf(data))
        .Bind(6, std::int64_t{linkedType})
        .Bind(7, TextOf(linkedId))
        .Bind(8, std::int64_t{retries})
        .Bind(9, TextOf(schedule))
        .Run();
    // Sent after the insert, so that a receiver that looks at the queue finds the new row.
    Send(CNotifyAddTaskDone{});
    return Util::Status::Success();
}

// Tasks already taken do not count, so the same work can be queued again once the first task was
// handed out. With a waiting row of type 4, linked type 2 and linked id "17", the same three
// values give true; linked id "18" gives false.
bool IsWaiting(int type, int linkedType, const std::string& linkedId)
{
    Prepared& find = Tables().Statement(
        "SELECT 1 FROM tq_tasks WHERE type = ? AND linked_type = ? AND linked_id = ? AND taken = 0 LIMIT 1");
    find.Bind(1, std::int64_t{type}).Bind(2, std::int64_t{linkedType}).Bind(3, linkedId);
    return find.Step();
}

} // namespace

namespace standin {

// Returns taken and waiting tasks alike, oldest first.
std::vector<StoredTask> StoredTasks()
{
    std::vector<StoredTask> tasks;
    Prepared& all = Tables().Statement("SELECT id, scope, owner, type, name, data, linked_type, linked_id, retries, "
                                       "schedule, taken FROM tq_tasks ORDER BY id");
    // Result columns are counted from 0 in the order of the SELECT list, unlike the bound places,
    // which start at 1. Changing the list shifts the numbers used below.
    while (all.Step())
        tasks.push_back({.id = all.Number(0),
                         .scope = std::string(all.Text(1)),
                         .owner = std::string(all.Text(2)),
                         .type = static_cast<int>(all.Number(3)),
                         .name = std::string(all.Text(4)),
                         .data = std::string(all.Text(5)),
                         .linkedType = static_cast<int>(all.Number(6)),
                         .linkedId = std::string(all.Text(7)),
                         .retries = static_cast<int>(all.Number(8)),
                         .schedule = std::string(all.Text(9)),
                         .taken = all.Number(10) != 0});
    return tasks;
}

// Hands out the waiting tasks, oldest first, and marks them taken. With rows 3, 5 and 8 waiting it
// returns those three ids; a second call with nothing added in between returns an empty list.
std::vector<std::int64_t> TakeWaitingTasks()
{
    std::vector<std::int64_t> ids;
    Prepared& waiting = Tables().Statement("SELECT id FROM tq_tasks WHERE taken = 0 ORDER BY id");
    // The ids are collected before any row is updated, because the update changes the very column
    // this query selects by while it is still being read.
    while (waiting.Step())
        ids.push_back(waiting.Number(0));
    for (const std::int64_t id : ids)
        Tables().Statement("UPDATE tq_tasks SET taken = 1 WHERE id = ?").Bind(1, id).Run();
    return ids;
}

// Writes its row directly instead of through Store, so it needs no open company and sends no
// notice. The empty linked id ties the task to no entity.
void StoreDownloadTask()
{
    Tables()
        .Statement("INSERT INTO tq_tasks (scope, owner, type, name, data, linked_type, linked_id, retries, schedule) "
                   "VALUES ('global', '', ?, 'Download', '', 0, '', 0, '')")
        .Bind(1, std::int64_t{kDownloadTaskType})
        .Run();
}

} // namespace standin

void DBTaskQueueManagement::SetTaskQueueFeatureEnabled(bool enabled)
{
    Record("DBTaskQueueManagement::SetTaskQueueFeatureEnabled", enabled);
    // Only the flag changes; tasks already stored stay as they are.
    The<TaskQueueStore>().featureEnabled = enabled;
}

Util::Status DBTaskQueueManagement::AddGlobalTask(DBTaskQueue::TASK_TYPE type, const char* name, const char* data,
                                                  DBTaskQueue::LINKED_ENTITY_TYPE linkedType, const char* linkedId,
                                                  std::uint16_t retries, const char* schedule)
{
    // A global task belongs to nobody, hence the empty owner.
    return Store("DBTaskQueueManagement::AddGlobalTask", "global", "", type, name, data, linkedType, linkedId, retries,
                 schedule);
}

Util::Status DBTaskQueueManagement::AddMachineSpecificTask(DBTaskQueue::TASK_TYPE type, const char* name,
                                                           const char* data, DBTaskQueue::LINKED_ENTITY_TYPE linkedType,
                                                           const char* linkedId, std::uint16_t retries,
                                                           const char* schedule)
{
    // The owner is the machine id held by the store at the time of the call.
    return Store("DBTaskQueueManagement::AddMachineSpecificTask", "machine", The<TaskQueueStore>().machineId, type,
                 name, data, linkedType, linkedId, retries, schedule);
}

Util::Status DBTaskQueueManagement::AddUserSpecificTask(DBTaskQueue::TASK_TYPE type, const char* name, const char* data,
                                                        DBTaskQueue::LINKED_ENTITY_TYPE linkedType,
                                                        const char* linkedId, std::uint16_t retries,
                                                        const char* schedule)
{
    // The owner is the id of the user current at the time of the call, written as decimal text.
    return Store("DBTaskQueueManagement::AddUserSpecificTask", "user", std::to_string(GetCurrentUserID()), type, name,
                 data, linkedType, linkedId, retries, schedule);
}

// Checks without storing anything. The first check that applies decides the result: 1 for a call
// set to fail or no open company, 2 for a missing name, 3 for a repeat of a waiting task.
DBTaskQueue::TASKQUEUE_RET_VALUE DBTaskQueueManagement::ValidateAddTaskParameter(
    const char* ownerId, DBTaskQueue::TASK_TYPE type, const char* name, DBTaskQueue::TASK_OWNER_TYPE ownerType,
    DBTaskQueue::LINKED_ENTITY_TYPE linkedType, const char* linkedId, const Util::TString& data, const char* createdBy,
    std::uint16_t retries, const char* schedule)
{
    using Result = DBTaskQueue::TASKQUEUE_RET_VALUE;
    if (Fails("DBTaskQueueManagement::ValidateAddTaskParameter", ownerId, type, name, ownerType, linkedType, linkedId,
              data, createdBy, retries, schedule) ||
        !The<CompanyState>().open)
        return static_cast<Result>(1);
    if (TextOf(name).empty())
        return static_cast<Result>(2);
    // A task without a linked id is never a repeat, so several unlinked tasks of one type may wait
    // side by side.
    if (!TextOf(linkedId).empty() && IsWaiting(type, linkedType, linkedId))
        return static_cast<Result>(3);
    return DBTaskQueue::TASKQUEUE_SUCCESS;
}

Util::TString DBTaskQueueManagement::GetClientVersion()
{
    return Record("DBTaskQueueManagement::GetClientVersion").Or(The<TaskQueueStore>().clientVersion);
}

Util::TString DBTaskQueueManagement::GetMachineID()
{
    return Record("DBTaskQueueManagement::GetMachineID").Or(The<TaskQueueStore>().machineId);
}

// Unique by counting, not by chance: the counter fills the last twelve hexadecimal digits, so a
// count of 26 ends in 00000000001A. The buffer must hold kGuidBufferSize characters, as that is
// the limit given to snprintf.
void DBTaskQueueManagement::GetGuid(char* buffer)
{
    Record("DBTaskQueueManagement::GetGuid");
    const int made = ++The<TaskQueueStore>().guidsMade;
    std::snprintf(buffer, DBTaskQueue::kGuidBufferSize, "{6F1C2A90-3B7D-4E15-9C48-%012X}", made);
}
