#include "platform/host/AppServicesLib/BatchTxnMode.h"

#include "standin/control/Calls.h"

namespace {

struct BatchTxnMode
{
    bool on = false;
};

} // namespace

void SetBatchTxnMode(bool on)
{
    standin::Note("SetBatchTxnMode", on);
    standin::The<BatchTxnMode>().on = on;
}

bool IsBatchTxnMode()
{
    return standin::The<BatchTxnMode>().on;
}
