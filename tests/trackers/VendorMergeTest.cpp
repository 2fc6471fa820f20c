#include "platform/host/DatabaseLib/TransactionManager.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/MergeVendors.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

class VendorMerge : public HostTest
{
protected:
    VendorMerge()
    {
        OpenCompany();
        master = AddVendor({.name = "Master", .balance = BalType::FromCents(1000), .address = "1 Main St\nTown"});
        first = AddVendor({.name = "First", .balance = BalType::FromCents(250)});
        second = AddVendor({.name = "Second", .balance = BalType::FromCents(5)});
        third = AddVendor({.name = "Third"});
        bill = AddTransaction({.type = TViewType::Bill, .date = {2024, 1, 10}, .name = first});
        check = AddTransaction(
            {.type = TViewType::Check, .date = {2023, 6, 1}, .name = master, .lines = {{.name = second}}});
    }

    static bool Listed(int recNum) { return ListStore::Of(EdListTypeType::Names).Find(recNum) != nullptr; }

    int master = 0;
    int first = 0;
    int second = 0;
    int third = 0;
    ULONG bill = 0;
    ULONG check = 0;
};

TEST_F(VendorMerge, VendorsFoldIntoTheMasterWithTheirTransactionsAndBalance)
{
    NoticeRecorder<CNotifyDataEdListElement> notices;
    int picked[] = {first, second};
    ASSERT_EQ(MergeVendors(picked, 2, master, false), 0);

    EXPECT_FALSE(Listed(first));
    EXPECT_FALSE(Listed(second));
    EXPECT_EQ(FindTransaction(bill)->name, master);
    EXPECT_EQ(FindTransaction(check)->lines.at(0).name, master);
    EXPECT_EQ(InList<NameRecord>(master).balance, BalType::FromCents(1255));

    int merges = 0;
    for (const auto& notice : notices.notices)
        merges += notice.message == EdListMessage::Merged && notice.mergedInto != nullptr;
    EXPECT_EQ(merges, 2);

    // Each vendor's merge runs the host's steps in the same order, the data transaction ending before the delete.
    const Texts oneMerge = {
        "CAbstractEdListElement::MergeInto",  "EdListUIGetEditElement", "AddOnListEdListItemMerge",
        "TransactionManager::EndTransaction", "EdListDoDelete",         "CAbstractEdListElement::PostDelete",
        "CAbstractEdListElement::ReRead",     "EdListEndChanges"};
    Texts twice = oneMerge;
    twice.insert(twice.end(), oneMerge.begin(), oneMerge.end());
    EXPECT_EQ(CallOrder(oneMerge), twice);
    EXPECT_EQ(LastCallTo("CAbstractEdListElement::ReRead").at(1), std::to_string(master));
    EXPECT_EQ(LastCallTo("EdListEndChanges").back(), std::to_string(master));
    const auto& given = The<standin::MergeVendorsView>().given;
    ASSERT_THAT(given, SizeIs(1));
    EXPECT_EQ(given[0].operation, "UpdateBalance");
    EXPECT_EQ(RowsOf(AnsiFromWide(given[0].xml), L"AllName").at(0), (XmlRow{{"Name", "Master"},
                                                                            {"Balance", "12.55"},
                                                                            {"RecNum", std::to_string(master)},
                                                                            {"BillingAddress", "1 Main St\nTown"}}));
}

TEST_F(VendorMerge, ArgumentsThatNameNothingTouchNothing)
{
    int picked[] = {first};
    EXPECT_EQ(MergeVendors(nullptr, 1, master, false), -1);
    EXPECT_EQ(MergeVendors(picked, 0, master, false), -1);
    EXPECT_EQ(MergeVendors(picked, 1, -1, false), -1);
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("MERGEVENDORS: MergeVendors - Invalid Arguments"),
                                            HasSubstr("MERGEVENDORS: MergeVendors - Invalid Arguments"),
                                            HasSubstr("MERGEVENDORS: MergeVendors - Invalid Arguments")));
    EXPECT_EQ(CallCount("CName::CanMerge"), 0u);
    EXPECT_TRUE(Listed(first));
}

TEST_F(VendorMerge, ARefusalOfAnyVendorMergesNoneAndShowsTheHostsReason)
{
    ScriptInTurn("CName::CanMerge", {0, 1, 0});
    Script("CName::CanMerge", 0);
    ScriptInTurn("CName::CanMerge", {0, 1});
    int picked[] = {first, second, third};
    EXPECT_EQ(MergeVendors(picked, 3, master, false), -1);
    EXPECT_TRUE(Listed(first));
    EXPECT_EQ(CallCount("CAbstractEdListElement::MergeInto"), 0u);
    EXPECT_EQ(CallCount("CName::CanMerge"), 2u);
    EXPECT_THAT(ShownMessages(), ElementsAre(ShownMessage{ShownMessage::Warning, 0, "", kMergeRefusedText}));
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr(std::string("MergeVendor: LegacyCanMerge detected an incorrect "
                                                                  "merge attempt: ") +
                                                      kMergeRefusedText)));

    // A vendor merged into itself is the host's own refusal; a master that names nobody is refused silently.
    int itself[] = {master};
    EXPECT_EQ(MergeVendors(itself, 1, master, false), -1);
    EXPECT_EQ(MergeVendors(picked, 1, 9999, false), -1);
    EXPECT_EQ(CallCount("CAbstractEdListElement::MergeInto"), 0u);
}

TEST_F(VendorMerge, AFailureMidwayKeepsWhatMergedAndLeavesNothingOpen)
{
    // The second vendor is open in another user's form.
    LockAsOtherUser(ElementLock(EdListTypeType::Names, second), "Bo");
    int picked[] = {first, second, third};
    EXPECT_EQ(MergeVendors(picked, 3, master, false), -1);
    EXPECT_FALSE(Listed(first));
    EXPECT_TRUE(Listed(second));
    EXPECT_TRUE(Listed(third));
    EXPECT_THAT(The<standin::MergeVendorsView>().given, IsEmpty());
    UnlockAsOtherUser(ElementLock(EdListTypeType::Names, second));

    // A data transaction that does not begin merges nothing, and counts as a failure.
    Fail("TransactionManager::BeginTransaction");
    int rest[] = {second};
    EXPECT_EQ(MergeVendors(rest, 1, master, false), -1);
    EXPECT_TRUE(Listed(second));

    // An exception inside the merge still ends the data transaction and the change bracket.
    ClearFaults();
    Fail("AddOnListEdListItemMerge", Fault::Exception);
    EXPECT_EQ(MergeVendors(rest, 1, master, false), -1);
    EXPECT_FALSE(TransactionManager::IsTransactionOpen());
    EXPECT_EQ(LastCallTo("EdListEndChanges").back(), std::to_string(master));
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("MERGEVENDORS: MergeVendorMgr::MergeVendorsHelper - Unable to "
                                                   "perform merge (legacy method)")));
}

TEST_F(VendorMerge, TheClosingDateCheckNamesTheFirstVendorThatMayNotMerge)
{
    struct Case
    {
        const char* closing;
        const char* password;
        bool mayChangeClosedBooks;
        int result;
    };
    const Case cases[] = {
        {"2024-01-10", "", true, 1}, {"2024-01-10", "secret", true, 3},  {"2024-01-09", "secret", true, 0},
        {"", "secret", true, 0},     {"2024-01-10", "secret", false, 0},
    };
    int picked[] = {third, first};
    for (const Case& item : cases)
    {
        SetPref("CurrentClosingDate", item.closing);
        SetPref("ClosingDatePassword", item.password);
        CurrentUser().mayChangeClosedBooks = item.mayChangeClosedBooks;
        char* password = nullptr;
        EXPECT_EQ(CheckForClosingDate(picked, 2, master, &password), item.result) << item.closing << item.password;
        EXPECT_EQ(TakeLocal(password), item.result == 3 ? "secret" : "<null>");
    }
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("secret"))));
}

TEST_F(VendorMerge, ARefusedRightOrApprovalOrAFailedCheckRefusesTheMerge)
{
    int picked[] = {first};
    char* password = nullptr;
    EXPECT_EQ(CheckForClosingDate(picked, 1, master, &password), 0);
    EXPECT_EQ(CheckForClosingDate(nullptr, 1, master, &password), 0);

    Fail("ApproveMergeEdListElement::ApproveAll");
    EXPECT_EQ(CheckForClosingDate(picked, 1, master, &password), 2);
    ClearFaults();
    DenyList(EdListTypeType::Names, kVendorsView, ListAction::Modify);
    EXPECT_EQ(CheckForClosingDate(picked, 1, master, &password), 2);
    EXPECT_THAT(LoggedErrors(), IsEmpty());

    ClearFaults();
    Fail("ListPermissionAvailable", Fault::Exception);
    EXPECT_EQ(CheckForClosingDate(picked, 1, master, &password), 2);
    EXPECT_EQ(password, nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("MERGEVENDORS: MergeVendorMgr::CheckForMerge - problem checking "
                                                      "for closing date merge condition")));
}

TEST_F(VendorMerge, OnlyVendorsThatTheQueryListsAreValid)
{
    int listed[] = {first, master};
    int unknown[] = {first, 9999};
    const int customer = AddCustomer({.name = "A customer"});
    int mixed[] = {customer};
    EXPECT_EQ(CheckVendorValidity(listed, 2), 1);
    EXPECT_EQ(CheckVendorValidity(unknown, 2), 0);
    EXPECT_EQ(CheckVendorValidity(mixed, 1), 0);
    EXPECT_EQ(CheckVendorValidity(nullptr, -1), 1);
}

TEST_F(VendorMerge, TheBackupIsAuditedAndItsFileNamed)
{
    EXPECT_EQ(MergeVendorsBackUp(), 0);
    EXPECT_EQ(CallCount("AuditTrailSave_BackupCompanyFile"), 1u);
    EXPECT_EQ(LastCallTo("DoBackup").at(3), "3401");
    Fail("DoBackup");
    EXPECT_EQ(MergeVendorsBackUp(), -2);

    struct Case
    {
        const char* path;
        const char* file;
        const char* folder;
    };
    const Case cases[] = {
        {"C:\\Backups\\Acme.qbb", "Acme.qbb", "C:\\Backups"},
        {"C:\\Backups/2024\\Acme.qbb", "Acme.qbb", "C:\\Backups/2024"},
        {"/srv/Acme.qbb", "Acme.qbb", "/srv"},
        {"Acme.qbb", "Acme.qbb", ""},
    };
    for (const Case& item : cases)
    {
        SetPref("BackupPath", item.path);
        char* file = nullptr;
        char* folder = nullptr;
        MergeVendorsBackUpFileInfo(file, folder);
        EXPECT_EQ(TakeLocal(file), item.file) << item.path;
        EXPECT_EQ(TakeLocal(folder), item.folder) << item.path;
    }

    SetPref("BackupPath", "");
    char* file = nullptr;
    char* folder = nullptr;
    MergeVendorsBackUpFileInfo(file, folder);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(folder, nullptr);
}

TEST_F(VendorMerge, UsageGoesOutUnderTheMergeEvent)
{
    TrackMergeVendors("Merged 3 vendors");
    EXPECT_THAT(UsageTexts(233), ElementsAre("Merged 3 vendors"));
}

FAULT_SWEEP(VendorMerge,
            {.name = "Merge",
             .arrange =
                 [] {
                     OpenCompany();
                     const int into = AddVendor({.name = "Master"});
                     const int from = AddVendor({.name = "From"});
                     AddTransaction({.type = TViewType::Bill, .date = {2024, 1, 10}, .name = from});
                     (void)into;
                 },
             .act =
                 [] {
                     int picked[] = {2};
                     char* password = nullptr;
                     CheckForClosingDate(picked, 1, 1, &password);
                     LocalFree(password);
                     CheckVendorValidity(picked, 1);
                     MergeVendors(picked, 1, 1, false);
                 }},
            {.name = "BackUp",
             .arrange =
                 [] {
                     OpenCompany();
                     SetPref("BackupPath", "C:\\Backups\\Acme.qbb");
                 },
             .act =
                 [] {
                     MergeVendorsBackUp();
                     char* file = nullptr;
                     char* folder = nullptr;
                     MergeVendorsBackUpFileInfo(file, folder);
                     LocalFree(file);
                     LocalFree(folder);
                 }});

} // namespace
