/*
 * Tests how the merge-vendors loader lists vendors as XML and how one vendor's history is summed
 * up as a latest date, an oldest date and a count. The fixture opens a company with a tax agency
 * and one richly filled vendor; tests add the preferences, transactions or faults they need. A
 * loader is used in order: FetchTransaction collects, then GetRowsXml hands the rows over. History
 * tests go through FactsOf, which packs the three results into one comparable value.
 */
#include "src/trackers/mergevendors/MergeVendorsDataLoader.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

class MergeVendorsLoader : public HostTest
{
protected:
    MergeVendorsLoader()
    {
        OpenCompany();
        // What makes this vendor a payroll tax agency is the pay item below naming it as tax
        // authority, not any field of its own.
        agency = AddVendor({.name = "State Tax Agency"});
        AddPayItem({.name = "State Withholding", .taxAuthority = agency});
        const int trades = AddVendorType({.name = "Trades"});
        const int plumbing = AddVendorType({.name = "Plumbing", .parent = trades});
        // The name holds XML special characters, the company name a byte outside ASCII and the
        // address a blank line, so escaping, encoding and line handling all show in the row
        // comparison.
        acme = AddVendor({.name = "Acme & <Sons>",
                          .hidden = true,
                          .balance = BalType::FromCents(150075),
                          .companyName = "Acm\xE9 Ltd",
                          .phone = "555-0101",
                          .email = "ap@acme.example",
                          .address = "Acme Ltd\n1 Main St\n\nSpringfield",
                          .zip = "12345",
                          .accountNumber = "AC-9",
                          .taxId = "12-3456789",
                          .nameOnCheck = "Acme Sons",
                          .vendorType = plumbing,
                          .is1099 = true,
                          .isT5018 = true});
        AddCustomer({.name = "A customer"});
    }

    Texts Listed(int collect)
    {
        MergeVendorsDataLoader loader;
        loader.FetchTransaction(collect);
        Texts names;
        for (const XmlRow& row : RowsOf(loader.GetRowsXml(), L"AllName"))
            names.push_back(row.at("Name"));
        return names;
    }

    int agency = 0;
    int acme = 0;
};

TEST_F(MergeVendorsLoader, PayrollsTaxAgenciesAreNotOfferedWhileThereIsPayroll)
{
    EXPECT_THAT(Listed(1), ElementsAre("State Tax Agency", "Acme & <Sons>"));
    SetPref("PayrollState", 1);
    EXPECT_THAT(Listed(1), ElementsAre("Acme & <Sons>"));

    MergeVendorsDataLoader loader;
    EXPECT_TRUE(loader.IsVendorNotListed(acme));
    // Fetching with 0 writes no rows, yet the loader still learns which vendors are listed: acme
    // changes from not listed to listed, while the agency stays out.
    loader.FetchTransaction(0);
    EXPECT_FALSE(loader.IsVendorNotListed(acme));
    EXPECT_TRUE(loader.IsVendorNotListed(agency));
    EXPECT_FALSE(loader.HasMoreRows());
    EXPECT_EQ(loader.GetRowsXml(), "<AllVendorData></AllVendorData>");
}

TEST_F(MergeVendorsLoader, AVendorIsWrittenWithItsAddressTypeAndFlags)
{
    MergeVendorsDataLoader loader;
    loader.FetchTransaction(-1);
    const std::string xml(loader.GetRowsXml());
    EXPECT_THAT(ElementNamesOf(xml, L"AllName"),
                ElementsAre("Name", "Balance", "CompanyName", "MainPhone", "RecNum", "TaxID", "AccountNo", "ZipCode",
                            "BillingAddress", "IsHidden", "EmailID", "ShippingAddress", "SelectedVendorType",
                            "NameOnCheck", "IsT4AVendor", "Is1099Vendor", "IsT5018Vendor"));
    const auto rows = RowsOf(xml, L"AllName");
    ASSERT_THAT(rows, SizeIs(2));
    // 150075 cents come out as 1500.75. Each of the four address lines, the blank one included,
    // ends in a newline, and the type is written as its path from the parent down.
    EXPECT_EQ(rows[1], (XmlRow{{"Name", "Acme & <Sons>"},
                               {"Balance", "1500.75"},
                               {"CompanyName", "Acm\xE9 Ltd"},
                               {"MainPhone", "555-0101"},
                               {"RecNum", std::to_string(acme)},
                               {"TaxID", "12-3456789"},
                               {"AccountNo", "AC-9"},
                               {"ZipCode", "12345"},
                               {"BillingAddress", "Acme Ltd\n1 Main St\n\nSpringfield\n"},
                               {"IsHidden", "true"},
                               {"EmailID", "ap@acme.example"},
                               {"ShippingAddress", ""},
                               {"SelectedVendorType", "Trades:Plumbing"},
                               {"NameOnCheck", "Acme Sons"},
                               {"IsT4AVendor", "false"},
                               {"Is1099Vendor", "true"},
                               {"IsT5018Vendor", "true"}}));
    EXPECT_EQ(rows[0].at("SelectedVendorType"), "");
    // A vendor with no address still gets four newlines, one for each address line.
    EXPECT_THAT(xml, HasSubstr("<BillingAddress>\n\n\n\n</BillingAddress>"));
    // The first GetRowsXml call emptied the loader, so a second one gives only the outer element.
    EXPECT_EQ(loader.GetRowsXml(), "<AllVendorData></AllVendorData>");
}

void Bill(int vendor, DateType32 date)
{
    AddTransaction({.type = TViewType::Bill, .date = date, .name = vendor});
}

// The vendor stands on the deposit's line and not on its header, so a search of headers alone
// would miss it.
void Deposit(int vendor, DateType32 date)
{
    AddTransaction({.type = TViewType::Deposit, .date = date, .lines = {{.name = vendor}}});
}

struct Facts
{
    std::string recent;
    std::string old;
    int count = -1;

    bool operator==(const Facts&) const = default;
};

void PrintTo(const Facts& facts, std::ostream* out)
{
    *out << facts.recent << ", " << facts.old << ", " << facts.count;
}

// The outputs start as values no result should have, so a call that leaves one untouched cannot
// pass for the empty answer of 0/0/0 and 0.
Facts FactsOf(int vendor)
{
    Util::TString recent = "unset";
    Util::TString old = "unset";
    int count = -1;
    MergeVendorsDataMgrHelper::GetTransactionDetails(vendor, recent, old, count);
    return {std::string(recent), std::string(old), count};
}

TEST_F(MergeVendorsLoader, AVendorsFactsComeFromItsTransactionsAndDepositLines)
{
    const int billed = AddVendor({.name = "Billed"});
    Bill(billed, {2023, 5, 1});
    // Too old for the count, which ends up at 2, but still the vendor's oldest date.
    Bill(billed, {2021, 1, 1});
    Bill(billed, {2024, 3, 1});
    const int deposited = AddVendor({.name = "Deposited"});
    Deposit(deposited, {2023, 6, 2});
    Deposit(deposited, {2024, 1, 9});
    const int both = AddVendor({.name = "Both"});
    // The latest date here is a deposit's and the oldest a bill's, so both kinds must be compared
    // together; two of each make the count 4.
    Bill(both, {2024, 3, 1});
    Deposit(both, {2024, 3, 2});
    Bill(both, {2023, 1, 10});
    Deposit(both, {2023, 2, 1});
    const int neither = AddVendor({.name = "Neither"});

    EXPECT_EQ(FactsOf(billed), (Facts{"3/1/2024", "1/1/2021", 2}));
    EXPECT_EQ(FactsOf(deposited), (Facts{"1/9/2024", "6/2/2023", 2}));
    EXPECT_EQ(FactsOf(both), (Facts{"3/2/2024", "1/10/2023", 4}));
    EXPECT_EQ(FactsOf(neither), (Facts{"0/0/0", "0/0/0", 0}));
    EXPECT_EQ(FactsOf(0), (Facts{"0/0/0", "0/0/0", 0}));
}

TEST_F(MergeVendorsLoader, TheCountCoversTwoYearsUpToTodayBothEndsIncluded)
{
    const int vendor = AddVendor({.name = "Counted"});
    for (const DateType32 date :
         {DateType32(2022, 3, 14), DateType32(2022, 3, 15), DateType32(2024, 3, 15), DateType32(2024, 3, 16)})
        Bill(vendor, date);
    EXPECT_EQ(FactsOf(vendor).count, 2);
}

TEST_F(MergeVendorsLoader, OnTheTwentyNinthOfFebruaryTheCountStartsOnTheTwentyEighth)
{
    // Two years back would be 2/29/2022, which does not exist. The start falls on 2/28, so that
    // bill and the 2023 one make 2; a start on 3/1 would give 1.
    SetToday({2024, 2, 29});
    const int vendor = AddVendor({.name = "Leap"});
    Bill(vendor, {2022, 2, 27});
    Bill(vendor, {2022, 2, 28});
    Bill(vendor, {2023, 3, 1});
    EXPECT_EQ(FactsOf(vendor).count, 2);
}

TEST_F(MergeVendorsLoader, FactsThatCannotBeHadAreEmpty)
{
    const int vendor = AddVendor({.name = "Billed"});
    Bill(vendor, {2024, 3, 1});

    Fail("TransactionManager::BeginTransaction");
    EXPECT_EQ(FactsOf(vendor), (Facts{"0/0/0", "0/0/0", 0}));

    ClearFaults();
    The<CompanyState>().kind = DBMgr::DatabaseKind::Legacy;
    EXPECT_EQ(FactsOf(vendor), (Facts{"0/0/0", "0/0/0", 0}));

    // The database kind has to go back to Sql, or the empty answer would come from that and not
    // from the failing query.
    The<CompanyState>().kind = DBMgr::DatabaseKind::Sql;
    Fail("DQEWrapper::DoQuery", Fault::Exception);
    EXPECT_EQ(FactsOf(vendor), (Facts{"0/0/0", "0/0/0", 0}));
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("MERGEVENDORS: MergeVendorsDataLoader::GetTxnDate - Error when "
                                                   "getting transaction date using DQE queries")));
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("MergeVendorsDataLoader::GetCountOfTranactions - Error")));
}

// Takes no arguments, so the vendor is written as record number 2 and has to match what
// AVendorWithHistory adds. Results are not checked here.
void ListAndDescribe()
{
    MergeVendorsDataLoader loader;
    loader.FetchTransaction(-1);
    loader.GetRowsXml();
    loader.FetchTransaction(0);
    loader.IsVendorNotListed(2);
    Util::TString recent;
    Util::TString old;
    int count = 0;
    MergeVendorsDataMgrHelper::GetTransactionDetails(2, recent, old, count);
}

void AVendorWithHistory()
{
    OpenCompany();
    SetPref("PayrollState", 1);
    const int agency = AddVendor({.name = "Agency"});
    AddPayItem({.name = "Tax", .taxAuthority = agency});
    const int vendor = AddVendor({.name = "Acme"});
    Bill(vendor, {2024, 3, 1});
    Deposit(vendor, {2024, 3, 2});
}

} // namespace

// ListAndDescribe has no handler of its own, so an exception from the loader passes straight out
// of it, which mayThrow allows for.
FAULT_SWEEP(MergeVendorsLoader,
            {.name = "ListAndDescribe", .arrange = AVendorWithHistory, .act = ListAndDescribe, .mayThrow = true});
