#pragma once

#include "platform/host/AppServicesLib/AppMsg.h"

// The periodic reminder run, a message of the host's loop: constructing one queues it, and the loop runs and deletes
// it. While it is queued it is the running timer.
class TxnReminderTimer : public SequencedAppMsg
{
public:
    TxnReminderTimer();
    ~TxnReminderTimer() override;

    void ProcessMsg() override;
};

class TxnReminderTimerUtil
{
public:
    // Stops the queued timer, if there is one.
    static void KillRunningTimerIfAny();
};
