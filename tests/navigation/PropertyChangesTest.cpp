/*
 * Sends named property changes, each with a text value, to OnExecutePropertyChangedMorvFormNavBar
 * and checks what they do to the front form, its sub-form, its transaction and the ribbon. The
 * function is given no form, so a change goes to the form opened last. Before a property is
 * applied, the transaction has to be open for change. Where a box cannot take its new state, the
 * ribbon is usually sent the state that still holds. The journal keeps growing within a test, so
 * its counts cover all changes made so far.
 */
#include "platform/host/TransactionsLib/CTransaction.h"
#include "standin/control/Forms.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "standin/control/Resources.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/navigation.h"
#include "tests/navigation/FormFixture.h"
#include "tests/support/FaultSweep.h"

using enum TViewType;

namespace {

constexpr const char* kRibbon = "CTransactionForm::SendMessageToRibbon";

// Wraps the two steps that the tests repeat, opening a form on a fresh transaction and sending it
// a change, and reads back what the ribbon was told.
class PropertyChanges : public FormTest
{
protected:
    // The record number and type in the setup are overwritten here, so callers choose only the
    // other options. Forms opened earlier must stay alive, since some tests read one after opening
    // the next.
    FormState& Open(TViewType type, TransactionFormSetup setup = {})
    {
        setup.recNum = AddTransaction({.type = type, .date = DateType32(2024, 3, 15)});
        setup.type = type;
        return OpenTransactionForm(setup);
    }

    // The value may be null; the first test relies on that to check that null counts as off.
    static void Change(const char* value, const char* property)
    {
        OnExecutePropertyChangedMorvFormNavBar(value, property);
    }

    // The texts written to the ribbon, each after the type of the transaction.
    static std::vector<Texts> RibbonTexts()
    {
        std::vector<Texts> texts;
        // A recorded call has the window first, and the type and text at positions 2 and 3. Using
        // at makes a shorter call throw instead of reading past its end.
        for (const Texts& call : CallsTo(kRibbon))
            texts.push_back({call.at(2), call.at(3)});
        return texts;
    }
};

TEST_F(PropertyChanges, OnlyTrueIsOnAndTheTransactionIsOpenedForChangeFirst)
{
    FormState& form = Open(Invoice);
    // Only the exact lower-case word turns the mark on. Other case, a digit, a trailing space, an
    // empty text and null must all turn it off.
    for (const char* value : std::initializer_list<const char*>{"TRUE", "1", "true ", "", nullptr})
    {
        // Turns the mark on first, so each value has something to turn off and cannot pass merely
        // because the mark was never set.
        Change("true", "ToBeMailed");
        Change(value, "ToBeMailed");
        EXPECT_FALSE(form.transaction->Record().toBeMailed) << Value(value).Text();
    }
    Change("true", "ToBeMailed");
    EXPECT_TRUE(form.transaction->Record().toBeMailed);
    EXPECT_TRUE(form.transaction->IsWriteLocked());
    // Eleven changes were sent, but the transaction is opened once: after that it stays locked for
    // writing and need not be opened again.
    EXPECT_THAT(CallsTo("CTransactionForm::OpenTransactionForChange"), ElementsAre(ElementsAre("true")));
}

TEST_F(PropertyChanges, AFormThatWillNotOpenItsTransactionChangesNothing)
{
    FormState& form = Open(Invoice);
    // A refusal leaves the transaction unopened, so each further change asks again. Two changes
    // give two calls, where the test above had one for eleven.
    Script("CTransactionForm::OpenTransactionForChange", false);
    Change("true", "ToBeEmailed");
    Change("true", "Unknown");
    EXPECT_FALSE(form.toBeEmailed);
    EXPECT_THAT(CallsTo("CTransactionForm::OpenTransactionForChange"), SizeIs(2)) << "even for a name that is unknown";

    // With no form in front there is nothing to ask, so the count must stay at two.
    The<Desktop>().front = nullptr;
    Change("true", "ToBeEmailed");
    EXPECT_THAT(CallsTo("CTransactionForm::OpenTransactionForChange"), SizeIs(2));
}

TEST_F(PropertyChanges, ProcessPaymentIsForPaymentsAndSalesReceiptsAlone)
{
    FormState& payment = Open(ReceivePayment, {.kind = FormState::Kind::ReceivePayments});
    Change("true", "processpayment");
    EXPECT_TRUE(payment.processPayment);
    EXPECT_EQ(payment.object->processPaymentChanged, 1);
    EXPECT_EQ(payment.object->processPaymentChosen, 1);
    EXPECT_THAT(CallsTo("CProcessPaymentPart::SetProcessPayment"), ElementsAre(ElementsAre("receive payment", "true")));

    // The currency check now says no. Turning the setting on must fail, while turning it off has
    // to work without it.
    Script("ProcessCCPaymentForNONUSDCurrency", false);
    Change("true", "processpayment");
    Change("false", "processpayment");
    EXPECT_FALSE(payment.processPayment) << "turning off needs no check";
    EXPECT_EQ(CallCount("CReceivePaymentsForm::AmexPopUpMessage"), 2u);

    FormState& receipt = Open(SalesReceipt, {.id = 729});
    Change("true", "processpayment");
    EXPECT_FALSE(receipt.processPayment);
    Open(Bill);
    Change("true", "processpayment");
    // A refused box is put back to 0, under a different key for payments than for sales receipts.
    // The bill has no such box, so it sends nothing.
    EXPECT_EQ(RibbonTexts(),
              (std::vector<Texts>{{"7", "IsProcessPaymentChecked=0"}, {"5", "IsProcessPaymentCashSaleChecked=0"}}));
    // Five changes were sent, and only two may reach this part: the first one turning it on and
    // the later one turning it off.
    EXPECT_THAT(CallsTo("CProcessPaymentPart::SetProcessPayment"), SizeIs(2));
}

TEST_F(PropertyChanges, PrintingAndMailingMarksReachTheTransactionAndTheForm)
{
    FormState& check = Open(Check);
    Change("true", "ToBePrinted");
    Change("true", "ToBeEmailed");
    // The two marks are kept in different places: printing in the transaction's record, e-mailing
    // in the form itself.
    EXPECT_TRUE(check.transaction->Record().toBePrinted);
    EXPECT_TRUE(check.toBeEmailed);
    EXPECT_THAT(CallsTo("CTransactionSubForm::RefreshField"), ElementsAre(ElementsAre("305")));
    EXPECT_THAT(CallsTo("CTransactionSubForm::DoCommand"), ElementsAre(ElementsAre("305", "0", "0", "0")));

    FormState& invoice = Open(Invoice);
    Change("true", "ToBePrinted");
    EXPECT_TRUE(invoice.transaction->Record().toBePrinted);
    EXPECT_THAT(CallsTo("CTransactionSubForm::RefreshField"), SizeIs(1)) << "only checks show the field";
}

// A form may have no sub-form: what it would do is left out, and the rest is done.
TEST_F(PropertyChanges, WithoutASubFormTheTransactionStillChanges)
{
    const TransactionFormSetup bare{.subForm = FormState::SubForm::None};
    const FormState& check = Open(Check, bare);
    Change("true", "ToBePrinted");
    Change("true", "PayOnlineState");
    Change("true", "PayOnlineDirectDeposit");
    Change("true", "AmtInclTax");
    Change("true", "PayOnlineDiscovery");
    const TransactionRecord& record = check.transaction->Record();
    EXPECT_TRUE(record.toBePrinted && record.payOnline && record.directDeposit && record.amountsIncludeTax);

    // The answer 4 is a refusal, so direct deposit stays on. There is no sub-form to show the
    // refusal, and the call must get by without it.
    Script("CTransaction::CanSetDirectDeposit", 4);
    Change("false", "PayOnlineDirectDeposit");
    EXPECT_TRUE(record.directDeposit);
    EXPECT_THAT(CallsTo("CTransactionSubForm::RefreshField"), IsEmpty());
}

TEST_F(PropertyChanges, PayOnlineRefreshesItsFieldsAndADirectDepositRefusalIsShown)
{
    // The two controls are needed further down: 730 is the window that the ribbon text goes to,
    // and 575 is the field that is refreshed and named in the refusal.
    FormState& check = Open(Check, {.subForm = FormState::SubForm::Check, .controls = {730, 575}});
    Change("true", "PayOnlineState");
    Change("true", "PayOnlineDiscovery");
    Change("true", "PayOnlineDirectDeposit");
    EXPECT_TRUE(check.transaction->Record().payOnline);
    EXPECT_TRUE(check.payOnlineDiscovery);
    EXPECT_TRUE(check.transaction->Record().directDeposit);
    EXPECT_THAT(CallsTo("CTransactionSubForm::RefreshField"), ElementsAre(ElementsAre("398"), ElementsAre("575")));
    EXPECT_EQ(CallCount("CTransactionSubForm::RefreshPayOnline"), 1u);

    Script("CTransaction::CanSetDirectDeposit", 4);
    // Asks for off, but the refusal keeps the deposit on. The ribbon is therefore told 1, the
    // state that holds, and the refusal code 4 is passed on for display.
    Change("false", "PayOnlineDirectDeposit");
    EXPECT_TRUE(check.transaction->Record().directDeposit);
    EXPECT_THAT(LastCallTo(kRibbon),
                ElementsAre(Value(ControlWindow(check, 730)).Text(), "32869", "3", "payOnlineDirectDepositCheck=1"));
    EXPECT_THAT(LastCallTo("CTransactionSubForm::RefuseDirectDeposit"), ElementsAre("575", "575", "4"));

    // This check is opened without the check sub-form, so the discovery must not be passed on and
    // the count stays at one.
    Open(Check);
    Change("true", "PayOnlineDiscovery");
    EXPECT_EQ(CallCount("CCheckForm::SetPayOnlineDiscovery"), 1u) << "only a check form knows the discovery";
}

// Both boxes turn their setting over, whatever value arrives.
TEST_F(PropertyChanges, ActiveAndTaxToggleAndTheActiveStateIsWrittenBack)
{
    FormState& estimate = Open(Estimate);
    // The estimate starts active, so the first true switches it off and the second switches it on
    // again: active=0, then active=1.
    Change("true", "EstIsActive");
    Change("true", "EstIsActive");
    // False still turns the tax setting on, because it was off before and the value is not looked
    // at.
    Change("false", "AmtInclTax");
    EXPECT_EQ(RibbonTexts(), (std::vector<Texts>{{"24", "active=0"}, {"24", "active=1"}}));
    EXPECT_TRUE(estimate.transaction->Record().amountsIncludeTax);
    EXPECT_EQ(CallCount("CTransactionForm::RecalculateSales"), 1u);

    // Pairs each type with the recalculation it must trigger; a credit card charge shares the one
    // used for checks.
    const struct
    {
        TViewType type;
        const char* recalculation;
    } cases[] = {{Bill, "CTransactionSubForm::RecalculateBill"},
                 {CreditCardCharge, "CTransactionSubForm::RecalculateCheck"},
                 {SalesOrder, "CTransactionForm::RecalculateSales"}};
    for (const auto& each : cases)
    {
        // The estimate above has already recalculated sales once, so the sales order is measured
        // against the count before it, not against zero.
        const std::size_t before = CallCount(each.recalculation);
        Open(each.type);
        Change("true", "AmtInclTax");
        EXPECT_EQ(CallCount(each.recalculation), before + 1) << each.recalculation;
    }
}

TEST_F(PropertyChanges, AnEstimateThatTookAPrepaymentStaysActive)
{
    const FormState& estimate = Open(Estimate);
    SetPref("PrePaymentEnabled", true);
    // The linked payment is what keeps the estimate from being made inactive.
    LinkTransactions(estimate.transaction->GetRecNum(), AddTransaction({.type = ReceivePayment, .date = {2024, 3, 1}}),
                     TxnLinkType::Payment);
    The<StringResources>().texts[{2000, 3082}] = "Prepaid";
    The<StringResources>().texts[{2000, 3083}] = "It has a prepayment.";
    Change("false", "EstIsActive");
    EXPECT_FALSE(estimate.transaction->Record().inactive);
    EXPECT_THAT(ShownMessages(),
                ElementsAre(ShownMessage{ShownMessage::Warning, 0, "Prepaid", "It has a prepayment."}));
    EXPECT_THAT(LastCallTo("PrepaymentsDBManager::IsTxnAssociatedWithPrepayment"),
                ElementsAre(std::to_string(estimate.transaction->GetRecNum()), "24"));
    // This refusal is shown as a warning only; unlike others here, it sends no state back to the
    // ribbon.
    EXPECT_THAT(CallsTo(kRibbon), IsEmpty());
}

TEST_F(PropertyChanges, OnlyOrdersCloseButEveryFormHearsTheClosedState)
{
    const FormState& order = Open(PurchaseOrder);
    Change("true", "Closed");
    const FormState& sales = Open(SalesOrder);
    Change("true", "Closed");
    const FormState& invoice = Open(Invoice);
    Change("true", "Closed");
    EXPECT_TRUE(order.transaction->Record().manuallyClosed);
    EXPECT_TRUE(sales.transaction->Record().manuallyClosed);
    EXPECT_FALSE(invoice.transaction->Record().manuallyClosed);
    // The invoice does not take the change, so it reports the state it kept, closed=0, although
    // true was sent.
    EXPECT_EQ(RibbonTexts(), (std::vector<Texts>{{"17", "closed=1"}, {"27", "closed=1"}, {"4", "closed=0"}}));
}

TEST_F(PropertyChanges, MultiEntityPutsTheBoxBackWhenItCannotChange)
{
    // An invoice is neither bill nor check, so its change is only logged as information, with no
    // toggle and nothing sent to the ribbon.
    Open(Invoice);
    Change("true", "multiEntity");
    // A bill without a sub-form has nothing to toggle: an error is logged and the box goes back to
    // 0.
    Open(Bill, {.subForm = FormState::SubForm::None});
    Change("true", "multiEntity");
    Open(Bill);
    Change("true", "multiEntity");
    // From here on the toggle fails. The box then returns to the opposite of what was sent: true
    // gives 0 and false gives 1.
    Script("CTransactionSubForm::OnToggleMultiEntity", E_FAIL);
    Change("true", "multiEntity");
    Change("false", "multiEntity");

    // The changes that reach a bill's sub-form count here, one success and two failures. The
    // success leaves the ribbon alone, so the first entry below comes from the bill without a
    // sub-form.
    EXPECT_THAT(CallsTo("CTransactionSubForm::OnToggleMultiEntity"), SizeIs(3));
    EXPECT_EQ(RibbonTexts(), (std::vector<Texts>{{"9", "multiEntityIsChecked=0;"},
                                                 {"9", "multiEntityIsChecked=0;"},
                                                 {"9", "multiEntityIsChecked=1;"}}));
    EXPECT_THAT(ShownMessages(), ElementsAre(ShownMessage{ShownMessage::Warning, 2995}));
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("MULTIENTITY::Form is neither bill nor check"));
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR: pBillBaseForm is NULL in OnExecutePropertyChangedMorvFormNavBar"));
    EXPECT_THAT(Logged(Util::kLogWarning), ElementsAre("MULTIENTITY_WARNING: OnToggleMultiEntity returned failure in "
                                                       "OnExecutePropertyChangedMorvFormNavBar",
                                                       "MULTIENTITY_WARNING: OnToggleMultiEntity returned failure in "
                                                       "OnExecutePropertyChangedMorvFormNavBar"));
}

TEST_F(PropertyChanges, MultiEntityNeedsTheRibbonObject)
{
    FormState& bill = Open(Bill);
    // Takes the ribbon object away while the bill itself stays usable. The toggle must then not
    // even be tried, as the box could not be put back.
    bill.record->controls.clear();
    Change("true", "multiEntity");
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("MULTIENTITY_ERROR: hWPFFormObj is NULL in OnExecutePropertyChangedMorvFormNavBar"));
    EXPECT_THAT(CallsTo("CTransactionSubForm::OnToggleMultiEntity"), IsEmpty());
}

TEST_F(PropertyChanges, TheTemplatesPageOpensForItsBox)
{
    Open(Invoice);
    // The value plays no part: the page opens even though false is sent.
    Change("false", "dlg_dwnld_template");
    EXPECT_THAT(CallsTo("ELLaunchTemplatesPage"), ElementsAre(ElementsAre("1")));
}

FAULT_SWEEP(PropertyChanges,
            {.name = "Active",
             .arrange = [] { OpenCompany(), SetPref("PrePaymentEnabled", true); },
             .act =
                 [] {
                     // The form is opened inside the act, so opening it is swept as well, and
                     // closing it is left to the tidy step.
                     OpenTransactionForm({.recNum = AddTransaction({.type = Estimate}), .type = Estimate});
                     OnExecutePropertyChangedMorvFormNavBar("true", "EstIsActive");
                 },
             .tidy = CloseTransactionForms,
             .mayThrow = true},
            {.name = "MultiEntity",
             .arrange = OpenCompany,
             .act =
                 [] {
                     OpenTransactionForm({.recNum = AddTransaction({.type = Bill}), .type = Bill});
                     // Goes through the toggle on a bill opened with default options, the case
                     // that succeeds when no fault is set.
                     OnExecutePropertyChangedMorvFormNavBar("true", "multiEntity");
                 },
             .tidy = CloseTransactionForms,
             .mayThrow = true});

} // namespace
