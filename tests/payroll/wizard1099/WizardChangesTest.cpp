/*
 * Checks what happens around a wizard that is open: host notices about accounts, vendors and
 * transactions, the launch and closing of its window, and the upload switch. A test sends a
 * notice, then reads the listener's answer from the journal of view model calls or from the
 * wizard's lists. The running flag decides whether notices are followed, so it has to be set
 * before they are sent. The journal gathers calls until it is cleared. At the end, one round of
 * loads, saves and a vendor change is handed to a fault sweep.
 */
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "standin/control/Calls.h"
#include "standin/control/Log.h"
#include "standin/control/Messages.h"
#include "standin/control/Notices.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tests/payroll/wizard1099/Wizard1099Fixture.h"
#include "tests/support/FaultSweep.h"

#include <gmock/gmock.h>

namespace {

using namespace wizard1099_test;
using testing::ElementsAre;

class WizardChanges : public WizardCompany
{
protected:
    WizardChanges()
    {
        // Set after the base class has built the company, so adding its records meets no running
        // wizard. Clearing the journal then lets tests count their own calls alone.
        Wizard().running = true;
        ClearJournal();
    }

    template <class Element>
    static void Notify(EdListMessage message, int recNum)
    {
        // The notice only points to this local element, so it is valid just while Send runs.
        const Element element(recNum);
        Send(CNotifyDataEdListElementForUI{
            .message = message, .list = EdListTypeToList(Element::kList), .element = &element});
    }

    static std::vector<std::string> ViewModelCalls()
    {
        std::vector<std::string> calls;
        // Cuts an entry to its method name, so Morv1099ViewModel::ReloadAccountData becomes
        // ReloadAccountData. The order of the calls is kept, as tests compare it.
        for (const std::string& call : CallOrder({"Morv1099ViewModel::"}))
            calls.push_back(call.substr(call.find("::") + 2));
        return calls;
    }
};

// An account type, and whether a changed account of that type goes into the all-accounts list or
// out of it.
struct AccountCase
{
    AccntTypeType type;
    bool added;
};

class ChangedAccount : public WizardChanges, public testing::WithParamInterface<AccountCase>
{
};

TEST_P(ChangedAccount, IsAddedAsOmittedOrTakenOutByItsType)
{
    // The type is edited while the wizard is stopped, so the notice below is the only one
    // followed.
    Wizard().running = false;
    EditInList<AccountRecord>(fees, [&](AccountRecord& account) { account.type = GetParam().type; });
    Wizard().running = true;
    // Listed beforehand for both outcomes: an added type must replace this row, which has no box
    // text, without making a second one, and the other types must take it out.
    Wizard().allAccounts->Add(std::make_shared<Managed1099Item>(Managed1099Item{.recNum = fees}));
    ClearJournal();

    Notify<CAccnt>(EdListMessage::Changed, fees);

    if (GetParam().added)
    {
        EXPECT_THAT(ViewModelCalls(), ElementsAre("ReloadAccountData", "AddNewAccntToAllAccounts"));
        ASSERT_THAT(RecNums(Wizard().allAccounts), ElementsAre(fees));
        EXPECT_EQ(Text(*Wizard().allAccounts->items[0], "Box"), "Omit these payments from 1099");
        EXPECT_EQ(Text(*Wizard().allAccounts->items[0], "DisplayName"), "Fees");
    }
    else
    {
        EXPECT_THAT(ViewModelCalls(), ElementsAre("ReloadAccountData", "DeleteAccountFromAllAccounts"));
        EXPECT_TRUE(Wizard().allAccounts->items.empty());
    }
}

// AccountsPayable and OtherCurrentLiability are both liabilities, yet only the first is taken out,
// so the choice goes by the exact type.
INSTANTIATE_TEST_SUITE_P(
    Wizard1099, ChangedAccount,
    testing::Values(AccountCase{AccntTypeType::Bank, false}, AccountCase{AccntTypeType::AccountsReceivable, false},
                    AccountCase{AccntTypeType::AccountsPayable, false}, AccountCase{AccntTypeType::CreditCard, false},
                    AccountCase{AccntTypeType::NonPosting, false}, AccountCase{AccntTypeType::Expense, true},
                    AccountCase{AccntTypeType::OtherCurrentLiability, true}));

TEST_F(WizardChanges, ADeletedAccountLeavesAndAWholeListChangeReloadsBothLists)
{
    Wizard().allAccounts->Add(std::make_shared<Managed1099Item>(Managed1099Item{.recNum = rent}));
    Notify<CAccnt>(EdListMessage::Deleted, rent);
    EXPECT_TRUE(Wizard().allAccounts->items.empty());

    ClearJournal();
    // A notice without an element concerns the whole list. The two sent here lead to one reload of
    // each list in all, not two.
    Send(CNotifyDataEdListElementForUI{.message = EdListMessage::Changed, .list = GetAccntListPtr()});
    Send(CNotifyDataEdListElementForUI{.message = EdListMessage::Deleted, .list = GetAccntListPtr()});
    EXPECT_THAT(ViewModelCalls(), ElementsAre("ReloadAccountData", "ReloadAllAccountData"));
}

TEST_F(WizardChanges, AChangedVendorGoesIntoBothVendorListsAndADeletedOneLeavesThem)
{
    // Both lists start empty, so acme gets there by following the change and not by a load. The
    // new tax id shows that the row is filled from the record as edited.
    EditInList<NameRecord>(acme, [](NameRecord& vendor) { vendor.taxId = "11-1111111"; });
    Notify<CName>(EdListMessage::Changed, acme);
    ASSERT_THAT(RecNums(Wizard().vendors1099), ElementsAre(acme));
    EXPECT_EQ(Text(*Wizard().vendors1099->items[0], "TaxID"), "11-1111111");
    EXPECT_THAT(RecNums(Wizard().vendors), ElementsAre(acme));

    Notify<CName>(EdListMessage::Deleted, acme);
    EXPECT_TRUE(Wizard().vendors1099->items.empty());
    EXPECT_TRUE(Wizard().vendors->items.empty());
}

// The loads refuse a user who may not see the vendor list; a change must not show that user a vendor's tax details.
TEST_F(WizardChanges, AVendorChangeShowsNothingToAUserWhoMayNotSeeTheVendorList)
{
    DenyList(EdListTypeType::Names, kVendorsView, ListAction::Report);
    Notify<CName>(EdListMessage::Changed, acme);
    EXPECT_TRUE(Wizard().vendors1099->items.empty());
    EXPECT_TRUE(Wizard().vendors->items.empty());
}

TEST_F(WizardChanges, OtherNamesOtherListsAndAWizardThatDoesNotRunChangeNothing)
{
    const int carver = AddCustomer({.name = "Carver"});
    Notify<CName>(EdListMessage::Changed, carver);
    Notify<CName>(EdListMessage::Deleted, carver);
    Notify<CItem>(EdListMessage::Changed, AddItem({.name = "Bolts"}));
    // Here acme is a vendor and the wizard still runs, so it is the kind of message alone that is
    // not acted on.
    Notify<CName>(EdListMessage::Merged, acme);
    // Changes like the next two are followed while the wizard runs; only the flag makes them pass
    // without a call.
    Wizard().running = false;
    Notify<CName>(EdListMessage::Changed, acme);
    Notify<CAccnt>(EdListMessage::Changed, fees);
    EXPECT_THAT(ViewModelCalls(), ElementsAre());
}

// What a transaction notice carries, and whether the accounts are reloaded for it. Without a
// transaction the notice holds a null pointer.
struct PaymentCase
{
    TransChangedNotifyMsg kind;
    TViewType type;
    bool withTransaction;
    bool reloads;
};

class PaymentChange : public WizardChanges, public testing::WithParamInterface<PaymentCase>
{
};

TEST_P(PaymentChange, ReloadsTheAccountsForAPaymentOrADeletion)
{
    const PaymentCase& given = GetParam();
    TransTag trans(std::make_shared<TransactionRecord>());
    Send(CNotifyDataTransChanged{given.kind, given.withTransaction ? &trans : nullptr, 7, given.type});
    // Counts exactly one reload or none, so a notice answered twice fails too.
    EXPECT_EQ(CallCount("Morv1099ViewModel::ReloadAccountData"), given.reloads ? 1u : 0u);
}

using enum TransChangedNotifyMsg;
// A deletion reloads even for a deposit and without a transaction, whereas a modified deposit does
// not. A check is passed over when its transaction is missing or when it is merely refreshed.
INSTANTIATE_TEST_SUITE_P(Wizard1099, PaymentChange,
                         testing::Values(PaymentCase{DeleteCompleted, TViewType::Deposit, false, true},
                                         PaymentCase{Added, TViewType::Check, true, true},
                                         PaymentCase{Modified, TViewType::Bill, true, true},
                                         PaymentCase{ModifiedIndirectly, TViewType::BillPaymentCheck, true, true},
                                         PaymentCase{Added, TViewType::CreditCardCharge, true, true},
                                         PaymentCase{Modified, TViewType::GeneralJournal, true, true},
                                         PaymentCase{Modified, TViewType::Deposit, true, false},
                                         PaymentCase{ModifiedIndirectly, TViewType::Check, false, false},
                                         PaymentCase{Refreshed, TViewType::Check, true, false}));

TEST_F(WizardChanges, TheWindowStartsWhereTheHostSaysAndTheReportRefreshesOnlyWhileItRuns)
{
    // The screen and flow come from this state, while the launch call itself gives the parent
    // window, place and size.
    The<Forms1099>().screen = 3;
    The<Forms1099>().flow = Form1099TypeTag::Nec;
    EXPECT_NE(LaunchMorv1099Wizard(MainWindow(), 1, 2, 300, 400), nullptr);
    EXPECT_THAT(LastCallTo("Morv1099WizardWindow::Launch"), testing::IsSupersetOf({"3", "1"}));

    RefreshReportData();
    Wizard().running = false;
    RefreshReportData();
    // Two refreshes were asked for and one is counted, as the second came after the wizard had
    // stopped.
    EXPECT_EQ(CallCount("Morv1099ViewModel::NotifyReportRefresh"), 1u);

    // The running flag is off by now, and unloading still releases the vendor data and then closes
    // the window, in that order.
    Unload1099Wizard(true);
    EXPECT_THAT(CallOrder({"ReleaseVendorData", "Close1099Wizard"}),
                ElementsAre("ReleaseVendorData", "Close1099Wizard"));
    EXPECT_THAT(LastCallTo("Close1099Wizard"), ElementsAre("true"));
}

// A stored value of the switch and the answer it gives; nullopt stands for a company without the
// message.
struct UploadCase
{
    std::optional<std::string> value;
    int enabled;
};

// Needs a company but none of the wizard's records, so it builds on HostTest directly.
class UploadSwitch : public HostTest, public testing::WithParamInterface<UploadCase>
{
};

TEST_P(UploadSwitch, IsOffOnlyForFALSE)
{
    OpenCompany();
    if (GetParam().value)
        AddMessage({.context = "Is1099MiscUploadFeatureEnabled", .value = *GetParam().value});
    EXPECT_EQ(Is1099MiscUploadEnable(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Wizard1099, UploadSwitch,
                         testing::Values(UploadCase{"FALSE", 0}, UploadCase{"TRUE", 1}, UploadCase{"", 1},
                                         UploadCase{std::nullopt, 1}));

TEST_F(WizardChanges, TheUploadSwitchIsReadOnceACompanyFile)
{
    AddMessage({.context = "Is1099MiscUploadFeatureEnabled", .value = "FALSE"});
    EXPECT_EQ(Is1099MiscUploadEnable(), 0);
    // Takes away the stored FALSE. The answer stays 0 because it was kept from the first call;
    // after the open-system notice the next call reads again, finds no message and gives 1.
    The<Messages>() = Messages();
    EXPECT_EQ(Is1099MiscUploadEnable(), 0);
    Send<CNotifyDataOpenSystem>();
    EXPECT_EQ(Is1099MiscUploadEnable(), 1);
}

TEST_F(WizardChanges, AFailingMessageDatabaseLeavesTheUploadOnAndIsLogged)
{
    AddMessage({.context = "Is1099MiscUploadFeatureEnabled", .value = "FALSE"});
    // The stored FALSE cannot be read now, so the answer is the same 1 as for a missing message.
    Fail("IMessageDatabase::Lookup");
    EXPECT_EQ(Is1099MiscUploadEnable(), 1);
    EXPECT_THAT(LoggedErrors(), ElementsAre(testing::StartsWith("CatchError: Unrecoverable Error: COM Error in "
                                                                "morv1099mgr file, Is1099MiscUploadEnable function")));
}

} // namespace

namespace {

// A smaller company than the fixture's, built by a plain function for the sweep. It does not
// subscribe to the repository events; RunTheWizard does that itself.
void ArrangeWizardCompany()
{
    OpenCompany();
    const int expenses = AddAccount({.name = "Expenses", .type = AccntTypeType::Expense, .number = "6000"});
    AddAccount({.name = "Rent", .parent = expenses, .type = AccntTypeType::Expense});
    AddCategory1099(
        {.box = wizard1099_test::kRentsBox, .threshold = BalType::FromCents(60000), .accounts = {expenses}});
    AddVendor({.name = "Acme", .taxId = "12-3456789", .is1099 = true});
    AddMessage({.context = "Is1099MiscUploadFeatureEnabled", .value = "FALSE"});
}

// The wizard's whole round: open, load every list, save every list, follow a vendor changed in the host, close.
void RunTheWizard()
{
    auto& wizard = The<standin::Wizard1099>();
    // Assigns a fresh state in place, so rows and the running flag of an earlier run do not carry
    // over and the reference stays good.
    wizard = standin::Wizard1099();
    LaunchMorv1099Wizard(MainWindow(), 0, 0, 800, 600);
    SubscribeToMorv1099RepositoryEvents();
    wizard1099_test::Call<MorvVendorCollection>("RegisterForMorvVendorLoadCommand", wizard.vendors);
    wizard1099_test::Call<Morv1099VendorCollection>("RegisterForMorv1099VendorLoadCommand", wizard.vendors1099);
    wizard1099_test::Call<Morv1099AccountCollection>("RegisterForMorv1099AccountLoadCommand", wizard.accounts1099);
    wizard1099_test::Call<MorvAccountCollection>("RegisterForMorvAccountLoadCommand", wizard.allAccounts);
    wizard1099_test::Call<Morv1099ThresholdCollection>("RegisterForMorv1099ThresholdLoadCommand", wizard.thresholds);
    // The updates hand back the very lists that the loads above filled, so they work on the
    // company's own records.
    wizard1099_test::Call<MorvVendorCollection>("RegisterForMorvVendorUpdateCommand", wizard.vendors);
    wizard1099_test::Call<Morv1099VendorCollection>("RegisterForMorv1099VendorUpdateCommand", wizard.vendors1099);
    wizard1099_test::Call<Morv1099AccountCollection>("RegisterForMorv1099AccountUpdateCommand", wizard.accounts1099);
    wizard1099_test::Call<MorvAccountCollection>("RegisterForMorvAccountUpdateCommand", wizard.allAccounts);
    wizard1099_test::Call<Morv1099ThresholdCollection>("RegisterForMorv1099ThresholdUpdateCommand", wizard.thresholds);
    // Left until the saves are done, so the vendor edit below is the change to be followed.
    wizard.running = true;
    const int acme = FindInList(EdListTypeType::Names, "Acme");
    // A result of 0 means that no such name was found, and the edit is skipped.
    if (acme)
        EditInList<NameRecord>(acme, [](NameRecord& vendor) { vendor.taxId = "98-7654321"; });
    // The answer is dropped; the call makes the message lookup part of the round.
    Is1099MiscUploadEnable();
    Unload1099Wizard(true);
}

// The callbacks and the listener are the managed layer's and the host's calls: an exception may leave them.
FAULT_SWEEP(Wizard1099,
            {.name = "LoadSaveFollow", .arrange = ArrangeWizardCompany, .act = RunTheWizard, .mayThrow = true});

} // namespace
