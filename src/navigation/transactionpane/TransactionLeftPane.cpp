// The transaction left pane: its exports, the callbacks of its panel and its change listener.

#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/ToolsLib/Notify.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "src/foundation/Commands.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Listener.h"
#include "src/navigation/transactionpane/InvoiceItem.h"
#include "tessara/navigation.h"

namespace {

// Every changed transaction is passed on; the pane knows its own invoices.
class InvoiceChangedHandler : public CNotify<CNotifyDataTransChanged>
{
    void OnNotify(const CNotifyDataTransChanged& notice) override
    {
        Guarded(Silently, [&] {
            if (TargType* target = notice.trans ? notice.trans->GetTargetByIndex(0) : nullptr)
                TransactionLeftPaneDataMgr::NotifyMorvInvoiceTransactionChanged(target, notice.kind);
        });
    }
};

ListenerSlot<InvoiceChangedHandler> g_listener;

void OnExecuteHomePageCommand(wchar_t* command)
{
    RunCommandTextOrLog(command, "Unable to open clicked morvane transaction - %s\n", ExecuteCommandInCurrentContext);
}

// One launch gives one load: the panel's later requests wait for the next launch.
void OnLoadInvoiceDataCommand()
{
    TransactionLeftPaneDataMgr::TerminateDataChangeListener();
    InvoiceDataH invoices;
    invoices.FetchAllInvoices();
    for (const InvoiceRow& row : invoices.Rows())
        SendInvoiceItem(row, TransactionLeftPaneWindow::FillInvoiceData);
    TransactionLeftPaneWindow::BindWPFList();
    RegisterForLoadInvoiceDataCommand(nullptr);
    TransactionLeftPaneDataMgr::InitDataChangeListener();
}

} // namespace

TESSARA_EXPORT HWND LaunchTransactionLeftPane(HWND parent, int x, int y, int width, int height)
{
    RegisterForExecuteMorvCommandHomePage(OnExecuteHomePageCommand);
    RegisterForLoadInvoiceDataCommand(OnLoadInvoiceDataCommand);
    TransactionLeftPaneDataMgr::InitMorvTransactionLeftPaneViewModelEvents();
    return TransactionLeftPaneWindow::Launch(parent, x, y, width, height);
}

TESSARA_EXPORT void setData(ULONG recNum)
{
    TransactionLeftPaneDataMgr::SetMasterId(recNum);
}

TESSARA_EXPORT bool setKeyDown(short key)
{
    return LeftNavBarClicked(true, key);
}

void TransactionLeftPaneDataMgr::InitMorvTransactionLeftPaneViewModelEvents()
{
    TransactionLeftPaneEventWrapper();
}

void TransactionLeftPaneDataMgr::InitDataChangeListener()
{
    g_listener.Start();
}

void TransactionLeftPaneDataMgr::TerminateDataChangeListener()
{
    g_listener.Stop();
}

void TransactionLeftPaneDataMgr::NotifyMorvInvoiceTransactionChanged(TargType* target, TransChangedNotifyMsg kind)
{
    InvoiceDataH().NotifyInvoiceTransactionChanged(target, kind);
}

void TransactionLeftPaneDataMgr::SetMasterId(ULONG recNum)
{
    if (auto* form = ObjectOf<CTransactionForm>(FrontForm()))
    {
        short answer = -4;
        form->SelectRecord(recNum, &answer);
    }
}

void TransactionLeftPaneDataMgr::LoadReminderTxListHomePage() {}

TransactionLeftPaneDataMgr::~TransactionLeftPaneDataMgr() = default;
