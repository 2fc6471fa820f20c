// The payment centre's window: its launcher and the callbacks that the window calls, for its loads, for the commands
// of a row and for its usage events.

#include "platform/host/CommandsUiLib/CArguments.h"
#include "platform/host/FormsLib/WaitCursor.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ReportsLib/ARAgingTxn.h"
#include "platform/interop/PaymentCenter.h"
#include "src/foundation/Commands.h"
#include "src/foundation/NameTable.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/payments/centre/CentreCommands.h"
#include "tessara/payments.h"
#include "tessara/payments/PaymentCenterDataMgr.h"

namespace {

constexpr ULONG kPaymentCentreFeature = 46;
constexpr const char* kOverdue = "Overdue";
constexpr const char* kAlmostOverdue = "Almost Overdue";

constexpr Named<short> kUsageEvents[] = {
    {"PAYMENTCENTER_LINK_CLICKED", 1},
    {"PAYMENTCENTER_OVERDUETAB_VIEWED", 2},
    {"PAYMENTCENTER_ALMOSTOVERDUETAB_VIEWED", 3},
    {"PAYMENTCENTER_LAUNCHED", 4},
};

Util::TString HostText(BSTR text)
{
    const Bstr owned(text);
    return Util::TString(owned.Get() ? owned.Get() : L"");
}

LONG RecNumOf(const PaymentItem& row)
{
    return static_cast<LONG>(row.GetCustRecNum());
}

// A reminder note goes into the customer's notes only once the host has taken the reminder: a command that failed
// sent nothing to note.
void NoteReminder(LONG result, TxnNoteType kind, LONG recNum)
{
    if (result >= 0)
        ARAgingTxn::PrependNoteToCustomer(kind, recNum);
}

void SendEmailReminder(PaymentItem& row)
{
    Util::TString invoices = HostText(row.GetMorvCommandSendEmailArgStr());
    invoices.Replace(";", " ", Util::CaseInsensitive);
    Util::TString arguments("recnum=");
    arguments.Append(invoices);
    const Util::TString group = HostText(row.GetGroupTitle());
    if (EqualsExactly(group, kOverdue))
        arguments += "&type=O";
    else if (EqualsExactly(group, kAlmostOverdue))
        arguments += "&type=A";
    // The host knows this one command without the usual prefix.
    NoteReminder(ExecuteCommand(CCommandAndArgs("batch_send_forms_payme", arguments)), TxnNoteType::EmailReminder,
                 RecNumOf(row));
}

void SendTextReminder(PaymentItem& row)
{
    const LONG result = ExecuteCommand(
        CCommandAndArgs("morvw:batch_send_forms_silent", HostText(row.GetMorvCommandSendTextMessageArgStr())));
    NoteReminder(result, TxnNoteType::TextMessageReminder, RecNumOf(row));
}

void ShowNotes(PaymentItem& row)
{
    Util::TString notes;
    ARAgingTxn::GetCustomerNotes(notes, RecNumOf(row));
    row.SetTxnNotes(ToBstr(notes).Get());
}

void SaveNotes(PaymentItem& row)
{
    ARAgingTxn::ModifyCustomerNotes(HostText(row.GetTxnNotes()), RecNumOf(row));
}

void EditEmail(PaymentItem& row)
{
    const CName customer(RecNumOf(row), FeatureType::Read);
    CArguments arguments;
    arguments.PutString("ListType", "Names");
    arguments.PutEdListElem("RecordNumber", customer);
    ExecuteCommand(CCommandAndArgs("morvw:edit_list_element", arguments));
}

// The customer centre opens on its own: the row's customer is not passed.
void DisplayCustomers(PaymentItem&)
{
    ExecuteCommand(CCommandAndArgs(Util::TString("morvw:customer_domain")));
}

constexpr Named<void (*)(PaymentItem&)> kRowCommands[] = {
    {"Display", DisplayCustomers},         {"SendEmail", SendEmailReminder}, {"GetNotes", ShowNotes},
    {"SendTextMessage", SendTextReminder}, {"SaveNotes", SaveNotes},         {"EditEmail", EditEmail},
};

void OnPaymentItemCommand(PaymentItem* row, wchar_t* command)
{
    const auto* run = FindNamed(kRowCommands, Util::TString(command ? command : L"").c_str());
    if (run && row)
        (*run)(*row);
}

void OnPaymentCenterLoadDataCommand()
{
    RegisterForPaymentItemPropertyChanged(nullptr);
    {
        const WaitCursor wait;
        PaymentCenterDataMgr::LoadPaymentData();
    }
    RegisterForLoadDataCommand(nullptr);
}

void OnPaymentCenterLoadRestDataCommand()
{
    {
        const WaitCursor wait;
        PaymentCenterDataMgr::LoadRestPaymentData();
    }
    RegisterForLoadRestDataCommand(nullptr);
}

void OnPaymentCenterTrackCommand(wchar_t* eventName)
{
    const Util::TString name(eventName ? eventName : L"");
    if (!GetTracker())
        return;
    if (const short* code = FindNamed(kUsageEvents, name.c_str()))
        TrackCount(kPaymentCentreFeature, *code);
}

} // namespace

TESSARA_EXPORT HWND LaunchPaymentCenter(HWND parent, int x, int y, int width, int height)
{
    RegisterForPaymentItemCommand(OnPaymentItemCommand);
    RegisterForExecuteMorvCommand(OnCentreExecuteMorvCommand);
    RegisterForLoadDataCommand(OnPaymentCenterLoadDataCommand);
    RegisterForLoadRestDataCommand(OnPaymentCenterLoadRestDataCommand);
    RegisterForPaymentCenterTrackCommand(OnPaymentCenterTrackCommand);
    PaymentCenterDataMgr::InitViewModelEvents();
    PaymentCenterDataMgr::InitState();
    return PaymentCenterWindow::Launch(parent, x, y, width, height);
}
