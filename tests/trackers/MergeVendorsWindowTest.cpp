/*
 * Tests the entry points of the merge-vendors window against a view that records the operations
 * and XML it is given. Subscribing registers a load and a close handler, which tests fire with
 * CallBack. Vendor data then flows from the company to the view, where Operations and GivenXml
 * read it back. The change listener is state that outlives a single call, so the load test watches
 * when it is on and the fixture turns it off at the end.
 */
#include "platform/host/TxnModelLib/TransChanged.h"
#include "src/trackers/loaders/RowXml.h"
#include "src/trackers/mergevendors/MergeVendorsDataMgr.h"
#include "src/trackers/mergevendors/MergeVendorsUtility.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/MergeVendors.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

using Given = standin::MergeVendorsView::Given;

class MergeVendorsWindowData : public HostTest
{
protected:
    MergeVendorsWindowData()
    {
        OpenCompany();
        // Fixes the two-year count: the 5/1/2023 bill added below falls inside it and the 1/1/2021
        // one outside, so acme's count is 1.
        SetToday({2024, 3, 15});
        const int trades = AddVendorType({.name = "Trades"});
        const int plumbing = AddVendorType({.name = "Plumbing", .parent = trades});
        drains = AddVendorType({.name = "Drains", .parent = plumbing, .hidden = true});
        acme = AddVendor({.name = "Acme & <Sons>",
                          .balance = BalType::FromCents(150075),
                          .companyName = "Acm\xE9 Ltd",
                          .phone = "555-0101",
                          .email = "ap@acme.example",
                          .address = "1 Main St\n\nSpringfield",
                          .shippingAddress = "Dock 4",
                          .accountNumber = "AC-9",
                          .taxId = "12-3456789",
                          .nameOnCheck = "Acme Sons",
                          .vendorType = drains});
        birch = AddVendor({.name = "Birch", .hidden = true});
        AddTransaction({.type = TViewType::Bill, .date = {2023, 5, 1}, .name = acme});
        AddTransaction({.type = TViewType::Bill, .date = {2021, 1, 1}, .name = acme});
    }

    // The listener belongs to the data manager and not to the fixture, so without this it could
    // stay on into the next test.
    ~MergeVendorsWindowData() override { MergeVendorsDataMgr::TerminateDataChangeListener(); }

    static std::vector<std::string> Operations()
    {
        std::vector<std::string> operations;
        for (const Given& given : The<standin::MergeVendorsView>().given)
            operations.push_back(given.operation);
        return operations;
    }

    // Returns the first match, so a test that sends the same operation twice must clear the
    // recorded list in between. The marker text at the end tells a missing call from one that was
    // given empty XML.
    static std::string GivenXml(const std::string& operation)
    {
        for (const auto& given : The<standin::MergeVendorsView>().given)
            if (given.operation == operation)
                return AnsiFromWide(given.xml);
        return "<none>";
    }

    int drains = 0;
    int acme = 0;
    int birch = 0;
};

TEST_F(MergeVendorsWindowData, LaunchingHandsTheWindowOnAndSubscribingRegistersLoadAndClose)
{
    const HWND window = LaunchMergeVendorsForm(reinterpret_cast<HWND>(0x10), 1, 2, 300, 400);
    EXPECT_NE(window, nullptr);
    EXPECT_EQ(LastCallTo("MergeVendorsWindow::LaunchMergeVendorsForm"), (Texts{"0x10", "1", "2", "300", "400"}));
    LaunchMergeVendorsWindow();
    EXPECT_EQ(CallCount("MergeVendorsWindow::LaunchMergeVendorsWindow"), 1u);

    SubscribeToMergeVendorsRepositoryEvents();
    EXPECT_THAT(CallOrder({"RegisterForMergeVendors", "MergeVendorsModelEventWrapper"}),
                ElementsAre("RegisterForMergeVendorsLoadCommand", "RegisterForMergeVendorsCloseCommand",
                            "MergeVendorsModelEventWrapper"));

    // The second registration throws. Subscribing must catch that and log it, since an exception
    // escaping here would fail the test.
    Fail("RegisterForMergeVendorsCloseCommand", Fault::Exception);
    SubscribeToMergeVendorsRepositoryEvents();
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("MERGEVENDORS: SubscribeToMergeVendorsRepositoryEvents dll export - "
                                                   "Unable to register events")));
}

TEST_F(MergeVendorsWindowData, TheLoadSendsTypesThenVendorsAndListensAfterwards)
{
    SubscribeToMergeVendorsRepositoryEvents();
    // Started early on purpose: the handler below then shows that the load has the listener off
    // while vendors are sent, and the later check that it is on again afterwards.
    MergeVendorsDataMgr::InitDataChangeListener();
    OnCall("MergeVendorsViewModel::SetAllVendorData", [](const Values&) {
        EXPECT_FALSE(MergeVendorsDataMgr::IsListening());
        return Values{};
    });
    CallBack("RegisterForMergeVendorsLoadCommand");

    EXPECT_THAT(Operations(), ElementsAre("SetAllVendorTypes", "SetAllVendorData"));
    EXPECT_TRUE(MergeVendorsDataMgr::IsListening());
    // Drains appears twice, once among all types and once as hidden. Each path runs from the top
    // parent down, joined by colons.
    EXPECT_EQ(GivenXml("SetAllVendorTypes"),
              "<AllVendorTypes><VendorType>Trades</VendorType><VendorType>Trades:Plumbing</VendorType>"
              "<VendorType>Trades:Plumbing:Drains</VendorType><HiddenVendorType>Trades:Plumbing:Drains"
              "</HiddenVendorType></AllVendorTypes>");
    const auto rows = RowsOf(GivenXml("SetAllVendorData"), L"AllName");
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0].at("Name"), "Acme & <Sons>");
    EXPECT_THAT(Logged(Util::kLogInformation), Contains(HasSubstr("Performance Counter: Query execution: ")));

    // Earlier sends would otherwise still be in the list and hide that nothing gets through this
    // time.
    The<standin::MergeVendorsView>().given.clear();
    // Types go first, so when that step throws the vendors are not sent either; the callback logs
    // the error and returns normally.
    Fail("MergeVendorsViewModel::SetAllVendorTypes", Fault::Exception);
    CallBack("RegisterForMergeVendorsLoadCommand");
    EXPECT_THAT(Operations(), IsEmpty());
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("MERGEVENDORS: OnMergeVendorsAllVendorLoadCommand - Unable to load "
                                                   "all vendor data")));
}

TEST_F(MergeVendorsWindowData, TheCloseCallbackStopsTheListenerAndTheWindow)
{
    SubscribeToMergeVendorsRepositoryEvents();
    // Window and listener are both started before closing, since the two false checks would prove
    // nothing if neither had been running.
    LaunchMergeVendorsWindow();
    MergeVendorsDataMgr::InitDataChangeListener();
    CallBack("RegisterForMergeVendorsCloseCommand");
    EXPECT_FALSE(MergeVendorsDataMgr::IsListening());
    EXPECT_FALSE(The<standin::MergeVendorsView>().running);
}

TEST_F(MergeVendorsWindowData, TheMastersDetailsCarryTheAddressTextAndTheTypePath)
{
    ASSERT_TRUE(RefreshMasterVendorEditableInfo(acme));
    const std::string xml = GivenXml("RefreshMasterVendorEditableInfo");
    EXPECT_THAT(xml, StartsWith("<AllVendorData><AllName>"));
    // This differs from the loader's list: there is no ZipCode and no 1099, T4A or T5018 flag, and
    // the vendor type comes before the shipping address.
    EXPECT_THAT(ElementNamesOf(xml, L"AllName"),
                ElementsAre("Name", "Balance", "CompanyName", "MainPhone", "RecNum", "TaxID", "AccountNo",
                            "BillingAddress", "IsHidden", "EmailID", "SelectedVendorType", "ShippingAddress",
                            "NameOnCheck"));
    const XmlRow row = RowsOf(xml, L"AllName").at(0);
    // Three address lines are filled up to four, each ending in a newline, which is why
    // Springfield is followed by two.
    EXPECT_EQ(row, (XmlRow{{"Name", "Acme & <Sons>"},
                           {"Balance", "1500.75"},
                           {"CompanyName", "Acm\xE9 Ltd"},
                           {"MainPhone", "555-0101"},
                           {"RecNum", std::to_string(acme)},
                           {"TaxID", "12-3456789"},
                           {"AccountNo", "AC-9"},
                           {"BillingAddress", "1 Main St\n\nSpringfield\n\n"},
                           {"IsHidden", "false"},
                           {"EmailID", "ap@acme.example"},
                           {"SelectedVendorType", "Trades:Plumbing:Drains"},
                           {"ShippingAddress", "Dock 4"},
                           {"NameOnCheck", "Acme Sons"}}));

    // Calls the builder directly, without the view, for a vendor with no address, shipping address
    // or type. Those elements are still written: empty, or as four newlines for the billing
    // address.
    CMorvXMLBuilder omitted;
    MergeVendorsUtility().BuildVendorXML(omitted, CName(birch), true);
    const std::string text(BufferText(omitted));
    const XmlRow hidden = RowsOf(text, L"AllName").at(0);
    EXPECT_EQ(hidden.at("IsHidden"), "true");
    EXPECT_THAT(text, HasSubstr("<BillingAddress>\n\n\n\n</BillingAddress>"));
    EXPECT_EQ(hidden.at("ShippingAddress"), "");
    EXPECT_EQ(hidden.at("SelectedVendorType"), "");
}

TEST_F(MergeVendorsWindowData, AMasterThatIsNoVendorIsRefused)
{
    // An unknown positive record number is refused quietly, while -1 is refused with an error. The
    // quiet case has to come first, because the log keeps earlier entries.
    EXPECT_FALSE(RefreshMasterVendorEditableInfo(9999));
    EXPECT_THAT(LoggedErrors(), IsEmpty());
    EXPECT_FALSE(RefreshMasterVendorEditableInfo(-1));
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("MERGEVENDORS: MergeVendorMgr::RefreshMasterVendorEditableInfo "
                                                      "- Unable to get vendor, incorrect rec number")));
    EXPECT_THAT(Operations(), IsEmpty());

    // Here the vendor exists and only the hand-over to the view throws, which must turn into a
    // false result and a log entry.
    Fail("MergeVendorsViewModel::RefreshMasterVendorEditableInfo", Fault::Exception);
    EXPECT_FALSE(RefreshMasterVendorEditableInfo(acme));
    EXPECT_THAT(LoggedErrors(), Contains(StartsWith("MergeVendorMgr::RefreshMasterVendorEditableInfo - Unable to get "
                                                    "data to refresh vendor info")));
}

TEST_F(MergeVendorsWindowData, TheSelectedVendorsFactsComeInTheCallersOrder)
{
    // Birch was added after acme but is asked for first, so rows sorted by name or by order of
    // creation would come out the other way round.
    int picked[] = {birch, acme};
    ExecuteSetSelectedVendorTransactionDetails(picked, 2);
    const std::string xml = GivenXml("SetSelectedVendorTransactionDetails");
    EXPECT_THAT(xml, StartsWith("<SelectedVendorTxnDetails><SelectedVendor>"));
    const auto rows = RowsOf(xml, L"SelectedVendor");
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0], (XmlRow{{"RecentTxnDate", "0/0/0"},
                               {"OldTxnDate", "0/0/0"},
                               {"TxnCount", "0"},
                               {"ShippingAddress", ""},
                               {"NameOnCheck", ""},
                               {"RecNum", std::to_string(birch)}}));
    EXPECT_EQ(rows[1].at("RecentTxnDate"), "5/1/2023");
    EXPECT_EQ(rows[1].at("OldTxnDate"), "1/1/2021");
    EXPECT_EQ(rows[1].at("TxnCount"), "1");
    EXPECT_EQ(rows[1].at("NameOnCheck"), "Acme Sons");

    The<standin::MergeVendorsView>().given.clear();
    // A null array or a negative count must yield no vendor rows. The loop checks whatever was
    // recorded, and each call may carry only the empty outer element.
    ExecuteSetSelectedVendorTransactionDetails(nullptr, 3);
    ExecuteSetSelectedVendorTransactionDetails(picked, -2);
    for (const auto& given : The<standin::MergeVendorsView>().given)
        EXPECT_EQ(AnsiFromWide(given.xml), "<SelectedVendorTxnDetails></SelectedVendorTxnDetails>");
}

TEST_F(MergeVendorsWindowData, EditingAVendorOpensTheHostsFormOnlyForAKnownName)
{
    LaunchEditVendor(nullptr);
    LaunchEditVendor("Nobody");
    EXPECT_EQ(CallCount("EdListDoEdit"), 0u);
    EXPECT_THAT(LoggedErrors(), IsEmpty());

    // The stored name has capitals, so this match shows that the lookup ignores case. The host's
    // form is then given the record number and not the name.
    LaunchEditVendor("acme & <sons>");
    EXPECT_EQ(LastCallTo("EdListDoEdit"),
              (Texts{std::to_string(static_cast<int>(EdListTypeType::Names)), "2", std::to_string(acme), "<null>",
                     "<null>", "false", "0", "0", "<null>"}));
}

// Load fires the registered callback, so arrange has to subscribe first, and tidy stops the
// listener that a load leaves running. Details writes record number 1 out because its act lambda
// captures nothing and cannot see the vendor that arrange created.
FAULT_SWEEP(MergeVendorsWindowData,
            {.name = "Load",
             .arrange =
                 [] {
                     OpenCompany();
                     AddVendorType({.name = "Trades"});
                     AddVendor({.name = "Acme"});
                     SubscribeToMergeVendorsRepositoryEvents();
                 },
             .act = [] { CallBack("RegisterForMergeVendorsLoadCommand"); },
             .tidy = [] { MergeVendorsDataMgr::TerminateDataChangeListener(); }},
            {.name = "Details",
             .arrange =
                 [] {
                     OpenCompany();
                     const int vendor = AddVendor({.name = "Acme"});
                     AddTransaction({.type = TViewType::Bill, .date = {2023, 5, 1}, .name = vendor});
                 },
             .act =
                 [] {
                     RefreshMasterVendorEditableInfo(1);
                     int picked[] = {1};
                     ExecuteSetSelectedVendorTransactionDetails(picked, 1);
                     LaunchEditVendor("Acme");
                 }});

} // namespace
