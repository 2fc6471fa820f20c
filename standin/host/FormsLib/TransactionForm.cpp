#include "platform/host/FormsLib/TransactionForm.h"

#include "platform/host/TransactionsLib/CTransaction.h"
#include "standin/control/Forms.h"
#include "standin/control/Payments.h"
#include "standin/control/Windows.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

using namespace standin;

namespace {

std::unique_ptr<CTransactionForm> MakeForm(FormState& form, FormState::Kind kind)
{
    switch (kind)
    {
    case FormState::Kind::ReceivePayments:
        return std::make_unique<CReceivePaymentsForm>(form);
    case FormState::Kind::BillPaymentCheck:
        return std::make_unique<CBillPmtCheckForm>(form);
    case FormState::Kind::BillPaymentCreditCard:
        return std::make_unique<CBillPmtCreditCardForm>(form);
    case FormState::Kind::Bill:
        return std::make_unique<CBillStack>(form);
    default:
        return std::make_unique<CTransactionForm>(form);
    }
}

std::unique_ptr<CTransactionSubForm> MakeSubForm(FormState& form, FormState::SubForm kind)
{
    switch (kind)
    {
    case FormState::SubForm::Plain:
        return std::make_unique<CTransactionSubForm>(form);
    case FormState::SubForm::Check:
        return std::make_unique<CCheckForm>(form);
    default:
        return nullptr;
    }
}

LONG CurrentTemplate(std::string_view call, FormState::Kind kind)
{
    const auto& templates = The<Forms>().currentTemplates;
    const auto found = templates.find(kind);
    return Ask(call).Or(found != templates.end() ? found->second : 0);
}

} // namespace

FormState::FormState(FormWinTag& record, Kind kind, SubForm subForm, bool toolbar, bool nameHistory)
    : record(&record), object(MakeForm(*this, kind)), subForm(MakeSubForm(*this, subForm))
{
    if (toolbar)
        this->toolbar.emplace(*this, "toolbar");
    if (nameHistory)
        this->nameHistory.emplace(*this);
}

FormState::~FormState()
{
    if (transaction)
        transaction->Close(true);
}

FormState& standin::OpenTransactionForm(const TransactionFormSetup& setup)
{
    FormWinTag& record = OpenForm(nullptr, setup.rect);
    FormState& form =
        The<Forms>().transactionForms.emplace_back(record, setup.kind, setup.subForm, setup.toolbar, setup.nameHistory);
    record.object = form.object.get();
    form.id = setup.id;
    if (setup.recNum)
        form.transaction = OpenTransactionForForm(setup.recNum, setup.type);
    for (const short control : setup.controls)
        record.controls[control].container = AddWindow({.name = "control", .parent = record.window});
    record.controls[setup.id].container = AddWindow({.name = "ribbon", .parent = record.window});
    return form;
}

void standin::CloseTransactionForms()
{
    for (FormState& form : The<Forms>().transactionForms)
        form.record->object = nullptr;
    The<Forms>().transactionForms.clear();
}

HWND standin::ControlWindow(const FormState& form, short controlId)
{
    return form.record->controls.at(controlId).container;
}

void CFormCommandHandler::OnCommand(int commandId, int first, int second, short* result)
{
    Record("CFormCommandHandler::OnCommand", m_role, commandId, first, second, result ? *result : -1);
}

CTransactionSubForm::~CTransactionSubForm() = default;

void CTransactionSubForm::DoCommand(int commandId, int first, int second, short* result)
{
    Record("CTransactionSubForm::DoCommand", commandId, first, second, result ? *result : -1);
}

void CTransactionSubForm::RefreshField(short fieldId)
{
    Record("CTransactionSubForm::RefreshField", fieldId);
}

void CTransactionSubForm::RefreshPayOnline()
{
    Record("CTransactionSubForm::RefreshPayOnline");
}

// The control is journalled by its id in the form: -1 for none, 0 for one that is not the form's.
void CTransactionSubForm::RefuseDirectDeposit(short fieldId, FormObjTag* control, LONG code)
{
    short controlId = control ? 0 : -1;
    for (const auto& [id, held] : Form().record->controls)
        if (&held == control)
            controlId = id;
    Record("CTransactionSubForm::RefuseDirectDeposit", fieldId, controlId, code);
}

void CTransactionSubForm::RecalculateBill()
{
    Record("CTransactionSubForm::RecalculateBill");
}

void CTransactionSubForm::RecalculateCheck()
{
    Record("CTransactionSubForm::RecalculateCheck");
}

HRESULT CTransactionSubForm::OnToggleMultiEntity(bool on, bool fromRibbon)
{
    return Ask("CTransactionSubForm::OnToggleMultiEntity", on, fromRibbon).Or(S_OK, E_FAIL);
}

void CCheckForm::SetPayOnlineDiscovery(const bool& value)
{
    Record("CCheckForm::SetPayOnlineDiscovery", value);
    Form().payOnlineDiscovery = value;
}

void CProcessPaymentPart::SetProcessPayment(const bool& value, const CBFunctor0&)
{
    Record("CProcessPaymentPart::SetProcessPayment",
           &m_form->receivePaymentPart == this ? "receive payment" : "sales receipt", value);
    m_form->processPayment = value;
}

CTransactionForm::~CTransactionForm() = default;

void CTransactionForm::SendMessageToRibbon(HWND container, UINT message, TViewType type, const char* text)
{
    Record("CTransactionForm::SendMessageToRibbon", container, message, type, text);
}

bool CTransactionForm::GetHasAttachments() const
{
    return Ask("CTransactionForm::GetHasAttachments").Or(Form().hasAttachments);
}

CTransaction* CTransactionForm::GetTransaction() const
{
    return Form().transaction;
}

bool CTransactionForm::OpenTransactionForChange(const bool* interactive)
{
    CTransaction* transaction = Form().transaction;
    if (!Ask("CTransactionForm::OpenTransactionForChange", *interactive).Or(true) || !transaction)
        return false;
    LockReturnInfoType answer{};
    return SUCCEEDED(transaction->AcquireWriteLock(&answer));
}

bool CTransactionForm::HasUnsavedChanges() const
{
    return The<UnsavedForms>().forms.contains(&Form());
}

LONG CTransactionForm::ConfirmClosedPeriodChange(int reason, bool hasPassword)
{
    return Ask("CTransactionForm::ConfirmClosedPeriodChange", reason, hasPassword).Or(0, -1);
}

void CBillStack::PrintWithoutLandedCost()
{
    Record("CBillStack::PrintWithoutLandedCost", Form().transaction ? Form().transaction->GetRecNum() : 0);
}

short CTransactionForm::GetFormId() const
{
    return Form().id;
}

void CTransactionForm::SelectRecord(ULONG recNum, short* result)
{
    Record("CTransactionForm::SelectRecord", recNum, *result);
    Form().selectedRecord = recNum;
}

void CTransactionForm::DoCommand(int commandId, int first, int second, short* result)
{
    Record("CTransactionForm::DoCommand", commandId, first, second, result ? *result : -1);
}

CFormCommandHandler& CTransactionForm::CommandHandler()
{
    return Form().commandHandler;
}

CFormCommandHandler* CTransactionForm::GetToolbarCommandHandler()
{
    return Form().toolbar ? &*Form().toolbar : nullptr;
}

void CTransactionForm::SetToBeEmailed(const bool& value, const CBFunctor0&)
{
    Record("CTransactionForm::SetToBeEmailed", value);
    Form().toBeEmailed = value;
}

CProcessPaymentPart* CTransactionForm::GetReceivePaymentPart()
{
    return &Form().receivePaymentPart;
}

CProcessPaymentPart* CTransactionForm::GetSalesReceiptPart()
{
    return &Form().salesReceiptPart;
}

void CTransactionForm::RecalculateSales()
{
    Record("CTransactionForm::RecalculateSales");
}

void CTransactionForm::OnRibbonExpandCollapse(bool expanded)
{
    Record("CTransactionForm::OnRibbonExpandCollapse", expanded);
    Form().ribbonExpanded = expanded;
}

void CTransactionForm::ResizeForRibbon(bool expanded, bool repaint)
{
    Record("CTransactionForm::ResizeForRibbon", expanded, repaint);
}

bool CTransactionForm::IsRibbonExpanded() const
{
    return Form().ribbonExpanded;
}

NameHistorySubform* CTransactionForm::GetNameHistorySubform()
{
    return Form().nameHistory ? &*Form().nameHistory : nullptr;
}

CTransactionSubForm* CStack::GetTransactionSubForm(CTransactionForm* form)
{
    if (Fails("CStack::GetTransactionSubForm") || !form)
        return nullptr;
    for (FormState& state : The<Forms>().transactionForms)
        if (state.object.get() == form)
            return state.subForm.get();
    return nullptr;
}

void NameHistorySubform::SetSuperMaxMode(bool on)
{
    Record("NameHistorySubform::SetSuperMaxMode", on);
    m_form->superMax = on;
}

LONG CReceivePaymentsForm::GetCurrentPayRcptTransTempalteId()
{
    return CurrentTemplate("CReceivePaymentsForm::GetCurrentPayRcptTransTempalteId", FormState::Kind::ReceivePayments);
}

void CReceivePaymentsForm::SetCurrentPayRcptTransTempalteId(LONG id)
{
    Record("CReceivePaymentsForm::SetCurrentPayRcptTransTempalteId", id);
    The<Forms>().currentTemplates[FormState::Kind::ReceivePayments] = id;
}

bool CReceivePaymentsForm::InstantFundingEligible()
{
    return Ask("CReceivePaymentsForm::InstantFundingEligible").Or(The<PaymentsSignIn>().instantFundingEligible);
}

std::string CReceivePaymentsForm::GetGuid()
{
    return Record("CReceivePaymentsForm::GetGuid").Or(The<PaymentsSignIn>().trackingGuid);
}

bool CReceivePaymentsForm::GetPrintCrMemoStatus() const
{
    return Ask("CReceivePaymentsForm::GetPrintCrMemoStatus").Or(Form().printCreditMemo);
}

void CReceivePaymentsForm::AmexPopUpMessage()
{
    Record("CReceivePaymentsForm::AmexPopUpMessage");
}

void CReceivePaymentsForm::dismissMorvCapitalBanner(FormWinTag* form)
{
    Record("CReceivePaymentsForm::dismissMorvCapitalBanner", form == Form().record);
    Form().lendingBanner = false;
}

LONG CBillPmtCheckForm::GetCurrentBillPmtTransTemplateId()
{
    return CurrentTemplate("CBillPmtCheckForm::GetCurrentBillPmtTransTemplateId", FormState::Kind::BillPaymentCheck);
}

LONG CBillPmtCreditCardForm::GetCurrentBillPmtTransTemplateId()
{
    return CurrentTemplate("CBillPmtCreditCardForm::GetCurrentBillPmtTransTemplateId",
                           FormState::Kind::BillPaymentCreditCard);
}
