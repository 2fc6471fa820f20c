#pragma once

#include "platform/host/DomainLib/MorvWPFForm.h"
#include "platform/host/FormsLib/FormWin.h"
#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/TxnModelLib/ViewType.h"

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct FormMgrTag
{
    HWND window = nullptr;
};

struct FormWinTag
{
    HWND window = nullptr;
    void* object = nullptr;
    FormMgrTag manager;
    bool hasManager = true;
    std::map<short, FormObjTag> controls;
};

// A transaction form that the host has open, with the parts that the bridge reaches. What the bridge asks of it is
// journalled under the member's name, "CTransactionForm::DoCommand", or the role's, "CFormCommandHandler::OnCommand".
struct FormState
{
    enum class Kind
    {
        Plain,
        ReceivePayments,
        BillPaymentCheck,
        BillPaymentCreditCard,
        Bill,
    };

    enum class SubForm
    {
        None,
        Plain,
        Check,
    };

    FormState(FormWinTag& record, Kind kind, SubForm subForm, bool toolbar, bool nameHistory);
    FormState(const FormState&) = delete;
    FormState& operator=(const FormState&) = delete;
    ~FormState();

    FormWinTag* record;
    short id = 0;
    CTransaction* transaction = nullptr; // the form's own
    std::unique_ptr<CTransactionForm> object;
    std::unique_ptr<CTransactionSubForm> subForm;
    CFormCommandHandler commandHandler{*this, "form"};
    std::optional<CFormCommandHandler> toolbar;
    CProcessPaymentPart receivePaymentPart{*this};
    CProcessPaymentPart salesReceiptPart{*this};
    std::optional<NameHistorySubform> nameHistory;

    bool hasAttachments = false;
    bool printCreditMemo = false;
    bool toBeEmailed = false;
    bool processPayment = false;
    bool payOnlineDiscovery = false;
    bool ribbonExpanded = true;
    bool superMax = false;     // of the name history
    bool lendingBanner = true; // of a receive-payments form
    ULONG selectedRecord = 0;
};

namespace standin {

struct TransactionFormSetup
{
    ULONG recNum = 0; // of a transaction of the company; 0 for a form that shows none
    TViewType type = TViewType::Invoice;
    short id = 724; // also the control id of its ribbon
    FormState::Kind kind = FormState::Kind::Plain;
    FormState::SubForm subForm = FormState::SubForm::Plain;
    bool toolbar = true;
    bool nameHistory = false;
    std::vector<short> controls; // further managed controls, each with a container window of its own
    RECT rect{100, 50, 900, 650};
};

// Opens the form in a new front window, and its transaction without taking the write lock. Nothing passes the door of
// standin/control/Calls.h, so that a fault sweep may open forms in its act.
FormState& OpenTransactionForm(const TransactionFormSetup& setup);
// Closes the transaction forms and their transactions.
void CloseTransactionForms();

// The container window of a form's managed control.
HWND ControlWindow(const FormState& form, short controlId);

struct ShownMessage
{
    enum Kind
    {
        Warning,
        Information,
        Question,
    };

    Kind kind;
    int id = 0; // the host's message number or string table; 0 for a ready text
    std::string title;
    std::string text;

    bool operator==(const ShownMessage&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ShownMessage& message);

struct Forms
{
    std::list<FormWinTag> open;
    std::list<FormState> transactionForms;
    // The template of each kind of form that is being printed now; none below 1.
    std::map<FormState::Kind, LONG> currentTemplates;
    std::vector<ShownMessage> messages;
    std::set<int> oneTimeMessagesAsked;
};

// The WPF forms that MorvWPFForm::GetMorvWPFForm has handed out, and those of them not yet given back.
struct WpfForms
{
    std::list<std::unique_ptr<MorvWPFForm>> all;
    std::set<const MorvWPFForm*> held;
};

// The transaction forms whose user has changed something not yet saved.
struct UnsavedForms
{
    std::set<const FormState*> forms;
};

// Opens a form in a new front window. `object` is what FormWinGetRefCon gives, and stays the caller's.
FormWinTag& OpenForm(void* object, const RECT& rect = {100, 50, 900, 650});

// The user agrees to every question, unless its call ("MorvConfirmMsgO", "MessageContextContainer::YesNoMsgO") is
// scripted to give 0. A warning's call ("MorvWarnMsgO") journals after its own arguments the place that the bridge says
// it comes from: the file, line, function and signature of its Util::SourceContext.
const std::vector<ShownMessage>& ShownMessages();

bool IsWaitCursorShown();

} // namespace standin
