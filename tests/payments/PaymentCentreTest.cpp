#include "standin/control/PaymentCentre.h"
#include "platform/host/EditListLib/EdList.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "platform/interop/PaymentCenter.h"
#include "standin/control/Clock.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Mail.h"
#include "standin/control/Messages.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "tessara/foundation.h"
#include "tessara/payments.h"
#include "tessara/payments/PaymentCenterDataMgr.h"
#include "tests/support/FaultSweep.h"

namespace {

using Centre = standin::PaymentCentre;
using Row = std::shared_ptr<PaymentItemState>;

constexpr DateType32 kToday{2024, 3, 15};

// Due so many days from today: below zero is overdue, up to a week ahead almost overdue, further ahead neither.
ULONG AddInvoice(int customer, int dueInDays, std::int64_t cents, const char* number = "")
{
    return AddTransaction({.type = TViewType::Invoice,
                           .date = DateAdd(kToday, dueInDays - 30),
                           .dueDate = DateAdd(kToday, dueInDays),
                           .number = number,
                           .name = customer,
                           .amount = BalType::FromCents(cents)});
}

// As the host saves a payment received against one invoice.
void ReceivePayment(int customer, ULONG invoice, std::int64_t cents)
{
    const ULONG payment = AddTransaction(
        {.type = TViewType::ReceivePayment, .date = kToday, .name = customer, .amount = BalType::FromCents(cents)});
    LinkTransactions(payment, invoice, TxnLinkType::Payment, BalType::FromCents(cents));
    AnnounceTransaction(TransChangedNotifyMsg::Added, payment, TViewType::ReceivePayment);
}

Centre& Window()
{
    return The<Centre>();
}

std::vector<std::string> Shown()
{
    std::vector<std::string> rows;
    for (const Row& row : Window().rows)
        rows.push_back(Narrow(row->name) + " " + Narrow(row->groupTitle));
    return rows;
}

Row RowOf(int customer, const char* group = "Overdue")
{
    for (const Row& row : Window().rows)
        if (row->custRecNum == customer && Narrow(row->groupTitle) == group)
            return row;
    return nullptr;
}

void Launch()
{
    LaunchPaymentCenter(nullptr, 0, 0, 800, 600);
}

void LoadFirst()
{
    CallBack("RegisterForLoadDataCommand");
}

void LoadRest()
{
    CallBack("RegisterForLoadRestDataCommand");
}

void Close()
{
    SaveRPTState();
    Window().rows.clear();
    Window().byCustomer.clear();
}

void RunRowCommand(const Row& row, const char* command)
{
    PaymentItem item(row);
    CallBack("RegisterForPaymentItemCommand", row ? &item : static_cast<PaymentItem*>(nullptr), command);
}

std::string Take(char* text)
{
    const std::string taken = text ? text : "<null>";
    DeleteString(text);
    return taken;
}

class PaymentCenter : public HostTest
{
protected:
    PaymentCenter()
    {
        OpenCompany();
        OnCommand("batch_send_forms_payme", [](const CArguments&) { return S_OK; });
    }

    // Customers "C001", "C002"... with one overdue invoice each, in record-number order.
    std::vector<int> AddCustomers(int count)
    {
        std::vector<int> customers;
        for (int index = 1; index <= count; ++index)
        {
            char name[16];
            std::snprintf(name, sizeof name, "C%03d", index);
            customers.push_back(AddCustomer({.name = name}));
            invoices.push_back(AddInvoice(customers.back(), -5, 1000));
        }
        return customers;
    }

    std::vector<ULONG> invoices;
};

TEST_F(PaymentCenter, LaunchRegistersTheWindowsCallbacksAndTheFirstLoadFillsOneRowPerCustomerAndGroup)
{
    const int ada = AddCustomer({.name = "Ada", .phone = "555-0100", .email = "ada@example.com"});
    const int bob = AddCustomer({.name = "Bob"});
    const int cyd = AddCustomer({.name = "Cyd"});
    const ULONG late = AddInvoice(ada, -10, 10000, "1001");
    AddInvoice(ada, 3, 5000, "1002");
    AddInvoice(bob, -1, 2000);
    AddInvoice(cyd, 30, 7000);

    Launch();
    EXPECT_TRUE(Window().eventsHooked);
    for (const char* slot :
         {"RegisterForPaymentItemCommand", "RegisterForExecuteMorvCommand", "RegisterForLoadDataCommand",
          "RegisterForLoadRestDataCommand", "RegisterForPaymentCenterTrackCommand"})
        EXPECT_TRUE(IsRegistered(slot)) << slot;
    EXPECT_THAT(Window().rows, IsEmpty());

    LoadFirst();
    EXPECT_THAT(Shown(), ElementsAre("Ada Overdue", "Ada Almost Overdue", "Bob Overdue"));
    EXPECT_EQ(Window().totalItems, 3);
    EXPECT_EQ(Window().betaId, L"");
    const Row row = RowOf(ada);
    EXPECT_EQ(Narrow(row->title), "Ada");
    EXPECT_EQ(Narrow(row->email), "ada@example.com");
    EXPECT_EQ(Narrow(row->phone), "555-0100");
    EXPECT_EQ(Narrow(row->totalAmount), "100.00");
    ASSERT_THAT(row->invoices, SizeIs(1));
    EXPECT_THAT(row->invoices[0],
                ElementsAre(std::to_wstring(late), L"1001", L"02/04/2024", L"03/05/2024", L"", L"100.00", L"10"));
    // The load runs once a launch.
    EXPECT_FALSE(IsRegistered("RegisterForLoadDataCommand"));
    EXPECT_FALSE(IsRegistered("RegisterForPaymentItemPropertyChanged"));
}

TEST_F(PaymentCenter, GroupTotalsAreSummedExactlyToTheCent)
{
    struct Case
    {
        std::vector<std::int64_t> cents;
        const char* total;
    };
    const Case cases[] = {
        {{123450, 10000}, "1,334.50"},
        {{20000001}, "200,000.01"},
        {{123456789, 10010}, "1,234,667.99"},
    };
    std::vector<int> customers;
    for (const Case& test : cases)
    {
        customers.push_back(AddCustomer({.name = "Customer " + std::to_string(customers.size())}));
        for (const std::int64_t cents : test.cents)
            AddInvoice(customers.back(), -3, cents);
    }
    Launch();
    LoadFirst();
    for (std::size_t index = 0; index < std::size(cases); ++index)
        EXPECT_EQ(Narrow(RowOf(customers[index])->totalAmount), cases[index].total);
    // The invoice keeps the host's text, separators and all.
    EXPECT_EQ(RowOf(customers[0])->invoices[0][5], L"1,234.50");
}

TEST_F(PaymentCenter, TheFirstBatchHoldsUpTo101CustomersAndTheRestComesOnce)
{
    struct Case
    {
        int customers;
        std::size_t first;
        std::size_t all;
    };
    for (const Case test :
         {Case{0, 0, 0}, Case{50, 50, 50}, Case{100, 100, 100}, Case{101, 101, 101}, Case{250, 101, 250}})
    {
        SCOPED_TRACE(test.customers);
        ClearTransactions();
        AddCustomers(test.customers);
        Launch();
        LoadFirst();
        EXPECT_EQ(Window().totalItems, test.customers);
        EXPECT_EQ(Window().rows.size(), test.first);
        LoadRest();
        EXPECT_EQ(Window().rows.size(), test.all);
        EXPECT_FALSE(IsRegistered("RegisterForLoadRestDataCommand"));
        Close();
    }
}

// The host's ageing may keep a key without its customer, as for a customer deleted since: the key takes its place in
// the batches and the total, and shows no row.
TEST_F(PaymentCenter, AnAgeingRecordWithoutACustomerTakesAPlaceButShowsNoRow)
{
    const int gone = AddCustomer({.name = "Gone"});
    DeleteFromList(EdListTypeType::Names, gone);
    AddAgeingRecordWithoutCustomer(gone);
    AddCustomers(101);
    Launch();
    LoadFirst();
    EXPECT_EQ(Window().totalItems, 102);
    EXPECT_EQ(Window().rows.size(), 100u) << "the first batch ends at the same place";
    LoadRest();
    EXPECT_EQ(Window().rows.size(), 101u);
    EXPECT_THAT(GroupsOf(gone), IsEmpty());
}

// The host's invoice list may hold a null entry: it is passed over, and the invoices after it are still filed.
TEST_F(PaymentCenter, ANullEntryOfAnInvoiceListIsPassedOver)
{
    const int ada = AddCustomer({.name = "Ada"});
    AddInvoice(ada, -10, 10000);
    AddInvoice(ada, 3, 5000);
    AddNullInvoiceToAgeing(ada);
    Launch();
    LoadFirst();
    EXPECT_THAT(Shown(), ElementsAre("Ada Overdue", "Ada Almost Overdue"));
    EXPECT_THAT(RowOf(ada)->invoices, SizeIs(1));
    EXPECT_EQ(Narrow(RowOf(ada, "Almost Overdue")->totalAmount), "50.00");
}

// Another user may have changed the company file, so in a multi-user file each pass has the ageing read again first.
TEST_F(PaymentCenter, InAMultiUserFileEachPassHasTheAgeingReadAgain)
{
    AddCustomers(1);
    for (const bool multiUser : {false, true})
    {
        SCOPED_TRACE(multiUser);
        SetMultiUser(multiUser);
        ClearJournal();
        Launch();
        LoadFirst();
        Close();
        const Texts order = multiUser ? Texts{"ARAgingTxn::SetNeedRefresh", "ARAgingTxn::GetAgingMap"}
                                      : Texts{"ARAgingTxn::GetAgingMap"};
        EXPECT_EQ(CallOrder({"ARAgingTxn::SetNeedRefresh", "ARAgingTxn::GetAgingMap"}), order);
        if (multiUser)
        {
            EXPECT_EQ(LastCallTo("ARAgingTxn::SetNeedRefresh"), (Texts{"1"}));
        }
    }
}

// Removed from the last row down, so that each index it is given is still a row of the collection.
TEST_F(PaymentCenter, AReloadRemovesTheRowsFromTheLast)
{
    const int ada = AddCustomer({.name = "Ada"});
    AddInvoice(ada, -10, 10000);
    AddInvoice(ada, 3, 5000);
    AddInvoice(AddCustomer({.name = "Bob"}), -1, 2000);
    Launch();
    LoadFirst();
    ASSERT_THAT(Window().rows, SizeIs(3));
    ChangePref("RemindInvoiceDueDays", 5);
    EXPECT_EQ(CallsTo("PaymentItemCollection::RemoveAt"), (std::vector<Texts>{{"2"}, {"1"}, {"0"}}));
    EXPECT_THAT(Shown(), ElementsAre("Ada Overdue", "Ada Almost Overdue", "Bob Almost Overdue"));
}

TEST_F(PaymentCenter, ASaveBetweenTheBatchesShowsTheFirstBatchAgainAndTheRestAddsNoDuplicates)
{
    struct Case
    {
        int customers;
        std::size_t afterSave;
    };
    // A first batch that held every customer is shown again too, rather than left empty.
    for (const Case test : {Case{250, 101}, Case{50, 49}})
    {
        SCOPED_TRACE(test.customers);
        ClearTransactions();
        invoices.clear();
        const std::vector<int> customers = AddCustomers(test.customers);
        Launch();
        LoadFirst();

        // The first customer pays: the rows start again from the (new) first customer.
        ReceivePayment(customers[0], invoices[0], 1000);
        ASSERT_EQ(Window().rows.size(), test.afterSave);
        EXPECT_EQ(Window().rows.front()->custRecNum, customers[1]);

        LoadRest();
        std::set<std::int64_t> distinct;
        for (const Row& row : Window().rows)
            distinct.insert(row->custRecNum);
        const std::size_t rest = static_cast<std::size_t>(test.customers - 1);
        EXPECT_EQ(Window().rows.size(), rest);
        EXPECT_EQ(distinct.size(), rest);
        EXPECT_FALSE(distinct.contains(customers[0]));
        Close();
    }
}

TEST_F(PaymentCenter, APaymentSavedInTheHostUpdatesItsRowAtOnce)
{
    const int ada = AddCustomer({.name = "Ada"});
    const ULONG first = AddInvoice(ada, -10, 10000);
    const ULONG second = AddInvoice(ada, -2, 5000);
    Launch();
    LoadFirst();
    LoadRest();
    ASSERT_EQ(Narrow(RowOf(ada)->totalAmount), "150.00");

    ReceivePayment(ada, first, 10000);
    ASSERT_NE(RowOf(ada), nullptr);
    EXPECT_EQ(Narrow(RowOf(ada)->totalAmount), "50.00");
    EXPECT_THAT(RowOf(ada)->invoices, SizeIs(1));

    ReceivePayment(ada, second, 2000);
    EXPECT_EQ(Narrow(RowOf(ada)->totalAmount), "30.00");
    EXPECT_EQ(RowOf(ada)->invoices[0][5], L"30.00");

    ReceivePayment(ada, second, 3000);
    EXPECT_THAT(Window().rows, IsEmpty());
}

TEST_F(PaymentCenter, OnlyTheTransactionNoticesThatChangeReceivablesRebuildTheRows)
{
    using Kind = TransChangedNotifyMsg;
    struct Case
    {
        Kind kind;
        bool carriesTransaction;
        bool rebuilds;
    };
    const Case cases[] = {
        {Kind::Added, true, true},
        {Kind::Added, false, false},
        {Kind::Modified, true, true},
        {Kind::ModifiedIndirectly, true, true},
        {Kind::ModifiedIndirectly, false, false},
        {Kind::DeleteCompleted, false, true},
        {Kind::AboutToDelete, true, false},
        {Kind::Refreshed, true, false},
    };
    Launch();
    LoadFirst();
    LoadRest();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test.kind));
        // Put in quietly, so that only the notice can show it.
        const int customer = AddCustomer({.name = "Late " + std::to_string(static_cast<int>(test.kind))});
        const ULONG invoice = AddInvoice(customer, -4, 1000);
        TransTag trans(std::make_shared<TransactionRecord>(*FindTransaction(invoice)));
        Send(CNotifyDataTransChanged{test.kind, test.carriesTransaction ? &trans : nullptr, invoice,
                                     TViewType::Invoice});
        EXPECT_EQ(RowOf(customer) != nullptr, test.rebuilds);
        ChangeTransaction(invoice, [](TransactionRecord& record) { record.paid = true; });
    }
}

TEST_F(PaymentCenter, TheReminderDayPreferencesReloadTheRowsAndAnyPreferenceSetsTheTextsAgain)
{
    const int ada = AddCustomer({.name = "Ada"});
    AddInvoice(ada, 3, 5000);
    SetPref("CompanyName", "Acme");
    Launch();
    LoadFirst();
    LoadRest();
    ASSERT_THAT(Shown(), ElementsAre("Ada Almost Overdue"));

    // Only due tomorrow counts as almost overdue now.
    ChangePref("RemindInvoiceAlmostDueDays", 1);
    EXPECT_THAT(Window().rows, IsEmpty());
    ChangePref("RemindInvoiceAlmostDueDays", 7);
    EXPECT_THAT(Shown(), ElementsAre("Ada Almost Overdue"));

    const int bob = AddCustomer({.name = "Bob"});
    AddInvoice(bob, -3, 5000);
    ChangePref("CompanyName", "Acme Roofing");
    EXPECT_EQ(RowOf(bob), nullptr);
    EXPECT_THAT(AnsiFromWide(Window().overdueBody), HasSubstr("Acme Roofing"));
}

TEST_F(PaymentCenter, ChangesToACustomerTouchOnlyItsOwnRows)
{
    const int ada = AddCustomer({.name = "Ada", .email = "ada@example.com"});
    const int bob = AddCustomer({.name = "Bob"});
    AddInvoice(ada, -10, 10000);
    AddInvoice(ada, 2, 10000);
    AddInvoice(bob, -10, 10000);
    AddVendor({.name = "Supplier"});
    Launch();
    LoadFirst();

    EditInList<NameRecord>(ada, [](NameRecord& name) {
        name.name = "Ada Lovelace";
        name.email = "ada@lovelace.example";
    });
    EXPECT_THAT(Shown(), ElementsAre("Ada Lovelace Overdue", "Ada Lovelace Almost Overdue", "Bob Overdue"));
    EXPECT_EQ(Narrow(RowOf(ada)->title), "Ada");
    EXPECT_EQ(Narrow(RowOf(ada, "Almost Overdue")->email), "ada@lovelace.example");
    EXPECT_EQ(Window().refreshes, 1);

    // Made inactive and active again, as the host's notice says with its second flag.
    EditInList<NameRecord>(ada, [](NameRecord& name) { name.hidden = true; });
    EXPECT_THAT(Shown(), ElementsAre("Bob Overdue"));
    EditInList<NameRecord>(ada, [](NameRecord& name) { name.hidden = false; });
    EXPECT_THAT(Shown(), ElementsAre("Bob Overdue", "Ada Lovelace Overdue", "Ada Lovelace Almost Overdue"));

    const int refreshes = Window().refreshes;
    EditInList<NameRecord>(FindInList(EdListTypeType::Names, "Supplier"), [](NameRecord& name) { name.name = "S"; });
    EXPECT_EQ(Window().refreshes, refreshes);

    DeleteFromList(EdListTypeType::Names, bob);
    EXPECT_THAT(Shown(), ElementsAre("Ada Lovelace Overdue", "Ada Lovelace Almost Overdue"));
}

// A preference notice without both sets of preferences, or a list notice without an element or about another list,
// is not read at all.
TEST_F(PaymentCenter, NoticesWithoutWhatTheyAreReadForChangeNothing)
{
    const int ada = AddCustomer({.name = "Ada"});
    AddInvoice(ada, -10, 10000);
    Launch();
    LoadFirst();
    const std::size_t textsSet = CallCount("PaymentCenterViewModel::SetEmailInfo");
    const PrefsTag* preferences = PrefGetPrefHandle();
    Send(CNotifyDataPrefsChanged{.before = nullptr, .after = preferences});
    Send(CNotifyDataPrefsChanged{.before = preferences, .after = nullptr});
    EXPECT_EQ(CallCount("PaymentCenterViewModel::SetEmailInfo"), textsSet);

    const CName customer(ada);
    for (EdListTag* list : {EdListTypeToList(EdListTypeType::Accounts), static_cast<EdListTag*>(nullptr)})
        Send(CNotifyDataEdListElementForUI{.message = EdListMessage::Deleted, .list = list, .element = &customer});
    Send(CNotifyDataEdListElementForUI{.message = EdListMessage::Deleted,
                                       .list = EdListTypeToList(EdListTypeType::Names)});
    EXPECT_THAT(Shown(), ElementsAre("Ada Overdue"));
    EXPECT_EQ(Window().refreshes, 0);
}

class RowCommands : public PaymentCenter
{
protected:
    RowCommands()
    {
        ada = AddCustomer({.name = "Ada"});
        first = AddInvoice(ada, -10, 10000);
        second = AddInvoice(ada, -3, 5000);
        AddInvoice(ada, 3, 2500);
        Launch();
        LoadFirst();
        ClearJournal();
    }

    std::string Notes() { return The<Ageing>().notes[ada]; }

    int ada = 0;
    ULONG first = 0;
    ULONG second = 0;
};

TEST_F(RowCommands, AnEmailReminderNamesTheInvoicesAndTheGroupAndIsNotedOnceSent)
{
    RunRowCommand(RowOf(ada), "SendEmail");
    ASSERT_THAT(CommandsRun(), SizeIs(1));
    EXPECT_EQ(CommandsRun()[0].name, "batch_send_forms_payme");
    EXPECT_EQ(CommandsRun()[0].Argument("recnum"), std::to_string(first) + " " + std::to_string(second));
    EXPECT_EQ(CommandsRun()[0].Argument("type"), "O");
    EXPECT_EQ(Notes(), "Reminder e-mail sent 03/15/2024");

    RunRowCommand(RowOf(ada, "Almost Overdue"), "SendEmail");
    EXPECT_EQ(CommandsRun().back().Argument("type"), "A");
    EXPECT_EQ(Notes(), "Reminder e-mail sent 03/15/2024\r\nReminder e-mail sent 03/15/2024");

    // A row of no known group, with no invoices: the bare arguments.
    const Row odd = std::make_shared<PaymentItemState>(PaymentItemState{.groupTitle = L"Later", .custRecNum = ada});
    RunRowCommand(odd, "SendEmail");
    EXPECT_EQ(CommandsRun().back().text, "batch_send_forms_payme?recnum=");
}

TEST_F(RowCommands, ARemindersThatTheHostRefusedLeavesNoNote)
{
    Fail("ExecuteCommand");
    RunRowCommand(RowOf(ada), "SendEmail");
    RunRowCommand(RowOf(ada), "SendTextMessage");
    EXPECT_EQ(Notes(), "");
    ClearFaults();
    RunRowCommand(RowOf(ada), "SendTextMessage");
    EXPECT_EQ(CommandsRun().back().name, "morvw:batch_send_forms_silent");
    EXPECT_EQ(CommandsRun().back().Argument("recnum"), std::to_string(first) + " " + std::to_string(second));
    EXPECT_EQ(Notes(), "Reminder text message sent 03/15/2024");
}

TEST_F(RowCommands, NotesAreReadIntoTheRowAndSavedFromIt)
{
    The<Ageing>().notes[ada] = "Promised by Friday";
    RunRowCommand(RowOf(ada), "GetNotes");
    EXPECT_EQ(RowOf(ada)->notes, L"Promised by Friday");
    RowOf(ada)->notes = L"Paid half";
    RunRowCommand(RowOf(ada), "SaveNotes");
    EXPECT_EQ(Notes(), "Paid half");
    EXPECT_THAT(CommandsRun(), IsEmpty());
}

TEST_F(RowCommands, TheOtherCommandsOpenTheHostsWindowsAndUnknownOnesDoNothing)
{
    RunRowCommand(RowOf(ada), "Display");
    RunRowCommand(RowOf(ada), "EditEmail");
    RunRowCommand(RowOf(ada), "sendemail");
    RunRowCommand(RowOf(ada), "Forget");
    RunRowCommand(nullptr, "SendEmail");
    ASSERT_THAT(CommandsRun(), SizeIs(2));
    EXPECT_EQ(CommandsRun()[0].text, "morvw:customer_domain");
    EXPECT_EQ(CommandsRun()[1].name, "morvw:edit_list_element");
    EXPECT_EQ(CommandsRun()[1].Argument("ListType"), "Names");
    EXPECT_EQ(CommandsRun()[1].Argument("RecordNumber"), std::to_string(ada));
    EXPECT_EQ(Notes(), "");
}

TEST_F(PaymentCenter, TheWindowsUsageEventsAreCountedUnderTheirCodes)
{
    Launch();
    for (const char* name :
         {"PAYMENTCENTER_LINK_CLICKED", "PAYMENTCENTER_OVERDUETAB_VIEWED", "PAYMENTCENTER_ALMOSTOVERDUETAB_VIEWED",
          "PAYMENTCENTER_LAUNCHED", "paymentcenter_launched", "PAYMENTCENTER"})
        CallBack("RegisterForPaymentCenterTrackCommand", name);
    EXPECT_THAT(UsageEvents(),
                ElementsAre(UsageEvent{46, "1", UsageEvent::Count}, UsageEvent{46, "2", UsageEvent::Count},
                            UsageEvent{46, "3", UsageEvent::Count}, UsageEvent{46, "4", UsageEvent::Count}));
}

TEST_F(PaymentCenter, TheReminderBodiesGetTheCompanysDetailsAndLoseTheFieldsOfOneCustomer)
{
    struct Case
    {
        const char* body;
        const char* filled;
    };
    const Case cases[] = {
        {"Hello [Company-Name], again [Company-Name]", "Hello Acme, again [Company-Name]"},
        {"From [company-name].", "From Acme."},
        {"Company-Name says hello", "Company-Name says hello"},
        {"Visit Company-Website", "Visitwww.acme.example"},
        {"Call [Company-Telephone] now", "Call  now"},
        {"Dear [Name-First-Last], thank you", "Dear , thank you"},
        {"To [<Mr./Miss/Ms.>Name-Last] ([Name-Last-First])", "To  ()"},
        {"[Transaction-Number] of [Transaction-Total] due [Due-Date]", " of  due "},
        // A second full-name field stays whole: the first-name field is not found inside it.
        {"Dear [Name-First-Last] and [Name-First-Last], or [Name-First]", "Dear  and [Name-First-Last], or "},
        // Only the first-name field has a longer one to be told from.
        {"From [Company-Name-Last]", "From AcmeLast]"},
    };
    SetPref("CompanyName", "Acme");
    SetPref("WebSiteAddress", "www.acme.example");
    Launch();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.body);
        The<Ageing>().overdueBody = test.body;
        The<Ageing>().almostDueBody = test.body;
        PaymentCenterDataMgr::SetEmailInfo();
        EXPECT_EQ(Take(GetOverdueText()), test.filled);
        EXPECT_EQ(Take(GetAlmostDueText()), test.filled);
    }
    EXPECT_EQ(Take(GetOverdueSub()), "Overdue invoice from Company-Name");
    EXPECT_EQ(Take(GetAlmostDueSub()), "Invoice due soon from Company-Name");
}

TEST_F(PaymentCenter, TheSenderIsTheWebMailAccountOrTheCompanysAddress)
{
    struct Case
    {
        EMAILSendPrefType preference;
        const char* companyAddress;
        const char* sender;
    };
    The<Mail>().defaultWebMailId = "web@acme.example";
    Launch();
    for (const Case test : {Case{EMAILSendPrefType::WebMail, "office@acme.example", "web@acme.example"},
                            Case{EMAILSendPrefType::HostService, "office@acme.example", "office@acme.example"},
                            Case{EMAILSendPrefType::Mapi, "", ""}})
    {
        SetPref("eMailPref", static_cast<int>(test.preference));
        SetPref("EmailAddress", test.companyAddress);
        PaymentCenterDataMgr::SetEmailInfo();
        EXPECT_EQ(Take(GetFromEmail()), test.sender);
    }
}

TEST_F(PaymentCenter, TheTextExportsHandBackCopiesOfWhatTheWindowHolds)
{
    SetPref("CompanyName", "Acme");
    The<Ageing>().overdueBody = "From [Company-Name]";
    Launch();
    LoadFirst();
    EXPECT_EQ(Take(GetCCEmail()), "");
    Window().cc = L"books@acme.example";
    Window().bcc = L"audit@acme.example";
    EXPECT_EQ(Take(GetCCEmail()), "books@acme.example");
    EXPECT_EQ(Take(GetBCCEmail()), "audit@acme.example");

    char* texts[5] = {};
    GetEmailInfo(&texts[0], &texts[1], &texts[2], &texts[3], &texts[4]);
    EXPECT_EQ(Take(texts[0]), "");
    EXPECT_EQ(Take(texts[1]), "Overdue invoice from Company-Name");
    EXPECT_EQ(Take(texts[2]), "From Acme");
    EXPECT_EQ(Take(texts[3]), "Invoice due soon from Company-Name");
    EXPECT_THAT(Take(texts[4]), StartsWith("Dear ,"));
    GetEmailInfo(nullptr, &texts[1], nullptr, nullptr, nullptr);
    EXPECT_EQ(Take(texts[1]), "Overdue invoice from Company-Name");
}

TEST_F(PaymentCenter, TheCollectionCentreLinkComesFromTheMessageDatabaseAndIsEmptyAfterAFailure)
{
    Launch();
    LoadFirst();
    EXPECT_EQ(Window().link, std::pair(std::wstring(), std::wstring()));
    EXPECT_THAT(LoggedErrors(), IsEmpty());

    AddMessage({.context = "CollectionCenterLink", .title = "Collections", .value = "https://collect.example"});
    PaymentCenterDataMgr::SetOCDableLinkInfo();
    EXPECT_EQ(Window().link, std::pair(std::wstring(L"https://collect.example"), std::wstring(L"Collections")));

    Fail("CoCreateInstance");
    PaymentCenterDataMgr::SetOCDableLinkInfo();
    EXPECT_EQ(Window().link, std::pair(std::wstring(), std::wstring()));
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("paymentcenterdatamgr file, SetOCDableLinkInfo function")));
    ClearFaults();

    Fail("IMessageRecord::GetValue", Fault::Exception);
    PaymentCenterDataMgr::SetOCDableLinkInfo();
    EXPECT_EQ(Window().link, std::pair(std::wstring(), std::wstring()));
    EXPECT_THAT(LoggedErrors().back(), HasSubstr("paymentcenterdatamgr file, setOCDableLinkInfo function"));
}

TEST_F(PaymentCenter, ClosingEndsTheListener)
{
    const int ada = AddCustomer({.name = "Ada"});
    const ULONG invoice = AddInvoice(ada, -10, 10000);
    const std::size_t listeners = ListenerCount<CNotifyDataTransChanged>();
    Launch();
    LoadFirst();
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), listeners + 1);
    SaveRPTState();
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), listeners);
    ReceivePayment(ada, invoice, 10000);
    EXPECT_THAT(Shown(), ElementsAre("Ada Overdue"));
}

int g_customer = 0;
ULONG g_invoice = 0;

void ArrangeCentre()
{
    OpenCompany();
    OnCommand("batch_send_forms_payme", [](const CArguments&) { return S_OK; });
    g_customer = AddCustomer({.name = "Ada", .email = "ada@example.com"});
    g_invoice = AddInvoice(g_customer, -10, 10000);
    const int ada = g_customer;
    AddInvoice(ada, 2, 5000);
    AddMessage({.context = "CollectionCenterLink", .title = "Collections", .value = "https://collect.example"});
}

void UseCentre()
{
    Launch();
    if (IsRegistered("RegisterForLoadDataCommand"))
        LoadFirst();
    if (IsRegistered("RegisterForLoadRestDataCommand"))
        LoadRest();
    if (!Window().rows.empty())
    {
        RunRowCommand(Window().rows.front(), "SendEmail");
        RunRowCommand(Window().rows.front(), "GetNotes");
    }
    ReceivePayment(g_customer, g_invoice, 5000);
    Take(GetOverdueText());
    SaveRPTState();
}

FAULT_SWEEP(PaymentCentre, {.name = "LoadRemindAndPay", .arrange = ArrangeCentre, .act = UseCentre, .mayThrow = true});

} // namespace
