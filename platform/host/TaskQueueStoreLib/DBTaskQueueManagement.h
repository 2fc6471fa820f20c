#pragma once

// The host's stored task queue: the tasks kept in the company file for the managed persistent task queue to work
// through. The meaning of the enumerations beyond 0 and of the texts a task carries is the host's.

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <cstdint>

// Sent when a task has been stored.
struct CNotifyAddTaskDone
{
};

namespace DBTaskQueue {

enum TASK_TYPE : int
{
};

enum TASK_OWNER_TYPE : int
{
};

enum LINKED_ENTITY_TYPE : int
{
};

enum TASKQUEUE_RET_VALUE : int
{
    TASKQUEUE_SUCCESS = 0, // the task would be accepted
};

// The identifier that GetGuid writes, terminator included, fits this many bytes.
inline constexpr std::size_t kGuidBufferSize = 40;

class DBTaskQueueManagement
{
public:
    // Whether the feature is on for this company file.
    static void SetTaskQueueFeatureEnabled(bool enabled);

    // A task for the whole company, for this machine or for the current user. It is stored, and CNotifyAddTaskDone
    // sent, only when the status succeeds.
    static Util::Status AddGlobalTask(TASK_TYPE type, const char* name, const char* data, LINKED_ENTITY_TYPE linkedType,
                                      const char* linkedId, std::uint16_t retries, const char* schedule);
    static Util::Status AddMachineSpecificTask(TASK_TYPE type, const char* name, const char* data,
                                               LINKED_ENTITY_TYPE linkedType, const char* linkedId,
                                               std::uint16_t retries, const char* schedule);
    static Util::Status AddUserSpecificTask(TASK_TYPE type, const char* name, const char* data,
                                            LINKED_ENTITY_TYPE linkedType, const char* linkedId, std::uint16_t retries,
                                            const char* schedule);

    // Whether a task of these parameters would be accepted, without storing it.
    static TASKQUEUE_RET_VALUE ValidateAddTaskParameter(const char* ownerId, TASK_TYPE type, const char* name,
                                                        TASK_OWNER_TYPE ownerType, LINKED_ENTITY_TYPE linkedType,
                                                        const char* linkedId, const Util::TString& data,
                                                        const char* createdBy, std::uint16_t retries,
                                                        const char* schedule);

    // What tasks carry to say where they were made.
    static Util::TString GetClientVersion();
    static Util::TString GetMachineID();
    // Writes a new identifier text into a buffer of at least kGuidBufferSize bytes.
    static void GetGuid(char* buffer);
};

} // namespace DBTaskQueue
