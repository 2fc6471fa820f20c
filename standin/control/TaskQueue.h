#pragma once

// The persistent task queue: the managed worker and the host's stored task queue under it. The stored tasks are rows
// of the stand-in's database; a worker that is woken while it runs takes every waiting task, in the order stored.

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace standin {

struct TaskQueueWorker
{
    bool running = false;
    int starts = 0;
    // As InstantiateTaskQueue last got them, in its order.
    std::array<int, 8> tuning{};
    int closeRequests = 0;
    int wakeUps = 0;
    bool payLoginAvailable = false;
    std::optional<bool> payAuthTokenAvailable;
    // The ids of the stored tasks that the worker has taken, in turn.
    std::vector<std::int64_t> taken;
};

// What the store answers beyond its tasks.
struct TaskQueueStore
{
    std::optional<bool> featureEnabled; // as the bridge last recorded it
    std::string clientVersion = "34.0.5";
    std::string machineId = "MORV-WS-0042";
    int guidsMade = 0;
};

struct StoredTask
{
    std::int64_t id = 0;
    std::string scope; // "global", "machine" or "user"
    std::string owner; // the machine's id, the user's id, or empty for the company
    int type = 0;
    std::string name;
    std::string data;
    int linkedType = 0;
    std::string linkedId;
    int retries = 0;
    std::string schedule;
    bool taken = false;
};

// In the order stored.
std::vector<StoredTask> StoredTasks();

// The type of the task that the managed AddDownloadTask stores.
inline constexpr int kDownloadTaskType = 1;

// The managed worker's side of the store: marks every waiting task taken and gives their ids in order.
std::vector<std::int64_t> TakeWaitingTasks();
void StoreDownloadTask();

// The access points of the discovery manager that are on; none is at the start.
struct FeatureAccessPoints
{
    std::set<std::string> enabled;
};

} // namespace standin
