/*
 * Shows the host's numbered warnings for the trackers' actions, and passes each caller's source
 * place through to the host.
 */
#include "src/trackers/common/HostMessages.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/TransactionsLib/CTransaction.h"

void Warn(int messageId, const Util::SourceContext& caller)
{
    MorvWarnMsgO(0, caller, messageId, false);
}

void WarnUnavailable(const Util::SourceContext& caller)
{
    if (MultiUserMode())
        Warn(kTransactionUnavailable, caller);
}

bool WarnIfChangedElsewhere(CTransaction& transaction, const Util::SourceContext& caller)
{
    if (!MultiUserMode())
        return false;
    // Modification is tested first, so a transaction that was both changed and deleted gives one
    // warning, the one about the change.
    if (transaction.WasModifiedElsewhere())
        Warn(kChangedByAnotherUser, caller);
    else if (transaction.WasDeletedElsewhere())
        Warn(kDeletedByAnotherUser, caller);
    else
        return false;
    return true;
}
