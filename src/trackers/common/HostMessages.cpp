#include "src/trackers/actions/HostMessages.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/FormsLib/MessageBoxes.h"

void Warn(int messageId)
{
    MorvWarnMsgO(0, Util::SourceContext(), messageId, false);
}

void WarnUnavailable()
{
    if (MultiUserMode())
        Warn(kTransactionUnavailable);
}
