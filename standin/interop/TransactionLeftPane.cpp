#include "platform/interop/TransactionLeftPane.h"

#include "standin/control/Callbacks.h"
#include "standin/control/TransactionLeftPane.h"
#include "standin/control/Windows.h"

using namespace standin;

MorvInvoiceData::MorvInvoiceData(wchar_t* customer, wchar_t* number, wchar_t* dueDate, wchar_t* amount, wchar_t* paid,
                                 wchar_t* id, wchar_t* date, wchar_t* voidMark, wchar_t* pendingMark)
    : m_fields{customer, number, dueDate, amount, paid, id, date, voidMark, pendingMark}
{
}

const wchar_t* MorvInvoiceData::ObjectConstructed() const
{
    return ConstructedText("MorvInvoiceData::ObjectConstructed");
}

HWND TransactionLeftPaneWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("TransactionLeftPaneWindow::Launch", parent, x, y, width, height);
}

void TransactionLeftPaneWindow::FillInvoiceData(MorvInvoiceData* item)
{
    The<TransactionLeftPane>().filled.Receive("TransactionLeftPaneWindow::FillInvoiceData", item->Fields());
}

void TransactionLeftPaneWindow::BindWPFList()
{
    Record("TransactionLeftPaneWindow::BindWPFList");
    ++The<TransactionLeftPane>().bindings;
}

void TransactionLeftPaneWindow::FillNewInvoiceData(MorvInvoiceData* item)
{
    The<TransactionLeftPane>().added.Receive("TransactionLeftPaneWindow::FillNewInvoiceData", item->Fields());
}

void TransactionLeftPaneWindow::UpdateExistingInvoiceData(MorvInvoiceData* item)
{
    The<TransactionLeftPane>().updated.Receive("TransactionLeftPaneWindow::UpdateExistingInvoiceData", item->Fields());
}

void TransactionLeftPaneWindow::DeleteExistingInvoiceData(MorvInvoiceData* item)
{
    The<TransactionLeftPane>().deleted.Receive("TransactionLeftPaneWindow::DeleteExistingInvoiceData", item->Fields());
}

TransactionLeftPaneEventWrapper::TransactionLeftPaneEventWrapper()
{
    Record("TransactionLeftPaneEventWrapper");
}

void RegisterForExecuteMorvCommandHomePage(void (*callback)(wchar_t* command))
{
    RegisterCallback(__func__, callback);
}

void RegisterForLoadInvoiceDataCommand(void (*callback)())
{
    RegisterCallback(__func__, callback);
}
