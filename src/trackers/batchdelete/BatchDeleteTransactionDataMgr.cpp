#include "src/trackers/batchdelete/BatchDeleteTransactionDataMgr.h"

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "src/foundation/Listener.h"

namespace {

// What the window does with each change is its own; until it says, the listener only holds its place.
class BatchDeleteTransactionDataChangedHandler : CNotify<CNotifyDataTransChanged>,
                                                 CNotify<CNotifyDataEdListElementForUI>,
                                                 CNotify<CNotifySystemClosingDataSaved>
{
    void OnNotify(const CNotifyDataTransChanged&) override {}
    void OnNotify(const CNotifyDataEdListElementForUI&) override {}
    void OnNotify(const CNotifySystemClosingDataSaved&) override {}
};

ListenerSlot<BatchDeleteTransactionDataChangedHandler> g_listener;

} // namespace

void BatchDeleteTransactionDataMgr::InitDataChangeListener()
{
    g_listener.Start();
}

void BatchDeleteTransactionDataMgr::TerminateDataChangeListener()
{
    g_listener.Stop();
}

bool BatchDeleteTransactionDataMgr::IsListening()
{
    return g_listener.IsListening();
}
