// A check box or toggle of a transaction form's ribbon, applied to the front form and its transaction. Some write the
// state that results back to the ribbon, as "name=value".

#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/FormsLib/TemplatesPage.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/TransactionsLib/Prepayments.h"
#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "src/foundation/Log.h"
#include "src/foundation/NameTable.h"
#include "src/foundation/Text.h"
#include "src/navigation/formnavbar/FrontTransactionForm.h"
#include "tessara/navigation.h"

namespace {

using enum TViewType;

constexpr UINT kRibbonMessage = WM_APP + 101;
constexpr short kPayOnlineDirectDepositBox = 730;
constexpr short kDirectDepositField = 575;
constexpr short kToBePrintedField = 305;
constexpr short kPayOnlineField = 398;
constexpr WORD kEstimateStrings = 2000;
constexpr WORD kPrepaidEstimateTitle = 3082;
constexpr WORD kPrepaidEstimateText = 3083;
constexpr int kNoSubFormForMultiEntity = 2995;

// What every handler works on, gathered once by the entry at the end. It is built only after a
// form and its transaction are found, so handlers use both without a null test.
struct PropertyChange
{
    bool on;
    FormWinTag* record;
    CTransactionForm* form;
    CTransaction* transaction;
    TViewType type;

    // Some forms have none; what would be done to it is then left undone.
    CTransactionSubForm* SubForm() const { return CStack::GetTransactionSubForm(form); }
    FormObjTag* Control(short id) const { return FormWinGetObjHandle(record, id); }
    // The ribbon is the object in the form's window that carries the form's own id.
    FormObjTag* Ribbon() const { return Control(form->GetFormId()); }

    // The message goes to the container window of the control, together with the view type.
    void Tell(FormObjTag* control, const char* text) const
    {
        CTransactionForm::SendMessageToRibbon(FOWPFGetContainerWindow(control), kRibbonMessage, type, text);
    }

    void Tell(FormObjTag* control, const char* format, bool state) const
    {
        // The flag is passed as an int to suit the %d in the format: "closed=%d" with true sends
        // "closed=1".
        Tell(control, Formatted(format, static_cast<int>(state)).c_str());
    }
};

// A field of the sub-form shows the transaction's value again, and the form acts on it.
void RefreshAndRun(CTransactionSubForm* subForm, short field)
{
    if (!subForm)
        return;
    // The field is refreshed first, so that the command finds the new value in it. Callers must
    // therefore change the transaction before they call this. The answer is required by the call
    // and is not used.
    subForm->RefreshField(field);
    short answer = 0;
    subForm->DoCommand(field, 0, 0, &answer);
}

// Reached only for a received payment or a sales receipt, which is why everything that is not the
// first is treated as the second.
void ChangeProcessPayment(const PropertyChange& change)
{
    const bool receivePayment = change.type == ReceivePayment;
    // The currency question is put only when the box is turned on; turning it off always goes
    // through. On a refusal the box is sent back to 0, under a property name that depends on the
    // form.
    if (change.on && !ProcessCCPaymentForNONUSDCurrency(change.transaction))
    {
        if (FormObjTag* ribbon = change.Ribbon())
            change.Tell(ribbon, receivePayment ? "IsProcessPaymentChecked=0" : "IsProcessPaymentCashSaleChecked=0");
    }
    else
    {
        CProcessPaymentPart* part =
            receivePayment ? change.form->GetReceivePaymentPart() : change.form->GetSalesReceiptPart();
        // The form's two fields are set below even when it has no such part.
        if (part)
            part->SetProcessPayment(change.on, {});
        change.form->processPaymentChanged = 1;
        change.form->processPaymentChosen = change.on;
    }
    // The condition covers both tests, so the cast is tried only for a received payment with the
    // box turned on. In every other case the pointer is null and no message is asked for.
    if (auto* payments = receivePayment && change.on ? dynamic_cast<CReceivePaymentsForm*>(change.form) : nullptr)
        payments->AmexPopUpMessage();
}

void ChangeToBePrinted(const PropertyChange& change)
{
    // The transaction changes first, because the refresh below copies its value into the field.
    // Only checks and bill payment checks have that field refreshed.
    change.transaction->SetToBePrinted(change.on);
    if (change.type == Check || change.type == BillPaymentCheck)
        RefreshAndRun(change.SubForm(), kToBePrintedField);
}

void ChangeToBeEmailed(const PropertyChange& change)
{
    // Goes through the form, unlike the printed and mailed boxes, which write to the transaction.
    change.form->SetToBeEmailed(change.on, {});
}

void ChangeToBeMailed(const PropertyChange& change)
{
    change.transaction->SetToBeMailed(change.on);
}

bool IsPrepaid(const CEstimate& estimate)
{
    // The prepayment lookup comes last and is made only when preferences exist and the setting is
    // on. Otherwise the estimate counts as not prepaid and may be made inactive.
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetPrePaymentEnabled("ESTIMATE_INACTIVE_BLOCK_EST_WINDOW") &&
           PrepaymentsDBManager::IsTxnAssociatedWithPrepayment(estimate.GetRecNum(), Estimate);
}

void WarnOfPrepayment()
{
    Util::TString title;
    Util::TString text;
    title.LoadStringA(GetMorvWinInstance(), kEstimateStrings, kPrepaidEstimateTitle);
    text.LoadStringA(GetMorvWinInstance(), kEstimateStrings, kPrepaidEstimateText);
    MorvWarnMsgWithTitle02(0, Util::SourceContext(), title.c_str(), text.c_str(), false);
}

// The box turns the estimate over, whatever it says: an estimate that has taken a prepayment stays active.
void ChangeEstimateActive(const PropertyChange& change)
{
    auto* estimate = dynamic_cast<CEstimate*>(change.transaction);
    if (!estimate)
        return;
    const bool active = estimate->IsActive();
    // Only the step from active to inactive can be stopped. An inactive estimate is made active
    // without the prepayment check.
    if (active && IsPrepaid(*estimate))
        return WarnOfPrepayment();
    estimate->SetActive(!active, {});
    // The state is read back from the estimate after the change, so the ribbon shows what the
    // estimate holds and not what was asked for.
    change.Tell(change.Ribbon(), "active=%d", estimate->IsActive());
}

// The box turns the setting over, whatever it says.
void ChangeAmountsIncludeTax(const PropertyChange& change)
{
    change.transaction->SetAmountsIncludeTax(!change.transaction->GetAmountsIncludeTax());
    // The setting is changed before any totals are worked out again. Sales forms, estimates and
    // purchase orders recalculate on the form itself; bills, checks and card charges do so on the
    // sub-form, with card charges sharing the check's calculation. Other types keep the new
    // setting without a recalculation here.
    switch (change.type)
    {
    case Invoice:
    case SalesReceipt:
    case CreditMemo:
    case PurchaseOrder:
    case Estimate:
    case SalesOrder:
        return change.form->RecalculateSales();
    case Bill:
        if (CTransactionSubForm* subForm = change.SubForm())
            subForm->RecalculateBill();
        return;
    case CreditCardCharge:
    case Check:
        if (CTransactionSubForm* subForm = change.SubForm())
            subForm->RecalculateCheck();
        return;
    default:
        return;
    }
}

template <class Order>
bool CloseOrder(CTransaction* transaction, bool closed)
{
    // A transaction that is not of this order class gives null and is reported as not closed. For
    // a real order the state is read back after the change.
    auto* order = dynamic_cast<Order*>(transaction);
    if (!order)
        return false;
    order->SetManuallyClosed(closed);
    return order->IsManuallyClosed();
}

void ChangeClosed(const PropertyChange& change)
{
    // Stays false for types other than the two orders, and the ribbon is then told "closed=0".
    bool closed = false;
    if (change.type == PurchaseOrder)
        closed = CloseOrder<CPurchaseOrder>(change.transaction, change.on);
    else if (change.type == SalesOrder)
        closed = CloseOrder<CSalesOrder>(change.transaction, change.on);
    change.Tell(change.Ribbon(), "closed=%d", closed);
}

void ChangePayOnline(const PropertyChange& change)
{
    CTransactionSubForm* subForm = change.SubForm();
    // This refresh comes before the transaction changes, and the field's own refresh after it, so
    // the two cannot be merged into one step.
    if (subForm)
        subForm->RefreshPayOnline();
    change.transaction->SetPayOnline(change.on);
    RefreshAndRun(subForm, kPayOnlineField);
}

void ChangeDirectDeposit(const PropertyChange& change)
{
    CTransactionSubForm* subForm = change.SubForm();
    // Zero means that the change is allowed. Anything else is the reason for refusing; it is
    // handed to the sub-form, and the transaction is left as it was.
    if (const LONG refusal = change.transaction->CanSetDirectDeposit(change.on))
    {
        change.Tell(change.Control(kPayOnlineDirectDepositBox), "payOnlineDirectDepositCheck=%d", true);
        if (subForm)
            subForm->RefuseDirectDeposit(kDirectDepositField, change.Control(kDirectDepositField), refusal);
        return;
    }
    change.transaction->SetDirectDeposit(change.on);
    // The field shows the new value only after it has been set, and is refreshed only when the box
    // is turned on.
    if (subForm && change.on)
        subForm->RefreshField(kDirectDepositField);
}

void ChangePayOnlineDiscovery(const PropertyChange& change)
{
    // The cast also takes a null sub-form and gives null for it, so one test covers both a missing
    // sub-form and one that is not a check's.
    if (auto* check = dynamic_cast<CCheckForm*>(change.SubForm()))
        check->SetPayOnlineDiscovery(change.on);
}

// Needs nothing from the change; the parameter is there so that the function fits the table of
// handlers.
void OpenTemplatesPage(const PropertyChange&)
{
    ELLaunchTemplatesPage(1);
}

// A box that cannot be changed goes back to what it was.
void ChangeMultiEntity(const PropertyChange& change)
{
    constexpr const char* kHere = "OnExecutePropertyChangedMorvFormNavBar";
    if (change.type != Check && change.type != Bill)
        return LogInfo("MULTIENTITY::Form is neither bill nor check");
    // The ribbon is looked up before anything is toggled, because both failure paths below need it
    // to put the box back.
    FormObjTag* ribbon = change.Ribbon();
    if (!ribbon)
        return LogError("MULTIENTITY_ERROR: hWPFFormObj is NULL in %s", kHere);
    CTransactionSubForm* subForm = change.SubForm();
    if (!subForm)
    {
        LogError("MULTIENTITY_ERROR: pBillBaseForm is NULL in %s", kHere);
        MorvWarnMsgO(0, Util::SourceContext(), kNoSubFormForMultiEntity, false);
        // The opposite of the requested state is the state before the click: a box just turned on
        // is sent "multiEntityIsChecked=0;". The semicolon at the end is part of this message,
        // unlike the other boxes' texts.
        return change.Tell(ribbon, "multiEntityIsChecked=%d;", !change.on);
    }
    // Only a negative result counts as failure, so a success code other than S_OK leaves the box
    // as the user set it.
    if (FAILED(subForm->OnToggleMultiEntity(change.on, true)))
    {
        LogWarning("MULTIENTITY_WARNING: OnToggleMultiEntity returned failure in %s", kHere);
        change.Tell(ribbon, "multiEntityIsChecked=%d;", !change.on);
    }
}

// A new property needs a handler of this signature and one row here. Process payment is kept out
// because it applies to two types only.
constexpr Named<void (*)(const PropertyChange&)> kProperties[] = {
    {"ToBePrinted", ChangeToBePrinted},
    {"ToBeEmailed", ChangeToBeEmailed},
    {"ToBeMailed", ChangeToBeMailed},
    {"EstIsActive", ChangeEstimateActive},
    {"AmtInclTax", ChangeAmountsIncludeTax},
    {"Closed", ChangeClosed},
    {"PayOnlineState", ChangePayOnline},
    {"PayOnlineDirectDeposit", ChangeDirectDeposit},
    {"PayOnlineDiscovery", ChangePayOnlineDiscovery},
    {"dlg_dwnld_template", OpenTemplatesPage},
    {"multiEntity", ChangeMultiEntity},
};

} // namespace

TESSARA_EXPORT void OnExecutePropertyChangedMorvFormNavBar(const char* value, const char* property)
{
    const FrontTransactionForm front;
    CTransactionForm* form = front.form;
    CTransaction* transaction = form ? form->GetTransaction() : nullptr;
    if (!transaction)
        return;
    // Only "true" turns a box on; other text, such as "1", counts as off.
    const PropertyChange change{EqualsExactly(value, "true"), front.record, form, transaction,
                                transaction->GetViewType()};

    constexpr bool kAskTheUser = true;
    // A transaction that already holds its write lock goes straight on. Otherwise the form must
    // open it for change, and if that fails nothing is applied. This comes before the property is
    // looked up, so it holds for every property, even the one that only opens the templates page.
    if (!transaction->IsWriteLocked() && !form->OpenTransactionForChange(&kAskTheUser))
        return;

    // For other types the name falls through to the table, which has no such row, so nothing
    // happens.
    if (EqualsExactly(property, "processpayment") && (change.type == ReceivePayment || change.type == SalesReceipt))
        return ChangeProcessPayment(change);
    if (const auto* apply = FindNamed(kProperties, property))
        (*apply)(change);
}
