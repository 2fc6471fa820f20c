// The merge-vendors window: the user picks two vendors that are one, edits the master, checks the closing date,
// backs the company file up and merges; the bills follow the master.

#include "standin/control/MergeVendors.h"
#include "platform/windows/Heaps.h"
#include "runner/RowText.h"
#include "runner/Scenario.h"
#include "standin/control/Clock.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/trackers.h"

using namespace runner;
using namespace standin;

namespace {

// Folds a duplicate vendor into a master and shows the bills following it. The window's data does
// not come back as return values: the bridge gives it to the view as XML under an operation's
// name, and LastGiven searches from the newest entry back, so a repeated operation yields its
// latest data, or an empty text if it was never given. PlayMergeVendors keeps the order:
// subscribe, launch, load, check, back up, edit, merge, close.
std::string LastGiven(const std::string& operation)
{
    const auto& given = The<MergeVendorsView>().given;
    for (auto entry = given.rbegin(); entry != given.rend(); ++entry)
        if (entry->operation == operation)
            return AnsiFromWide(entry->xml);
    return "";
}

std::vector<Texts> VendorRows(const std::string& xml)
{
    std::vector<Texts> rows;
    // Each AllName aggregate becomes one row, so the same function serves the first list of
    // vendors and the balance update after the merge.
    for (const std::string_view row : AggregatesOf(xml, "AllName"))
        rows.push_back({ElementOf(row, "RecNum"), ElementOf(row, "Name"), ElementOf(row, "Balance"),
                        ElementOf(row, "SelectedVendorType")});
    return rows;
}

std::string Taken(char* text)
{
    // Takes over a text from the bridge: it is copied before it is freed, and a null pointer
    // becomes an empty text. LocalFree accepts null.
    const std::string copy = text ? text : "";
    LocalFree(text);
    return copy;
}

struct Company
{
    int master = 0;
    int duplicate = 0;
    std::vector<ULONG> bills;
};

// A master vendor, its duplicate and a third vendor, with the bills of the first two, in books closed at the end of
// 2023.
Company AddTheVendors()
{
    SetToday({2024, 3, 15});
    // The closing date is what the bills are checked against. The earliest of them, 20 January
    // 2024, falls after it.
    SetPref("CurrentClosingDate", "2023-12-31");
    SetPref("ClosingDatePassword", "books-closed");
    SetPref("BackupPath", "C:\\Company\\Backups\\Acme Joinery.qbb");
    const int trades = AddVendorType({.name = "Trades"});
    const int timber = AddVendorType({.name = "Timber", .parent = trades});
    Company company;
    company.master = AddVendor({.name = "Oakwood Timber & Co",
                                .balance = BalType::FromCents(120000),
                                .phone = "555-0140",
                                .address = "Oakwood Timber\n4 Mill Lane\nHarbour Town",
                                .vendorType = timber});
    // The name holds angle brackets, which are markup in XML, so it also tests that names pass
    // through the window's data intact. The balance of 345.50 is the sum of its two bills, 300.00
    // and 45.50.
    company.duplicate = AddVendor({.name = AnsiFromUtf8("Oakwood Timber <Mill>"),
                                   .balance = BalType::FromCents(34550),
                                   .nameOnCheck = "Oakwood Mill"});
    AddVendor({.name = "Harbour Paints"});
    // One bill for the master and two for the duplicate, in cents. Their numbers are kept in
    // `company.bills` so that they can be followed after the merge.
    for (const auto& [vendor, date, cents] : {std::tuple{company.master, DateType32(2024, 2, 1), 120000},
                                              std::tuple{company.duplicate, DateType32(2024, 1, 20), 30000},
                                              std::tuple{company.duplicate, DateType32(2024, 2, 28), 4550}})
        company.bills.push_back(AddTransaction(
            {.type = TViewType::Bill, .date = date, .name = vendor, .amount = BalType::FromCents(cents)}));
    return company;
}

void ShowWhatIsKnownOf(int (&picked)[1])
{
    // The array is taken by reference with its size in the type, so the count of 1 passed to the
    // bridge always fits it.
    BRIDGE(ExecuteSetSelectedVendorTransactionDetails)(picked, 1);
    const std::string facts = LastGiven("SetSelectedVendorTransactionDetails");
    std::vector<Texts> factRows;
    for (const std::string_view row : AggregatesOf(facts, "SelectedVendor"))
        factRows.push_back({ElementOf(row, "RecNum"), ElementOf(row, "RecentTxnDate"), ElementOf(row, "OldTxnDate"),
                            ElementOf(row, "TxnCount"), ElementOf(row, "NameOnCheck")});
    Say("The user picks the duplicate to fold into the master:");
    PrintTable({"Record", "Latest", "Earliest", "In two years", "Name on check"}, factRows);
}

// What the window asks before a merge: the vendor may go, no bill lies in the closed books, and a backup is made.
void CheckAndBackUp(int (&picked)[1], int master)
{
    Require(BRIDGE(CheckVendorValidity)(picked, 1) == 1, "the picked vendor to be mergeable");
    // The bridge fills this in through its address; with no bill in the closed period it is
    // expected to stay null, and the answer to be 0.
    char* password = nullptr;
    const int closing = BRIDGE(CheckForClosingDate)(picked, 1, master, &password);
    Require(closing == 0 && !password, "no bill on or before the closing date");
    Say("Its bills all lie after the closing date, 12/31/2023.");

    // Here 0 is success, unlike CheckVendorValidity above, where 1 is the good answer.
    Require(BRIDGE(MergeVendorsBackUp)() == 0, "a backup first");
    char* file = nullptr;
    char* folder = nullptr;
    // Both pointers are set by the call, and the texts become the caller's; Taken copies and frees
    // each.
    BRIDGE(MergeVendorsBackUpFileInfo)(file, folder);
    Say("The company file was backed up as \"" + Taken(file) + "\" in \"" + Taken(folder) + "\".");
}

void EditTheMaster(int master)
{
    std::string details = "<MasterVendorDetails><RecNum>" + std::to_string(master) +
                          "</RecNum><MainPhone>555-0199</MainPhone><NameOnCheck>Oakwood Timber</NameOnCheck>"
                          "</MasterVendorDetails>";
    // The comparison has to come before the save: it answers false while the edits differ from the
    // stored master, and saving them removes the difference.
    Require(!BRIDGE(CompareMasterVendorInfo)(details.data()), "the edited master to differ");
    Require(BRIDGE(SaveMasterVendorInfo)(details.data()) == 0, "the master's edits saved");
    // The values are read back from the vendor's record rather than from the XML, so the line
    // shows what was really stored.
    Say("The user gives the master a new phone and name on check: " + InList<NameRecord>(master).phone + ", " +
        InList<NameRecord>(master).nameOnCheck + ".");
}

void Merge(int (&picked)[1], const Company& company)
{
    Require(BRIDGE(MergeVendors)(picked, 1, company.master, false) == 0, "the merge");
    Say("After the merge the window shows the master's balance:");
    PrintTable({"Record", "Vendor", "Balance", "Type"}, VendorRows(LastGiven("UpdateBalance")));
    std::vector<Texts> bills;
    // Each bill's vendor number is read again after the merge and turned into a name, so a bill
    // left with the duplicate would show here.
    for (const ULONG bill : company.bills)
        bills.push_back({std::to_string(bill), InList<NameRecord>(FindTransaction(bill)->name).name});
    Say("And all three bills are the master's:");
    PrintTable({"Bill", "Vendor"}, bills);
    // A lookup that finds nothing answers 0, so the duplicate's record must have left the list.
    Require(FindInList(EdListTypeType::Names, AnsiFromUtf8("Oakwood Timber <Mill>")) == 0, "the duplicate gone");
}

void PlayMergeVendors()
{
    const Company company = AddTheVendors();
    // Subscribing precedes the load callback below, which makes the bridge give the window its
    // list of vendors.
    BRIDGE(SubscribeToMergeVendorsRepositoryEvents)();
    Require(BRIDGE(LaunchMergeVendorsForm)(MainWindow(), 0, 0, 800, 600), "the merge-vendors window");
    CallBack("RegisterForMergeVendorsLoadCommand");
    Say("The window lists the vendors:");
    PrintTable({"Record", "Vendor", "Balance", "Type"}, VendorRows(LastGiven("SetAllVendorData")));

    int picked[] = {company.duplicate};
    ShowWhatIsKnownOf(picked);
    CheckAndBackUp(picked, company.master);
    EditTheMaster(company.master);
    Merge(picked, company);
    BRIDGE(TrackMergeVendors)("MergeVendors:Merged=1");

    // Plays the window's own close command, so the scenario ends as a user would end it.
    CallBack("RegisterForMergeVendorsCloseCommand");
}

const Scenario kMergeVendors("merge-vendors", PlayMergeVendors);

} // namespace
