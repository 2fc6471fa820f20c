#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "platform/host/TxnModelLib/ViewRights.h"
#include "src/foundation/Transactions.h"
#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Printing.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"

namespace {

using IncomeTrackerPrinting = HostTest;

// Record numbers of the three transactions, one for each way of printing a single transaction.
struct Printables
{
    ULONG invoice = 0;
    ULONG journal = 0;
    ULONG payment = 0;
};

Printables OpenPrintingCompany()
{
    OpenCompany();
    const int customer = AddCustomer({.name = "Ada"});
    // Elements in braces are evaluated from left to right, so the invoice is added first. The
    // tests that write record numbers 1 and 2 by hand depend on this order.
    return {AddTransaction({.type = TViewType::Invoice, .name = customer}),
            AddTransaction({.type = TViewType::GeneralJournal}),
            AddTransaction({.type = TViewType::ReceivePayment, .name = customer})};
}

// The feature of each right to print that was asked for, in order.
std::vector<std::string> PrintRightsAsked()
{
    // Reads the journal from its last clearing on, so a second call in the same test returns the
    // earlier rights again. A wrong action fails the test here but does not cut the list short.
    std::vector<std::string> features;
    for (const Texts& call : CallsTo("FeaturePermissionAvailable"))
    {
        EXPECT_EQ(call.at(1), "3") << "the right to print";
        EXPECT_EQ(call.at(2), "true") << "the host explains a refusal";
        features.push_back(call.at(0));
    }
    return features;
}

// Runs each kind through a batch of two and checks the right asked, the record numbers in order,
// and the code that reaches the printer. Kind 2, for example, asks for feature 78 and prints with
// code 101.
TEST_F(IncomeTrackerPrinting, ABatchPrintsThroughTheFrontFormsStyleAsItsKindSays)
{
    OpenPrintingCompany();
    SalesFormStyle style;
    OpenForm(&style);
    // Each entry holds the kind, then the code expected at the printer and the feature whose right
    // is asked. Kinds 7 and -1 lie outside the known range; they fall back to 0 for both and still
    // print.
    const std::pair<short, std::pair<int, const char*>> kinds[] = {
        {0, {33, "1"}},  {1, {49, "4"}},  {2, {101, "78"}}, {3, {34, "2"}}, {4, {44, "24"}},
        {5, {46, "29"}}, {6, {15, "20"}}, {7, {0, "0"}},    {-1, {0, "0"}},
    };
    for (const auto& [kind, mapped] : kinds)
    {
        // Both records would otherwise carry over from the kind before and spoil the counts.
        ClearJournal();
        The<Printing>().printed.clear();
        // A percent sign ends each number, so this text gives the two records 11 and 12. The right
        // is asked once for the whole batch, not once per record.
        BatchPrintTransaction("11%12%", kind);
        EXPECT_THAT(PrintRightsAsked(), ElementsAre(mapped.second)) << kind;
        const auto& printed = The<Printing>().printed;
        ASSERT_THAT(printed, SizeIs(2)) << kind;
        EXPECT_EQ(printed[0].recNum, 11u) << kind;
        EXPECT_EQ(printed[1].recNum, 12u) << kind;
        EXPECT_EQ(printed[1].code, mapped.first) << kind;
    }
}

// Goes through three refusals in turn: no form is open, the form in front has no style, and the
// right is denied. The right is withdrawn last, so the first two attempts can fail only because of
// the form.
TEST_F(IncomeTrackerPrinting, ABatchPrintsNothingWithoutTheRightOrAStyledFrontForm)
{
    OpenPrintingCompany();
    std::vector<int> recNums{1};
    PrintBatchTransaction(&recNums, 0);
    OpenForm(nullptr);
    PrintBatchTransaction(&recNums, 0);
    SalesFormStyle style;
    OpenForm(&style);
    DenyFeature(static_cast<ProgramFeature>(1), UserAction::Print);
    PrintBatchTransaction(&recNums, 0);
    EXPECT_THAT(The<Printing>().printed, IsEmpty());
}

// The names are matched with regard to case, so "invoice" is unknown. Unknown names and null give
// 0, which is itself a feature that can be asked for, not a refusal.
TEST_F(IncomeTrackerPrinting, TheRightOfEachTypeName)
{
    const std::pair<const char*, int> names[] = {
        {"Invoice", 1},       {"Sales Receipt", 2}, {"Credit Memo", 4}, {"Payment", 6}, {"Estimate", 3},
        {"Stmt Charge", 129}, {"Sales Order", 78},  {"Bill", 0},        {"invoice", 0}, {nullptr, 0},
    };
    for (const auto& [name, feature] : names)
        EXPECT_EQ(featurePermissionsTypes(name), feature) << (name ? name : "null");
}

TEST_F(IncomeTrackerPrinting, OneSalesFormPrintsInItsOwnStyle)
{
    const Printables company = OpenPrintingCompany();
    // The type name decides which right is asked, while the record number decides what is printed.
    // The calls below set the two against each other.
    PrintIndividualTransaction(static_cast<int>(company.invoice), "Invoice");
    ASSERT_THAT(The<Printing>().printed, SizeIs(1));
    EXPECT_EQ(The<Printing>().printed[0].how, "CFormStyle::Print");
    EXPECT_EQ(The<Printing>().printed[0].recNum, company.invoice);

    // A journal entry is no sales form, and a type outside the table asks the right of feature 0.
    PrintIndividualTransaction(static_cast<int>(company.journal), "Invoice");
    PrintIndividualTransaction(static_cast<int>(company.invoice), "Bill");
    // The three rights belong to the three calls so far. The journal entry passed the check but
    // printed nothing, so the two printouts are the first invoice and the one named "Bill".
    EXPECT_THAT(PrintRightsAsked(), ElementsAre("1", "1", "0"));
    EXPECT_THAT(The<Printing>().printed, SizeIs(2)) << "feature 0 is the owner's to print";

    // The refused invoice adds neither a printout nor a message. The one warning, 1978, comes from
    // record 9999, which does not exist.
    DenyFeature(static_cast<ProgramFeature>(1), UserAction::Print);
    PrintIndividualTransaction(static_cast<int>(company.invoice), "Invoice");
    SetMultiUser();
    DenyFeature(static_cast<ProgramFeature>(0), UserAction::Print);
    PrintIndividualTransaction(9999, "Estimate");
    EXPECT_THAT(The<Printing>().printed, SizeIs(2));
    EXPECT_THAT(ShownMessages(), ElementsAre(ShownMessage{ShownMessage::Warning, 1978}));
}

// No style comes back for a journal entry, for null, or for an invoice whose style number is 0, so
// a caller has to expect null even from a sales form.
TEST_F(IncomeTrackerPrinting, TheStyleOfAHostTransaction)
{
    const Printables company = OpenPrintingCompany();
    const OpenedTransaction<> invoice = OpenTransaction(company.invoice);
    const OpenedTransaction<> journal = OpenTransaction(company.journal);
    EXPECT_NE(GetFormStyle(invoice.Get()), nullptr);
    EXPECT_EQ(GetFormStyle(journal.Get()), nullptr);
    EXPECT_EQ(GetFormStyle(nullptr), nullptr);

    // An invoice may have no style.
    ChangeTransaction(
        company.invoice, [](TransactionRecord& record) { record.formStyle = 0; }, TViewType::Invoice);
    // Opened anew, because the handle above was opened before the style was taken away.
    const OpenedTransaction<> plain = OpenTransaction(company.invoice);
    EXPECT_EQ(GetFormStyle(plain.Get()), nullptr);
}

// Journal entries print by a way of their own and ask for the right that TViewToFeature gives.
// After the denial the count stays at one, which shows that the second call stopped before the
// printer.
TEST_F(IncomeTrackerPrinting, AJournalEntryPrintsOnlyWithTheRightToPrintJournalEntries)
{
    const Printables company = OpenPrintingCompany();
    PrintIndividualTransactionGeneralJournals(static_cast<int>(company.journal));
    ASSERT_THAT(The<Printing>().printed, SizeIs(1));
    EXPECT_EQ(The<Printing>().printed[0].how, "CGeneralJournalForm::OnPrintMoneyBar");
    EXPECT_THAT(PrintRightsAsked(),
                ElementsAre(std::to_string(static_cast<int>(TViewToFeature(TViewType::GeneralJournal)))));

    DenyFeature(TViewToFeature(TViewType::GeneralJournal), UserAction::Print);
    PrintIndividualTransactionGeneralJournals(static_cast<int>(company.journal));
    EXPECT_THAT(The<Printing>().printed, SizeIs(1));
}

// The receipt is printed with the style from the company's preference, while the template that was
// current before has to be current again afterwards.
TEST_F(IncomeTrackerPrinting, APaymentsReceiptPrintsInTheCompanysStyleAndTheTemplateComesBack)
{
    const Printables company = OpenPrintingCompany();
    const int style = AddToList(CustomStyleRecord{.name = "Receipt"});
    SetPref("PaymentReceiptStyle", style);
    // A number different from the receipt's style, so that a template left behind by the printing
    // would be noticed.
    The<Forms>().currentTemplates[FormState::Kind::ReceivePayments] = 42;
    PrintIndividualTransactionRecievePayments(static_cast<int>(company.payment));
    ASSERT_THAT(The<Printing>().printed, SizeIs(1));
    EXPECT_EQ(The<Printing>().printed[0].receiptTemplate, style);
    EXPECT_EQ(The<Forms>().currentTemplates[FormState::Kind::ReceivePayments], 42);
    EXPECT_THAT(PrintRightsAsked(), ElementsAre("6"));

    // The missing payment gives a warning and the denied one gives no printout, so the count
    // remains at the one receipt printed above.
    SetMultiUser();
    PrintIndividualTransactionRecievePayments(9999);
    EXPECT_THAT(ShownMessages(), ElementsAre(ShownMessage{ShownMessage::Warning, 1978}));
    DenyFeature(static_cast<ProgramFeature>(6), UserAction::Print);
    PrintIndividualTransactionRecievePayments(static_cast<int>(company.payment));
    EXPECT_THAT(The<Printing>().printed, SizeIs(1));
}

// These carry the setup from the arrange step to the act step, as the lambdas capture nothing. A
// style local to the arrange step would be gone by the time the batch needs a form in front.
Printables g_company;
SalesFormStyle g_style;

FAULT_SWEEP(IncomeTrackerPrinting,
            {.name = "Print",
             .arrange =
                 [] {
                     g_company = OpenPrintingCompany();
                     // Set after the company is filled, so that the sweep prints in multi-user
                     // mode.
                     SetMultiUser();
                     OpenForm(&g_style);
                 },
             .act =
                 [] {
                     BatchPrintTransaction("1%2%", 0);
                     PrintIndividualTransaction(static_cast<int>(g_company.invoice), "Invoice");
                     PrintIndividualTransactionGeneralJournals(static_cast<int>(g_company.journal));
                     PrintIndividualTransactionRecievePayments(static_cast<int>(g_company.payment));
                 },
             .mayThrow = true});

} // namespace
