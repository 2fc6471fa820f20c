#pragma once

// The host's periodic inter-company work, as a deferred message: constructing one queues it, and the message loop runs
// it once and deletes it.

#include "platform/host/AppServicesLib/AppMsg.h"

class MultiEntityScheduler : public SequencedAppMsg
{
public:
    MultiEntityScheduler();
    ~MultiEntityScheduler() override;

    // The periodic work, which is the host's.
    void ProcessMsg() override;
};

class MESchedulerUtil
{
public:
    // Withdraws every scheduler that is still queued.
    static void KillAnyExistingScheduler();
};
