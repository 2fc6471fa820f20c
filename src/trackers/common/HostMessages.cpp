#include "src/trackers/common/HostMessages.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/TransactionsLib/CTransaction.h"

void Warn(int messageId)
{
    MorvWarnMsgO(0, Util::SourceContext(), messageId, false);
}

void WarnUnavailable()
{
    if (MultiUserMode())
        Warn(kTransactionUnavailable);
}

bool WarnIfChangedElsewhere(CTransaction& transaction)
{
    if (!MultiUserMode())
        return false;
    if (transaction.WasModifiedElsewhere())
        Warn(kChangedByAnotherUser);
    else if (transaction.WasDeletedElsewhere())
        Warn(kDeletedByAnotherUser);
    else
        return false;
    return true;
}
