#include "platform/host/DunningEngine/TxnReminderTimer.h"

#include "standin/control/Calls.h"
#include "standin/control/ReminderEngine.h"

using namespace standin;

TxnReminderTimer::TxnReminderTimer()
{
    Note("TxnReminderTimer::TxnReminderTimer");
    The<ReminderEngine>().runningTimer = this;
}

TxnReminderTimer::~TxnReminderTimer()
{
    auto& engine = The<ReminderEngine>();
    if (engine.runningTimer == this)
        engine.runningTimer = nullptr;
}

// A timer that was stopped while it waited does nothing when its turn comes.
void TxnReminderTimer::ProcessMsg()
{
    auto& engine = The<ReminderEngine>();
    if (engine.runningTimer == this)
        ++engine.timerRuns;
}

void TxnReminderTimerUtil::KillRunningTimerIfAny()
{
    Record("TxnReminderTimerUtil::KillRunningTimerIfAny");
    auto& engine = The<ReminderEngine>();
    if (engine.runningTimer)
    {
        engine.runningTimer = nullptr;
        ++engine.timersStopped;
    }
}
