#include "platform/interop/BatchDeleteTransaction.h"

#include "platform/windows/Bstr.h"
#include "standin/control/BatchDelete.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Calls.h"
#include "standin/control/TrackerRows.h"
#include "standin/control/Windows.h"

#include <string>

namespace {

standin::BatchDeleteTransactions& State()
{
    return standin::The<standin::BatchDeleteTransactions>();
}

void Put(MorvWPFTransactionWrapper* row, const char* name, BSTR text)
{
    row->fields[name] = text ? text : L"";
}

const std::wstring& Read(MorvWPFTransactionWrapper* row, const char* name)
{
    return row->fields[name];
}

BSTR Text(MorvWPFTransactionWrapper* row, const char* name)
{
    const std::wstring& text = Read(row, name);
    return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

void PutFlag(MorvWPFTransactionWrapper* row, const char* name, bool flag)
{
    row->fields[name] = flag ? L"true" : L"false";
}

bool Flag(MorvWPFTransactionWrapper* row, const char* name)
{
    return Read(row, name) == L"true";
}

} // namespace

MorvWPFTransaction::MorvWPFTransaction() : m_wrapper(&State().rows.emplace_back()) {}

#define TEXT_FIELD(Name)                                                                                               \
    void MorvWPFTransaction::Set##Name(BSTR text)                                                                      \
    {                                                                                                                  \
        Put(m_wrapper, #Name, text);                                                                                   \
    }                                                                                                                  \
    BSTR MorvWPFTransaction::Get##Name()                                                                               \
    {                                                                                                                  \
        return Text(m_wrapper, #Name);                                                                                 \
    }

#define FLAG_FIELD(Name, Argument)                                                                                     \
    void MorvWPFTransaction::Set##Name(bool Argument)                                                                  \
    {                                                                                                                  \
        PutFlag(m_wrapper, #Name, Argument);                                                                           \
    }                                                                                                                  \
    bool MorvWPFTransaction::Get##Name()                                                                               \
    {                                                                                                                  \
        return Flag(m_wrapper, #Name);                                                                                 \
    }

TEXT_FIELD(Date)
TEXT_FIELD(Type)
TEXT_FIELD(Num)
TEXT_FIELD(Name)
TEXT_FIELD(DueDate)
TEXT_FIELD(AmountDue)
TEXT_FIELD(Total)
TEXT_FIELD(LinkedTxns)
TEXT_FIELD(Time)
TEXT_FIELD(Mileage)
TEXT_FIELD(Expense)
TEXT_FIELD(Items)
TEXT_FIELD(Status)
TEXT_FIELD(Aging)
TEXT_FIELD(Paid)
TEXT_FIELD(Memo)
TEXT_FIELD(SentStatus)
TEXT_FIELD(PhoneNumber)
TEXT_FIELD(EmailId)
TEXT_FIELD(CreationDate)
TEXT_FIELD(ModifiedDate)
TEXT_FIELD(Account)
TEXT_FIELD(GuardrailMsg)
FLAG_FIELD(IsActive, active)
FLAG_FIELD(IsAccntRecievable, receivable)
FLAG_FIELD(IsInvoiced, invoiced)
FLAG_FIELD(TransactionEnabled, enabled)

void MorvWPFTransaction::SetTransId(int id)
{
    m_wrapper->fields["TransId"] = std::to_wstring(id);
}

int MorvWPFTransaction::GetTransId()
{
    const std::wstring& id = Read(m_wrapper, "TransId");
    return id.empty() ? 0 : std::stoi(id);
}

void MorvWPFTransaction::SetNoPost(std::uint16_t noPost)
{
    m_wrapper->fields["NoPost"] = std::to_wstring(noPost);
}

std::uint16_t MorvWPFTransaction::GetNoPost()
{
    const std::wstring& noPost = Read(m_wrapper, "NoPost");
    return static_cast<std::uint16_t>(noPost.empty() ? 0 : std::stoi(noPost));
}

MorvWPFTransactionWrapper* MorvWPFTransaction::GetMorvWPFTransactionWrapper()
{
    return m_wrapper;
}

namespace {

bool Change(std::string_view call, standin::BatchDeleteTransactions::Change change, MorvWPFTransactionWrapper* row)
{
    if (standin::Fails(call) || !row)
        return false;
    State().rowChanges.push_back({change, row->fields});
    return true;
}

} // namespace

bool BatchDeleteTransactionViewModel::SetBatchDeleteTransactionData(BSTR xml)
{
    return standin::KeepDocument("BatchDeleteTransactionViewModel::SetBatchDeleteTransactionData", State().data, xml);
}

bool BatchDeleteTransactionViewModel::SetAllEntityData(BSTR xml)
{
    return standin::KeepDocument("BatchDeleteTransactionViewModel::SetAllEntityData", State().entityData, xml);
}

bool BatchDeleteTransactionViewModel::AddNewTxn(MorvWPFTransactionWrapper* row)
{
    return Change("BatchDeleteTransactionViewModel::AddNewTxn", standin::BatchDeleteTransactions::Change::Added, row);
}

bool BatchDeleteTransactionViewModel::UpdateTxn(MorvWPFTransactionWrapper* row)
{
    return Change("BatchDeleteTransactionViewModel::UpdateTxn", standin::BatchDeleteTransactions::Change::Updated, row);
}

bool BatchDeleteTransactionViewModel::DeleteTxn(LONG recNum)
{
    if (standin::Fails("BatchDeleteTransactionViewModel::DeleteTxn", recNum))
        return false;
    State().rowChanges.push_back(
        {standin::BatchDeleteTransactions::Change::Deleted, {{"TransId", std::to_wstring(recNum)}}});
    return true;
}

bool BatchDeleteTransactionViewModel::AddUpdateDeleteName(int list, BSTR xml, int operation)
{
    if (standin::Fails("BatchDeleteTransactionViewModel::AddUpdateDeleteName", list, operation))
        return false;
    State().nameChanges.push_back({list, standin::Narrowed(xml), operation});
    return true;
}

MorvBatchDeleteTransactionModelEventWrapper::MorvBatchDeleteTransactionModelEventWrapper()
{
    standin::Record("MorvBatchDeleteTransactionModelEventWrapper");
}

HWND BatchDeleteTransactionWindow::LaunchBatchDeleteTxnForm(HWND parent, int x, int y, int width, int height)
{
    const HWND window =
        standin::LaunchWindow("BatchDeleteTransactionWindow::LaunchBatchDeleteTxnForm", parent, x, y, width, height);
    if (window)
        State().running = true;
    return window;
}

HWND BatchDeleteTransactionWindow::LaunchBatchDeleteSummaryWindow(HWND parent, int x, int y, int width, int height,
                                                                  char* summary)
{
    return standin::LaunchWindow("BatchDeleteTransactionWindow::LaunchBatchDeleteSummaryWindow", parent, x, y, width,
                                 height, static_cast<const char*>(summary));
}

void BatchDeleteTransactionWindow::SetEnableBillsOnUI()
{
    standin::Record("BatchDeleteTransactionWindow::SetEnableBillsOnUI");
}

void BatchDeleteTransactionWindow::SetShowRightClickSelect()
{
    standin::Record("BatchDeleteTransactionWindow::SetShowRightClickSelect");
}

void BatchDeleteTransactionWindow::ApplyFilterOnBatchDeleteTxn(int filter)
{
    standin::Record("BatchDeleteTransactionWindow::ApplyFilterOnBatchDeleteTxn", filter);
}

void BatchDeleteTransactionWindow::EnableDisableRestoreOnBackupFailure(bool enable)
{
    standin::Record("BatchDeleteTransactionWindow::EnableDisableRestoreOnBackupFailure", enable);
}

void BatchDeleteTransactionWindow::GetFTURect(LONG first, std::int64_t second)
{
    standin::Record("BatchDeleteTransactionWindow::GetFTURect", first, second);
}

void BatchDeleteTransactionWindow::SetFocusOnGrid()
{
    standin::Record("BatchDeleteTransactionWindow::SetFocusOnGrid");
}

bool BatchDeleteTransactionWindow::GetRunStatus()
{
    return State().running;
}

void BatchDeleteTransactionWindow::SetRunStatus(bool running)
{
    standin::Record("BatchDeleteTransactionWindow::SetRunStatus", running);
    State().running = running;
}

void RegisterForMorvAllTransactionLoadCommand(bool (*callback)(wchar_t* typeName, bool limitRows, int maxRows,
                                                               wchar_t* first, wchar_t* second))
{
    standin::RegisterCallback(__func__, callback);
}

void RegisterForMorvBatchDeleteTransactionCloseCommand(void (*callback)())
{
    standin::RegisterCallback(__func__, callback);
}

void RegisterForMorvBDTAllEntityLoadCommand(void (*callback)())
{
    standin::RegisterCallback(__func__, callback);
}
