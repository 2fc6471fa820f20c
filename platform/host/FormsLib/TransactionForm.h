#pragma once

// The host's transaction forms, as their ribbon and left pane reach them. FormWinGetRefCon of a transaction form gives
// a CTransactionForm, or one of the subclasses below. Most of these operations have no name that the bridge knows;
// they are named here by what they do, and a host binds them to its own.
//
// A command operation takes the host's command id and three values of the host's; the ribbon gives 0 for the first
// two and, for the third, null or the address of a 16-bit 0.

#include "platform/host/EditListLib/Element.h"
#include "platform/host/FormsLib/FormWin.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <string>

class TargType;

class CTarget;
class CTransaction;
class NameHistorySubform;

// The host's own side of a form and of its parts.
struct FormState;

// The part of a form that answers its toolbar, or the one that the form itself is built round.
class CFormCommandHandler
{
public:
    CFormCommandHandler(FormState& form, const char* role) : m_form(&form), m_role(role) {}

    void OnCommand(int commandId, int first, int second, short* result);

private:
    FormState* m_form;
    const char* m_role;
};

// The part of a form that shows the transaction's lines, or the payee of a check.
class CTransactionSubForm
{
public:
    explicit CTransactionSubForm(FormState& form) : m_form(&form) {}
    CTransactionSubForm(const CTransactionSubForm&) = delete;
    CTransactionSubForm& operator=(const CTransactionSubForm&) = delete;
    virtual ~CTransactionSubForm();

    void DoCommand(int commandId, int first, int second, short* result);
    // Makes the field show the transaction's value again.
    void RefreshField(short fieldId);
    void RefreshPayOnline();
    // Tells the user why the direct-deposit choice could not take the value: `code` is the transaction's answer.
    void RefuseDirectDeposit(short fieldId, FormObjTag* control, LONG code);
    void RecalculateBill();
    void RecalculateCheck(); // and a credit-card charge
    // Not below 0 when the choice was taken.
    HRESULT OnToggleMultiEntity(bool on, bool fromRibbon);

protected:
    FormState& Form() const { return *m_form; }

private:
    FormState* m_form;
};

class CCheckForm : public CTransactionSubForm
{
public:
    using CTransactionSubForm::CTransactionSubForm;

    void SetPayOnlineDiscovery(const bool& value);
};

// The process-payment box of a receive-payment or sales-receipt form.
class CProcessPaymentPart
{
public:
    explicit CProcessPaymentPart(FormState& form) : m_form(&form) {}

    void SetProcessPayment(const bool& value, const CBFunctor0& done);

private:
    FormState* m_form;
};

// Only the host makes these, for the forms that it opens.
class CTransactionForm
{
public:
    explicit CTransactionForm(FormState& form) : m_form(&form) {}
    CTransactionForm(const CTransactionForm&) = delete;
    CTransactionForm& operator=(const CTransactionForm&) = delete;
    virtual ~CTransactionForm();

    // Writes to the ribbon in the container window. The text is read during the call.
    static void SendMessageToRibbon(HWND container, UINT message, TViewType type, const char* text);

    // The checks that the forms also run without a form.
    // The serial or lot numbers that a line carries: true when they pass. After a failure `message` says why, for the
    // user. Without `showPopup` nothing is shown; `popupAnswer`, when given, receives what the user answered.
    static bool GeneralSerialOrLotNumberValidation(CTarget* line, bool showPopup, Util::TString& message,
                                                   int* popupAnswer);
    // The same for numbers that leave the stock: each must be there. `source` is the line that they come from, if any.
    static bool OutgoingSerialOrLotNumberValidation(CTarget* line, CTarget* source, bool showPopup,
                                                    Util::TString& message);
    // The same for numbers that come into the stock: none may be there already. `source` is the target that they come
    // from, if any.
    static bool IncomingSerialOrLotNumberValidation(CTarget* line, const TargType* source, bool showPopup,
                                                    Util::TString& message);

    bool GetHasAttachments() const;

    // The transaction that the form shows; null while it shows none. The form keeps it.
    CTransaction* GetTransaction() const;
    // Takes the transaction's write lock, asking the user when `interactive` is true. False when refused.
    bool OpenTransactionForChange(const bool* interactive);
    // The form's id, which is also the id of its ribbon among its controls.
    short GetFormId() const;
    // Whether the user has changed the transaction since it was saved.
    bool HasUnsavedChanges() const;
    // Asks the user to confirm a change to a transaction in the closed books, for the host's reason; the password
    // is asked for when the company has one. Below 0 when the change may not be made.
    LONG ConfirmClosedPeriodChange(int reason, bool hasPassword);
    // Loads the record into the form. The host writes its answer to `result`.
    void SelectRecord(ULONG recNum, short* result);

    void DoCommand(int commandId, int first, int second, short* result);
    CFormCommandHandler& CommandHandler();
    // Null for a form that has no toolbar of its own.
    CFormCommandHandler* GetToolbarCommandHandler();

    void SetToBeEmailed(const bool& value, const CBFunctor0& done);
    CProcessPaymentPart* GetReceivePaymentPart();
    CProcessPaymentPart* GetSalesReceiptPart();
    void RecalculateSales();

    // The ribbon is expanded or collapsed; the form follows in two steps.
    void OnRibbonExpandCollapse(bool expanded);
    void ResizeForRibbon(bool expanded, bool repaint);
    bool IsRibbonExpanded() const;
    // Null for a form without one.
    NameHistorySubform* GetNameHistorySubform();

    // Set when the user has changed the process-payment box, and to what.
    BYTE processPaymentChanged = 0;
    BYTE processPaymentChosen = 0;

protected:
    FormState& Form() const { return *m_form; }

private:
    FormState* m_form;
};

// The bill form.
class CBillStack : public CTransactionForm
{
public:
    using CTransactionForm::CTransactionForm;

    void PrintWithoutLandedCost();
};

// A message to a form's manager, with values of the host's.
inline constexpr short kFormMgrResize = 37; // (0, 0, width, height)
LONG FormMgrDoMessage(FormMgrTag* manager, short message, LONG first, LONG second, LONG third, LONG fourth);

// The stack of parts that a form is made of.
class CStack
{
public:
    // Null for a form without one.
    static CTransactionSubForm* GetTransactionSubForm(CTransactionForm* form);
};

// The history of the form's name, beside the form.
class NameHistorySubform
{
public:
    explicit NameHistorySubform(FormState& form) : m_form(&form) {}

    void SetSuperMaxMode(bool on);

private:
    FormState* m_form;
};

class CReceivePaymentsForm : public CTransactionForm
{
public:
    using CTransactionForm::CTransactionForm;

    // The template of the payment receipt that is being printed, or below 1 for none.
    static LONG GetCurrentPayRcptTransTempalteId();
    static void SetCurrentPayRcptTransTempalteId(LONG id);

    // Whether the company may have its card payments funded at once.
    static bool InstantFundingEligible();
    // The GUID by which the form's launches of the payments plug-ins are tracked.
    static std::string GetGuid();

    // Prints the payment's receipt in the current template.
    static void PrintPaymentReceipt(CTransaction* payment);

    bool GetPrintCrMemoStatus() const;
    // The message about American Express cards, when the host finds it due.
    void AmexPopUpMessage();
    // Takes the lending banner off the form of that record.
    void dismissMorvCapitalBanner(FormWinTag* form);
};

// Both give the template of the bill payment that is being printed, or below 1 for none.
class CBillPmtCheckForm : public CTransactionForm
{
public:
    using CTransactionForm::CTransactionForm;

    static LONG GetCurrentBillPmtTransTemplateId();
};

class CBillPmtCreditCardForm : public CTransactionForm
{
public:
    using CTransactionForm::CTransactionForm;

    static LONG GetCurrentBillPmtTransTemplateId();
};

class CGeneralJournalForm : public CTransactionForm
{
public:
    using CTransactionForm::CTransactionForm;

    // Prints the entry as the income tracker asks for it.
    static void OnPrintMoneyBar(CTransaction* entry);
};
