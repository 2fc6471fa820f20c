#include "src/trackers/actions/FormatPositional.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/CustomerNotes.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "standin/control/Resources.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"

namespace {

using IncomeTrackerActions = HostTest;

struct Sales
{
    int customer = 0;
    ULONG estimate = 0;
    ULONG order = 0;
    ULONG invoice = 0;
};

Sales OpenSalesCompany()
{
    OpenCompany();
    Sales sales;
    sales.customer = AddCustomer({.name = "Ada & Sons"});
    const TransactionLine line{.amount = BalType::FromCents(30000)};
    sales.estimate = AddTransaction({.type = TViewType::Estimate,
                                     .date = {2024, 3, 1},
                                     .number = "E-7",
                                     .name = sales.customer,
                                     .amount = BalType::FromCents(30000),
                                     .lines = {line}});
    sales.order = AddTransaction({.type = TViewType::SalesOrder,
                                  .date = {2024, 3, 2},
                                  .name = sales.customer,
                                  .amount = BalType::FromCents(5000)});
    sales.invoice = AddTransaction(
        {.type = TViewType::Invoice, .date = {2024, 3, 3}, .name = sales.customer, .amount = BalType::FromCents(700)});
    return sales;
}

// The company's transactions of that type that were made from `source`.
std::vector<StoredTransaction> MadeFrom(ULONG source, TViewType type)
{
    std::vector<StoredTransaction> made;
    for (const TxnLink& link : LinksOf(source))
        if (const auto found = FindTransaction(link.linkedRecNum, type))
            made.push_back(found);
    return made;
}

std::vector<int> WarningsShown()
{
    std::vector<int> ids;
    for (const ShownMessage& message : ShownMessages())
        if (message.kind == ShownMessage::Warning)
            ids.push_back(message.id);
    return ids;
}

TEST_F(IncomeTrackerActions, AnEstimateBecomesAnInvoiceOfTheSameCustomerAndAmount)
{
    const Sales sales = OpenSalesCompany();
    EXPECT_TRUE(ConvertEstimateToInvoice(static_cast<int>(sales.estimate)));
    const auto invoices = MadeFrom(sales.estimate, TViewType::Invoice);
    ASSERT_THAT(invoices, SizeIs(1));
    EXPECT_EQ(invoices[0]->name, sales.customer);
    EXPECT_EQ(invoices[0]->amount, BalType::FromCents(30000));
    EXPECT_TRUE(FindTransaction(sales.estimate, TViewType::Estimate)->invoiced);

    EXPECT_FALSE(ConvertEstimateToInvoice(9999));
}

TEST_F(IncomeTrackerActions, AnEstimateBecomesASalesOrderWhoseFormOpens)
{
    const Sales sales = OpenSalesCompany();
    Script("CSalesOrder::GetTransferredDocuments", true);
    EXPECT_TRUE(ConvertEstimateToSalesOrder(static_cast<int>(sales.estimate)));

    const auto orders = MadeFrom(sales.estimate, TViewType::SalesOrder);
    ASSERT_THAT(orders, SizeIs(1));
    EXPECT_EQ(orders[0]->amount, BalType::FromCents(30000));
    EXPECT_THAT(ShownMessages(), ElementsAre(ShownMessage{ShownMessage::Information, 2400}));
    EXPECT_THAT(CallOrder({"CTransferredDocuments::", "EditTrans", "CEst2SOHelper::CleanUpAfterTransfer"}),
                ElementsAre("CTransferredDocuments::AttachToOrder", "EditTrans", "EditTrans.save",
                            "CEst2SOHelper::CleanUpAfterTransfer"));
    const Texts form = LastCallTo("EditTrans");
    EXPECT_EQ(form.at(0), "27");
    EXPECT_EQ(form.at(1), std::to_string(orders[0]->recNum));
}

TEST_F(IncomeTrackerActions, AnEstimateThatCannotBeTransferredMakesNoSalesOrder)
{
    struct Case
    {
        const char* what;
        std::function<void()> arrange;
        std::vector<int> warnings;
        bool cleanedUp;
    };
    const Case cases[] = {
        {"refused at the question",
         [] {
             SetMultiUser();
             Script("CEstimate::IsUpToDate", false);
             Script("MessageContextContainer::YesNoMsgO", 0);
         },
         {},
         false},
        {"preparation fails", [] { Fail("CEst2SOHelper::PrepareToTransfer"); }, {}, true},
        {"transfer fails", [] { Fail("CEst2SOHelper::TransferEntireEstimate"); }, {}, true},
        {"no form opens", [] { Fail("EditTrans"); }, {}, true},
        {"estimate not there, one user", [] { Fail("CEstimate::Create"); }, {}, false},
        {"estimate not there, several users",
         [] {
             SetMultiUser();
             Fail("CEstimate::Create");
         },
         {1978},
         false},
    };
    for (const Case& item : cases)
    {
        ClearTransactions();
        const Sales sales = OpenSalesCompany();
        item.arrange();
        EXPECT_FALSE(ConvertEstimateToSalesOrder(static_cast<int>(sales.estimate))) << item.what;
        if (std::string_view(item.what) != "no form opens")
        {
            EXPECT_THAT(MadeFrom(sales.estimate, TViewType::SalesOrder), IsEmpty()) << item.what;
        }
        EXPECT_THAT(WarningsShown(), ElementsAreArray(item.warnings)) << item.what;
        EXPECT_EQ(CallCount("CEst2SOHelper::CleanUpAfterTransfer") > 0, item.cleanedUp) << item.what;
        SetMultiUser(false);
        ClearFaults();
        ClearJournal();
        The<Forms>().messages.clear();
    }
}

TEST_F(IncomeTrackerActions, ASalesOrderBecomesAnInvoiceUnderTheFrontForm)
{
    const Sales sales = OpenSalesCompany();
    FormState& form = OpenTransactionForm({.recNum = sales.invoice});
    EXPECT_TRUE(ConvertSalesOrderToInvoice(static_cast<int>(sales.order)));
    EXPECT_THAT(MadeFrom(sales.order, TViewType::Invoice), SizeIs(1));
    EXPECT_TRUE(FindTransaction(sales.order, TViewType::SalesOrder)->invoiced);
    EXPECT_EQ(LastCallTo("SalesOrder2InvoiceCreate").at(2), "true") << "the form went along";
    static_cast<void>(form);
    CloseTransactionForms();

    // Once invoiced it is closed, and the host makes no second invoice of it.
    EXPECT_FALSE(ConvertSalesOrderToInvoice(static_cast<int>(sales.order)));
    SetMultiUser();
    EXPECT_FALSE(ConvertSalesOrderToInvoice(9999));
    EXPECT_THAT(WarningsShown(), ElementsAre(1978));
}

TEST_F(IncomeTrackerActions, ReceivingPaymentRunsTheHostsCommandForTheInvoiceAndItsCustomer)
{
    struct Case
    {
        const char* what;
        const char* customer;
        std::function<void()> arrange;
        bool runs;
        std::string name; // the command's argument
        std::vector<int> warnings;
    };
    const Sales sales = OpenSalesCompany();
    const std::string customer = std::to_string(sales.customer);
    const Case cases[] = {
        {"a customer", "Ada & Sons", [] {}, true, customer, {}},
        {"no such customer", "Nobody", [] {}, true, "<absent>", {}},
        {"no name", nullptr, [] {}, true, "<absent>", {}},
        {"deleted by another user",
         "Ada & Sons",
         [] {
             SetMultiUser();
             Script("CTransaction::WasDeletedElsewhere", true);
         },
         false,
         "",
         {1520}},
        {"changed by another user, and the user goes on",
         "Ada & Sons",
         [] {
             SetMultiUser();
             Script("CTransaction::WasModifiedElsewhere", true);
         },
         true,
         customer,
         {}},
        {"changed by another user, and the user stops",
         "Ada & Sons",
         [] {
             SetMultiUser();
             Script("CTransaction::WasModifiedElsewhere", true);
             Script("MorvConfirmMsgO", 0);
         },
         false,
         "",
         {}},
    };
    for (const Case& item : cases)
    {
        The<Commands>().ran.clear();
        The<Forms>().messages.clear();
        Script("CTransaction::WasDeletedElsewhere", false);
        Script("CTransaction::WasModifiedElsewhere", false);
        Script("MorvConfirmMsgO", 1);
        item.arrange();
        ConvertInvoicetoRecvPayment(static_cast<int>(sales.invoice), item.customer);
        ASSERT_THAT(CommandsRun(), SizeIs(item.runs ? 1 : 0)) << item.what;
        if (item.runs)
        {
            const RanCommand& ran = CommandsRun()[0];
            EXPECT_EQ(ran.way, Run::InCurrentContext) << item.what;
            EXPECT_EQ(ran.name, "morvw:recvpmts") << item.what;
            EXPECT_EQ(ran.Argument("TxnRecNum"), std::to_string(sales.invoice)) << item.what;
            EXPECT_EQ(ran.Argument("Name"), item.name) << item.what;
        }
        EXPECT_THAT(WarningsShown(), ElementsAreArray(item.warnings)) << item.what;
        SetMultiUser(false);
        ClearFaults();
    }
}

TEST_F(IncomeTrackerActions, TheConfirmationNamesTheInvoice)
{
    const Sales sales = OpenSalesCompany();
    SetMultiUser();
    The<StringResources>().texts[{4700, 185}] = "Another user changed this %1. Receive payment for the %1 anyway?";
    Script("CTransaction::WasModifiedElsewhere", true);
    ConvertInvoicetoRecvPayment(static_cast<int>(sales.invoice), "Ada & Sons");
    ASSERT_THAT(ShownMessages(), SizeIs(1));
    EXPECT_EQ(ShownMessages()[0].text, "Another user changed this invoice. Receive payment for the invoice anyway?");
    EXPECT_EQ(LastCallTo("MorvConfirmMsgO").at(2), "186");
}

TEST_F(IncomeTrackerActions, FormatPositionalFillsNumberedPlacesOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"the %1 and the %1", "the invoice and the invoice"},
        {"%2 of %1", "two of invoice"},
        {"100%", "100%"},
        {"%s %0 %%1", "%s %0 %invoice"},
        {"%3 is beyond", " is beyond"},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
    {
        Util::TString output("old");
        EXPECT_EQ(std::string(FormatPositional(output, text, {"invoice", "two"}).c_str()), expected) << text;
    }
    // An argument that itself has a place is not filled again.
    Util::TString output;
    EXPECT_EQ(std::string(FormatPositional(output, "%1", {"%2", "no"}).c_str()), "%2");
}

TEST_F(IncomeTrackerActions, TheCustomerEditorOpensOnTheTransactionsCustomerOrTheNamedOne)
{
    const Sales sales = OpenSalesCompany();
    const ULONG nameless = AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 4}});
    EditCustomer(static_cast<int>(sales.invoice));
    EditCustomer(static_cast<int>(nameless));
    EditCustomerforTimeAndExp("ada & sons");
    EditCustomerforTimeAndExp("Nobody");
    const std::string customer = std::to_string(sales.customer);
    // The list, the view and the element; the first editor opens in the customers' view, the other in the whole list.
    const std::vector<Texts> edits = CallsTo("EdListDoEdit");
    ASSERT_THAT(edits, SizeIs(2));
    EXPECT_THAT(Texts(edits[0].begin(), edits[0].begin() + 3), ElementsAre("2", "1", customer));
    EXPECT_THAT(Texts(edits[1].begin(), edits[1].begin() + 3), ElementsAre("2", "0", customer));
    EXPECT_THAT(WarningsShown(), IsEmpty());

    SetMultiUser();
    EditCustomer(9999);
    EditCustomerforTimeAndExp("Nobody");
    EXPECT_THAT(WarningsShown(), ElementsAre(1978, 1978));
}

TEST_F(IncomeTrackerActions, ANewNoteIsNumberedAfterTheCustomersLast)
{
    const Sales sales = OpenSalesCompany();
    const int other = AddCustomer({.name = "Bo"});
    The<CustomerNotes>().notes = {{other, 8}};
    The<Desktop>().front = MainWindow();
    AddNewNotes("Ada & Sons");
    The<CustomerNotes>().notes.push_back({sales.customer, 5});
    AddNewNotes("Ada & Sons");
    std::vector<std::string> numbers;
    for (const Texts& call : CallsTo("Notepad"))
    {
        EXPECT_EQ(call.at(2), std::to_string(sales.customer));
        numbers.push_back(call.at(4));
    }
    // After the notepad's own note 0, and then one the company has as 5, the last read.
    EXPECT_THAT(numbers, ElementsAre("0", "6"));

    DenyList(EdListTypeType::Names, {}, ListAction::Modify);
    AddNewNotes("Ada & Sons");
    EXPECT_EQ(CallCount("Notepad"), 2u);
}

struct InactiveCase
{
    const char* what;
    std::function<void(ULONG estimate)> arrange;
    int result;
    bool inactive; // afterwards, in the company
    bool opened;
};

TEST_F(IncomeTrackerActions, AnEstimateIsMadeInactiveOnlyWhenItsSaveSucceeds)
{
    const InactiveCase cases[] = {
        {"plain", [](ULONG) {}, 1, true, true},
        {"prepayment",
         [](ULONG estimate) {
             SetPref("PrePaymentEnabled", true);
             LinkTransactions(estimate, AddTransaction({.type = TViewType::ReceivePayment, .date = {2024, 3, 1}}),
                              TxnLinkType::Payment);
         },
         2, false, false},
        {"prepayments on, only a sales order taken",
         [](ULONG estimate) {
             SetPref("PrePaymentEnabled", true);
             LinkTransactions(estimate, AddTransaction({.type = TViewType::SalesOrder, .date = {2024, 3, 1}}),
                              TxnLinkType::EstimateSalesOrder);
         },
         1, true, true},
        {"prepayments on, none taken", [](ULONG) { SetPref("PrePaymentEnabled", true); }, 1, true, true},
        {"locked by another user",
         [](ULONG estimate) { LockAsOtherUser(TransactionLock(estimate, TViewType::Estimate), "Bo"); }, 0, false, true},
        {"save fails", [](ULONG) { Fail("CTransaction::Save"); }, 0, false, true},
        {"not there", [](ULONG) { Fail("CEstimate::Create"); }, 0, false, true},
    };
    for (const InactiveCase& item : cases)
    {
        ClearTransactions();
        const Sales sales = OpenSalesCompany();
        item.arrange(sales.estimate);
        ClearJournal();
        EXPECT_EQ(SetEstimateToInActive(static_cast<int>(sales.estimate)), item.result) << item.what;
        EXPECT_EQ(FindTransaction(sales.estimate, TViewType::Estimate)->inactive, item.inactive) << item.what;
        EXPECT_EQ(CallCount("CEstimate::Create") > 0, item.opened) << item.what;
        EXPECT_EQ(CallCount("TransactionManager::DisableLockAssertions"),
                  CallCount("TransactionManager::EnableLockAssertions"))
            << item.what;
        ClearFaults();
        UnlockAsOtherUser(TransactionLock(sales.estimate, TViewType::Estimate));
        SetPref("PrePaymentEnabled", false);
    }
}

void Act(const Sales& sales)
{
    ConvertEstimateToSalesOrder(static_cast<int>(sales.estimate));
    ConvertSalesOrderToInvoice(static_cast<int>(sales.order));
    ConvertInvoicetoRecvPayment(static_cast<int>(sales.invoice), "Ada & Sons");
    EditCustomer(static_cast<int>(sales.invoice));
    AddNewNotes("Ada & Sons");
    SetEstimateToInActive(static_cast<int>(sales.estimate));
}

Sales g_sales;

FAULT_SWEEP(IncomeTrackerActions, {.name = "Rows",
                                   .arrange =
                                       [] {
                                           g_sales = OpenSalesCompany();
                                           SetMultiUser();
                                           The<Desktop>().front = MainWindow();
                                       },
                                   .act = [] { Act(g_sales); },
                                   .mayThrow = true});

} // namespace
