/*
 * Checks how the merge window follows changes made elsewhere in the company. A listener hears
 * notices about list elements and transactions, turns them into XML and hands that to the window's
 * view, which records each operation with its text in the order it came. Which operations follow
 * depends on the kind of notice, on whether the name is a vendor, on which vendors the window has
 * picked, and on whether the window is running at all. Tests clear the record before a notice
 * whose effect they want to see alone. The closing tests check that the listener goes away and
 * that one failing operation does not let an exception out.
 */
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "src/trackers/mergevendors/MergeVendorsDataMgr.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/MergeVendors.h"
#include "standin/control/Transactions.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

#include <functional>

namespace {

using Given = MergeVendorsView::Given;

class MergeVendorsChanges : public HostTest
{
protected:
    // The vendor is made awkward on purpose: a name that needs escaping, a company name with a
    // letter beyond ASCII, and all three tax form flags set. The window is marked as running
    // because a closed one is told nothing.
    MergeVendorsChanges()
    {
        OpenCompany();
        const int trades = AddVendorType({.name = "Trades"});
        AddVendorType({.name = "Plumbing", .parent = trades, .hidden = true});
        acme = AddVendor({.name = "Acme & <Sons>",
                          .balance = BalType::FromCents(150075),
                          .companyName = "Acm\xE9 Ltd",
                          .address = "Acme Ltd\n1 Main St",
                          .nameOnCheck = "Acme Sons",
                          .vendorType = trades,
                          .is1099 = true,
                          .isT4A = true,
                          .isT5018 = true});
        other = AddVendor({.name = "Birch"});
        The<MergeVendorsView>().running = true;
        MergeVendorsDataMgr::InitDataChangeListener();
    }
    // Also runs after the test that has already closed the listener, so ending it twice has to be
    // harmless.
    ~MergeVendorsChanges() override { MergeVendorsDataMgr::TerminateDataChangeListener(); }

    void Notify(EdListMessage message, EdListTypeType list, std::array<std::uint8_t, 4> states, int recNum)
    {
        // The notice carries a pointer to this local element, which is valid only until Send
        // returns; a listener must not keep it.
        const CName element(recNum);
        Send(CNotifyDataEdListElementForUI{message, EdListTypeToList(list), states[0], states[1], states[2], states[3],
                                           &element});
    }

    static std::vector<std::string> Operations()
    {
        std::vector<std::string> operations;
        for (const Given& given : The<MergeVendorsView>().given)
            operations.push_back(given.operation);
        return operations;
    }

    // The window is given wide text, which is turned back here so that it can be compared with the
    // narrow strings the vendor was stored with. A missing operation throws from at() and fails
    // the test.
    static std::string Xml(std::size_t index) { return AnsiFromWide(The<MergeVendorsView>().given.at(index).xml); }

    int acme = 0;
    int other = 0;
};

TEST_F(MergeVendorsChanges, AVendorChangeGoesWithItsActionAndTheVendorTypesFollow)
{
    using enum EdListMessage;
    struct Case
    {
        EdListMessage message;
        std::array<std::uint8_t, 4> states; // 1 to 4
        int action;                         // 0: none
    };
    // The message and the four states decide together. All zeros give action 3 on a change but
    // none on a deletion, and 1, 0, 0, 2 gives action 1 where 1, 0, 2, 1 gives none.
    const Case cases[] = {
        {Changed, {0, 0, 2, 2}, 2}, {Changed, {0, 0, 0, 0}, 3}, {Changed, {0, 1, 0, 1}, 1},
        {Deleted, {0, 1, 0, 0}, 1}, {Deleted, {0, 0, 0, 0}, 0}, {Changed, {1, 0, 0, 2}, 1},
        {Changed, {1, 0, 2, 1}, 0}, {Changed, {0, 0, 2, 0}, 0}, {Changed, {2, 0, 0, 0}, 0},
    };
    for (const Case& item : cases)
    {
        The<MergeVendorsView>().given.clear();
        Notify(item.message, EdListTypeType::Names, item.states, acme);
        // Names the failing case, for instance the message number followed by 0022. The states go
        // through to_string because a byte put into a stream is printed as a character.
        const std::string what = std::to_string(static_cast<int>(item.message)) + " " + std::to_string(item.states[0]) +
                                 std::to_string(item.states[1]) + std::to_string(item.states[2]) +
                                 std::to_string(item.states[3]);
        if (!item.action)
        {
            // Without an action the vendor's text is not sent, but the vendor types still are,
            // since any notice about a vendor brings them.
            EXPECT_THAT(Operations(), ElementsAre("SetAllVendorTypes")) << what;
            continue;
        }
        // Stops the test when the vendor operation is missing, because the next line reads the
        // first entry.
        ASSERT_THAT(Operations(), ElementsAre("AddUpdateDeleteVendor", "SetAllVendorTypes")) << what;
        EXPECT_EQ(The<MergeVendorsView>().given[0].action, item.action) << what;
    }
}

TEST_F(MergeVendorsChanges, TheVendorTextCarriesEveryFieldAndNoForeignTaxForms)
{
    Notify(EdListMessage::Changed, EdListTypeType::Names, {0, 1, 0, 0}, acme);
    const std::string xml = Xml(0);
    // The match is exact in number and order, so a field added to the text or moved within it has
    // to be changed here too.
    EXPECT_THAT(ElementNamesOf(xml, L"AllName"),
                ElementsAre("Name", "Balance", "CompanyName", "MainPhone", "BillingAddress", "AccountNo", "RecNum",
                            "TaxID", "IsHidden", "EmailID", "ShippingAddress", "SelectedVendorType", "NameOnCheck",
                            "Is1099Vendor", "IsT4AVendor", "IsT5018Vendor"));
    const XmlRow row = RowsOf(xml, L"AllName").at(0);
    EXPECT_EQ(row.at("Name"), "Acme & <Sons>");
    // 150075 cents come out as 1500.75, with a point and no thousands separator.
    EXPECT_EQ(row.at("Balance"), "1500.75");
    EXPECT_EQ(row.at("CompanyName"), "Acm\xE9 Ltd");
    EXPECT_EQ(row.at("RecNum"), std::to_string(acme));
    EXPECT_EQ(row.at("SelectedVendorType"), "Trades");
    // The stored vendor has all three flags set, so the two false values below come from the
    // text's maker and not from the record.
    EXPECT_EQ(row.at("Is1099Vendor"), "true");
    EXPECT_EQ(row.at("IsT4AVendor"), "false");
    EXPECT_EQ(row.at("IsT5018Vendor"), "false");

    const std::string types = Xml(1);
    EXPECT_THAT(types, StartsWith("<AllVendorTypes>"));
    // A hidden type comes a second time, as hidden; a shown one only once.
    EXPECT_EQ(types, "<AllVendorTypes><VendorType>Trades</VendorType><VendorType>Trades:Plumbing</VendorType>"
                     "<HiddenVendorType>Trades:Plumbing</HiddenVendorType></AllVendorTypes>");
}

TEST_F(MergeVendorsChanges, ACustomerSendsOnlyTheVendorTypesAndOtherListsOrAVanishedNameNothing)
{
    const int customer = AddCustomer({.name = "Ada"});
    Notify(EdListMessage::Changed, EdListTypeType::Names, {0, 1, 0, 0}, customer);
    EXPECT_THAT(Operations(), ElementsAre("SetAllVendorTypes"));
    The<MergeVendorsView>().given.clear();
    // Four notices that must give nothing: a name that does not exist, another list that happens
    // to use the vendor's number, a merge of vendor types, and, once the window has stopped, a
    // vendor type change that would otherwise be sent.
    Notify(EdListMessage::Deleted, EdListTypeType::Names, {0, 1, 0, 0}, other + 100);
    Notify(EdListMessage::Changed, EdListTypeType::Items, {0, 1, 0, 0}, acme);
    Notify(EdListMessage::Merged, EdListTypeType::VendorTypes, {0, 1, 0, 0}, acme);
    The<MergeVendorsView>().running = false;
    Notify(EdListMessage::Changed, EdListTypeType::VendorTypes, {0, 1, 0, 0}, acme);
    EXPECT_THAT(Operations(), IsEmpty());
}

std::wstring Selected(std::initializer_list<std::pair<int, const char*>> vendors)
{
    // Makes two lists of picked vendors: the first has all those given, the second only the first
    // of them again. At least one vendor is needed, since the second list reads the first entry
    // unchecked. Names are pasted in as they are, so callers write & and < as entities.
    std::wstring xml = L"<Root><SelectedVendorDetails>";
    for (const auto& [recNum, name] : vendors)
        xml += L"<Vendor><RecNum>" + std::to_wstring(recNum) + L"</RecNum><Memo>x</Memo><Name>" + WideFromAnsi(name) +
               L"</Name></Vendor>";
    return xml + L"</SelectedVendorDetails><SelectedVendorDetails><Vendor><RecNum>" +
           std::to_wstring(vendors.begin()->first) + L"</RecNum><Name>" + WideFromAnsi(vendors.begin()->second) +
           L"</Name></Vendor></SelectedVendorDetails></Root>";
}

TEST_F(MergeVendorsChanges, AVendorsTransactionMovesItsBalanceAndRefreshesItWherePicked)
{
    // Picked twice in the first list, and once in the second: one refresh for each list.
    const char* name = "Acme &amp; &lt;Sons&gt;";
    // The vendor stands three times in the picks, twice in one list and once in the other, yet is
    // refreshed twice. The picks hold the name escaped and the record holds it plain, so the two
    // have to be matched after the entities are resolved.
    The<MergeVendorsView>().Select(Selected({{acme, name}, {other, "Birch"}, {acme, name}}));
    SaveTransaction({.type = TViewType::Bill, .date = {2024, 3, 1}, .name = acme, .amount = BalType::FromCents(500)});

    ASSERT_THAT(Operations(), ElementsAre("UpdateBalance", "SetSelectedVendorTransactionDetails",
                                          "SetSelectedVendorTransactionDetails"));
    const XmlRow balance = RowsOf(Xml(0), L"AllName").at(0);
    EXPECT_EQ(balance.at("Name"), "Acme & <Sons>");
    EXPECT_EQ(balance.at("RecNum"), std::to_string(acme));
    // The address is filled up to five lines: two with text and three empty ones, hence the three
    // line breaks at the end.
    EXPECT_EQ(balance.at("BillingAddress"), "Acme Ltd\n1 Main St\n\n\n");
    EXPECT_THAT(ElementNamesOf(Xml(1), L"SelectedVendor"),
                ElementsAre("RecentTxnDate", "OldTxnDate", "TxnCount", "ShippingAddress", "NameOnCheck", "RecNum"));
    const XmlRow facts = RowsOf(Xml(1), L"SelectedVendor").at(0);
    EXPECT_EQ(facts.at("RecNum"), std::to_string(acme));
    EXPECT_EQ(facts.at("NameOnCheck"), "Acme Sons");
    // The date has no leading zeros: March 1 is written 3/1 and not 03/01.
    EXPECT_EQ(facts.at("RecentTxnDate"), "3/1/2024");
}

TEST_F(MergeVendorsChanges, AVendorNotPickedGetsOnlyItsBalanceAndCustomersNothing)
{
    The<MergeVendorsView>().Select(Selected({{other, "Birch"}}));
    SaveTransaction({.type = TViewType::Bill, .date = {2024, 3, 1}, .name = acme, .amount = BalType::FromCents(500)});
    SaveTransaction({.type = TViewType::Invoice, .date = {2024, 3, 1}, .name = AddCustomer({.name = "Ada"})});
    // The one operation belongs to the bill. The vendor picked is another one, so no details
    // follow, and the customer's invoice adds nothing.
    EXPECT_THAT(Operations(), ElementsAre("UpdateBalance"));
}

TEST_F(MergeVendorsChanges, EveryKindOfChangeButARefreshMovesTheBalance)
{
    const ULONG bill = AddTransaction({.type = TViewType::Bill, .date = {2024, 3, 1}, .name = acme});
    using enum TransChangedNotifyMsg;
    for (const TransChangedNotifyMsg kind : {Added, Modified, ModifiedIndirectly, AboutToDelete, Refreshed})
    {
        The<MergeVendorsView>().given.clear();
        AnnounceTransaction(kind, bill, TViewType::Bill);
        // Nothing is picked yet, so the balance is the one operation a notice can lead to, and the
        // count tells whether it was sent.
        EXPECT_EQ(Operations().size(), kind == Refreshed ? 0u : 1u) << static_cast<int>(kind);
    }

    // A window that no longer runs hears nothing, though the listener is still there.
    The<MergeVendorsView>().given.clear();
    // The vendor is picked first, so that both notices below would have something to refresh and
    // the silence can only come from the stopped window.
    The<MergeVendorsView>().Select(Selected({{acme, "Acme &amp; &lt;Sons&gt;"}}));
    The<MergeVendorsView>().running = false;
    AnnounceTransaction(Modified, bill, TViewType::Bill);
    Send(CNotifyDataTransChanged{DeleteCompleted});
    EXPECT_THAT(Operations(), IsEmpty());
}

TEST_F(MergeVendorsChanges, ADeletedTransactionRefreshesEveryPickedVendor)
{
    // This notice names no transaction and no vendor, so the listener cannot tell whose figures
    // changed and has to refresh all the picks. With none picked there is nothing to send.
    Send(CNotifyDataTransChanged{TransChangedNotifyMsg::DeleteCompleted});
    EXPECT_THAT(Operations(), IsEmpty());

    The<MergeVendorsView>().Select(Selected({{other, "Birch"}, {acme, "Acme"}}));
    Send(CNotifyDataTransChanged{TransChangedNotifyMsg::DeleteCompleted});
    // Two picks in the first list and one in the second give three operations, although the second
    // list repeats a vendor of the first. The entry at index 1 is therefore the fixture's vendor.
    ASSERT_THAT(Operations(), ElementsAre("SetSelectedVendorReadOnlyDetails", "SetSelectedVendorReadOnlyDetails",
                                          "SetSelectedVendorReadOnlyDetails"));
    EXPECT_THAT(ElementNamesOf(Xml(1), L"SelectedVendor"),
                ElementsAre("RecentTxnDate", "OldTxnDate", "TxnCount", "Balance", "RecNum"));
    const XmlRow facts = RowsOf(Xml(1), L"SelectedVendor").at(0);
    EXPECT_EQ(facts.at("RecNum"), std::to_string(acme));
    EXPECT_EQ(facts.at("Balance"), "1500.75");
}

TEST_F(MergeVendorsChanges, ClosingEndsTheListenerAndTheWindow)
{
    // Listeners that live as long as the library hear the same notices; the fixture's own is listening already.
    const std::size_t others = ListenerCount<CNotifyDataTransChanged>() - 1;
    MergeVendorsDataMgr::InitDataChangeListener();
    // Starting a second time adds no second listener; with two, each change would be sent to the
    // window twice.
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), others + 1);
    Send<CNotifySystemClosingDataSaved>();
    EXPECT_FALSE(MergeVendorsDataMgr::IsListening());
    EXPECT_FALSE(The<MergeVendorsView>().running);
    // The closing notice has already ended the listener, so this command finds none, and the count
    // must not fall below the others.
    OnMergeVendorsCloseCommand();
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), others);
}

TEST_F(MergeVendorsChanges, AFailureIsLoggedAndTheVendorTypesStillGo)
{
    Fail("MergeVendorsViewModel::AddUpdateDeleteVendor", Fault::Exception);
    Notify(EdListMessage::Changed, EdListTypeType::Names, {0, 1, 0, 0}, acme);
    // The failed operation leaves no entry in the record, and its exception is caught early enough
    // for the vendor types to be sent after it.
    EXPECT_THAT(Operations(), ElementsAre("SetAllVendorTypes"));
    EXPECT_THAT(Logged(), Contains(HasSubstr("MERGEVENDORS:  MergeVendorsDataChangedHandler::OnNotify - Unable to get "
                                             "vendor details on add/update/delete of vendor")));
}

TEST_F(MergeVendorsChanges, EachRefusedHandOverIsLoggedAsAnErrorInItsOwnWords)
{
    The<MergeVendorsView>().Select(Selected({{acme, "Acme &amp; &lt;Sons&gt;"}}));
    // Saving a bill leads to two operations in turn, the balance and then the picked vendor's
    // details, so it serves for the failure of either.
    const auto bill = [&] { SaveTransaction({.type = TViewType::Bill, .date = {2024, 3, 1}, .name = acme}); };
    struct Case
    {
        const char* operation;
        std::function<void()> notice;
        const char* logged;
        std::vector<std::string> given; // what the window still got
    };
    // The logged words are matched as they stand, double spaces and spelling included, so a change
    // to a message has to be made here as well.
    const Case cases[] = {
        {"SetAllVendorTypes",
         [&] {
             Notify(EdListMessage::Changed, EdListTypeType::VendorTypes, {0, 1, 0, 0}, acme);
         },
         "MERGEVENDORS: MergeVendorsDataChangedHandler::OnNotify - Unable to get vendor types on add/update/delele of "
         "vendor types",
         {}},
        // The balance goes first; without it the picked vendor is not refreshed.
        {"UpdateBalance",
         bill,
         "MERGEVENDORS:  MergeVendorsDataChangedHandler::OnNotify - Unable to get vendor details on add/update/delete "
         "of vendor",
         {}},
        {"SetSelectedVendorTransactionDetails",
         bill,
         "MERGEVENDORS: MergeVendorMgr::OnTransactionChangedAddedUpdated - Unable to fetch vendor transaction "
         "details",
         {"UpdateBalance"}},
        {"SetSelectedVendorReadOnlyDetails",
         [] { Send(CNotifyDataTransChanged{TransChangedNotifyMsg::DeleteCompleted}); },
         "MERGEVENDORS: MergeVendorMgr::OnDeletedTransactionUpdate - Unable to fetch vendor transaction details",
         {}},
    };
    for (const Case& item : cases)
    {
        // Each case has to fail in one operation only. A fault left from the case before would
        // stop the chain earlier and change both the log and what the window still gets.
        ClearFaults();
        The<MergeVendorsView>().given.clear();
        Fail(std::string("MergeVendorsViewModel::") + item.operation, Fault::Exception);
        item.notice();
        EXPECT_THAT(LoggedErrors(), Contains(HasSubstr(item.logged))) << item.operation;
        EXPECT_EQ(Operations(), item.given) << item.operation;
    }
}

// The sweep's steps are plain functions without a fixture between them, so the setup leaves its
// record numbers here for the action.
ULONG g_bill = 0;
int g_vendor = 0;

void OpenWithPickedVendor()
{
    OpenCompany();
    AddVendorType({.name = "Trades"});
    g_vendor = AddVendor({.name = "Acme"});
    g_bill = AddTransaction({.type = TViewType::Bill, .date = {2024, 3, 1}, .name = g_vendor});
    The<MergeVendorsView>().Select(Selected({{g_vendor, "Acme"}}));
    The<MergeVendorsView>().running = true;
    // Comes last, so that adding the vendor and the bill is not itself passed on to the window.
    MergeVendorsDataMgr::InitDataChangeListener();
}

void ChangeVendors()
{
    // The three notices take the three ways through the listener: a transaction that moves a
    // balance and refreshes the pick, a vendor change that sends the vendor and its types, and a
    // completed deletion that refreshes the picks.
    AnnounceTransaction(TransChangedNotifyMsg::Modified, g_bill, TViewType::Bill);
    const CName element(g_vendor);
    Send(CNotifyDataEdListElementForUI{EdListMessage::Changed, EdListTypeToList(EdListTypeType::Names), 0, 1, 0, 0,
                                       &element});
    Send(CNotifyDataTransChanged{TransChangedNotifyMsg::DeleteCompleted});
}

// The tidy step ends the listener even when an exception cuts the action short, so that it does
// not hear the next round's setup.
FAULT_SWEEP(MergeVendorsChanges, {.name = "Follow",
                                  .arrange = OpenWithPickedVendor,
                                  .act = ChangeVendors,
                                  .tidy = MergeVendorsDataMgr::TerminateDataChangeListener,
                                  // The host's other listeners hear the same notices, and may let an exception out.
                                  .mayThrow = true});

} // namespace
