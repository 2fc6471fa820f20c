/*
 * Checks the account balances section of the left pane, from the first load to the changes that
 * follow it. Loading builds rows from the account list, the user's stored choice and the account
 * number preference. Afterwards, edits, saved transactions, preference changes and notices either
 * refresh a row, remove it or rebuild the section. The number of ClearAccountDetails calls tells a
 * rebuild from a refresh, so the counts below include the initial load unless the journal was
 * cleared after it.
 */
#include "platform/host/EditListLib/Notices.h"
#include "standin/control/Company.h"
#include "standin/control/LeftNavPane.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "tessara/navigation.h"
#include "tests/support/FaultSweep.h"

using enum AccntTypeType;
using Row = LeftNavPane::AccountRow;

namespace {

BalType Dollars(int amount)
{
    return BalType::FromCents(amount * 100);
}

// A choice takes two preferences, the accounts and a mark that choosing is done. A mark that is
// not empty counts, whatever its text; with an empty mark the accounts are ignored.
void Choose(const Texts& recNums, const std::string& done = "1")
{
    CurrentUser().preferences["CustomizeAccountBalancesAccountList"] = recNums;
    CurrentUser().preferences["CustomizeAccountBalancesDone"] = {done};
}

Texts Chosen()
{
    return CurrentUser().preferences["CustomizeAccountBalancesAccountList"];
}

class LeftPaneBalances : public HostTest
{
protected:
    LeftPaneBalances() { OpenCompany(); }

    LeftNavPane& pane = The<LeftNavPane>();
};

TEST_F(LeftPaneBalances, WithoutAChoiceEveryAccountOfTheDefaultTypesIsShownAsTheUserReadsIt)
{
    const int bank = AddAccount({.name = "Checking", .number = "1000", .balance = Dollars(250)});
    // A parent shows its own balance plus those below it: 250 + 50 gives the 300.00 expected for
    // Checking.
    AddAccount({.name = "Petty", .parent = bank, .balance = Dollars(50)});
    // Three accounts stay out of the section: this hidden one, Fees because an expense account is
    // not among the default types, and Bills because its balance is secret.
    AddAccount({.name = "Old", .hidden = true});
    AddAccount({.name = "Fees", .type = Expense, .balance = Dollars(9)});
    // The credit card balance is shown with its sign turned, so -1234 reads 1,234.00.
    const int card = AddAccount({.name = "Visa", .type = CreditCard, .balance = Dollars(-1234)});
    AddAccount({.name = "Owed", .type = AccountsReceivable, .number = "12000", .balance = Dollars(0)});
    AddAccount({.name = "Bills", .type = AccountsPayable, .balance = Dollars(-40), .balanceSecret = true});
    SetPref("UseANumbers", true);
    // The card is named but the mark is empty, so this is no choice and the default types apply.
    Choose({std::to_string(card)}, "");

    LoadAccountDetails();

    // A row holds id, number, name, type and balance. The number goes before the name only where
    // there is one, and a zero balance is shown as an empty text.
    EXPECT_THAT(pane.balances,
                ElementsAre(Row{"1", "1000", "1000 \xB7 Checking", "Bank", "300.00"},
                            Row{"2", "", "Petty", "Bank", "50.00"}, Row{"5", "", "Visa", "Credit Card", "1,234.00"},
                            Row{"6", "12000", "12000 \xB7 Owed", "Accounts Receivable", ""}));
    // Loading by default types leaves the sort type unset; a stored choice sets it.
    EXPECT_FALSE(pane.balancesSortType.has_value());
}

TEST_F(LeftPaneBalances, TheUsersChoiceIsShownInItsOrderAndSorted)
{
    const int bank = AddAccount({.name = "Bank"});
    const int fees = AddAccount({.name = "Fees", .type = Expense, .balance = Dollars(9)});
    // The type 16 has no text to show, so that field stays empty, and the eight digits of the
    // number are cut to seven.
    const int odd = AddAccount({.name = "Odd", .type = AccntTypeType(16), .number = "12345678"});
    Choose({std::to_string(odd), std::to_string(fees), std::to_string(bank)}, "anything");
    // Switched off, the preference removes the number from the name, but the row's own number
    // field is still filled.
    SetPref("UseANumbers", false);

    LoadAccountDetails();
    EXPECT_THAT(pane.balances, ElementsAre(Row{"3", "1234567", "Odd", "", ""}, Row{"2", "", "Fees", "Expense", "9.00"},
                                           Row{"1", "", "Bank", "Bank", ""}));
    EXPECT_EQ(pane.balancesSortType, 0);

    Choose({});
    pane = {};
    LoadAccountDetails();
    EXPECT_THAT(pane.balances, IsEmpty());
    EXPECT_EQ(pane.balancesSortType, 0) << "an empty choice is still a choice";
}

TEST_F(LeftPaneBalances, NothingChangesWithoutTheRightToSeeTheAccounts)
{
    AddAccount({.name = "Bank"});
    // A row that no account here would produce. If it is still there at the end, neither the load
    // nor the preference change touched the section.
    pane.balances = {{.id = "9"}};
    DenyList(EdListTypeType::Accounts, kAccountsView, ListAction::View);
    LoadAccountDetails();
    ChangePref("UseANumbers", true);
    EXPECT_THAT(pane.BalanceIds(), ElementsAre("9"));
}

TEST_F(LeftPaneBalances, SavedTransactionsAndEditedAccountsReachTheirRows)
{
    const int bank = AddAccount({.name = "Bank", .balance = Dollars(100)});
    const int income = AddAccount({.name = "Sales", .type = Income});
    const int card = AddAccount({.name = "Card", .type = CreditCard});
    LoadAccountDetails();

    // The deposit of 25 raises the bank's 100 to 125.00 without a new load.
    SaveTransaction({.type = TViewType::Deposit,
                     .date = {2024, 3, 15},
                     .account = bank,
                     .amount = Dollars(25),
                     .lines = {{.account = income, .amount = Dollars(25)}}});
    EXPECT_EQ(pane.BalanceOf(bank), "125.00");
    EditInList<AccountRecord>(bank, [](AccountRecord& account) { account.balance = Dollars(200); });
    EXPECT_EQ(pane.BalanceOf(bank), "200.00");
    // The one call is that of the first load, so both balances above were updated in place.
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::ClearAccountDetails"), 1u);

    // A new account, or a new name, gives the account another place in the list, so the whole section is built again.
    SaveNewInList(AccountRecord{.name = "Savings"});
    EXPECT_THAT(pane.BalanceIds(), ElementsAre(std::to_string(bank), std::to_string(card), "4"));
    EditInList<AccountRecord>(card, [](AccountRecord& account) { account.name = "A card"; });
    // One load, one new account and one new name make three.
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::ClearAccountDetails"), 3u);
}

TEST_F(LeftPaneBalances, AHiddenOrDeletedAccountLeavesTheSectionAndTheChoice)
{
    const int bank = AddAccount({.name = "Bank"});
    const int cash = AddAccount({.name = "Cash"});
    const int card = AddAccount({.name = "Card", .type = CreditCard});
    // Cash is mentioned twice on purpose, to show how much of the choice is removed when it is
    // hidden.
    Choose({std::to_string(cash), std::to_string(bank), std::to_string(cash), std::to_string(card)});
    LoadAccountDetails();

    EditInList<AccountRecord>(cash, [](AccountRecord& account) { account.hidden = true; });
    EXPECT_THAT(pane.BalanceIds(), ElementsAre(std::to_string(bank), std::to_string(card)));
    // The second mention of Cash remains in the choice, but it brings no row back while the
    // account is hidden.
    EXPECT_EQ(Chosen(), (Texts{std::to_string(bank), std::to_string(cash), std::to_string(card)}))
        << "only the first mention goes";

    DeleteFromList(EdListTypeType::Accounts, card);
    EXPECT_THAT(pane.BalanceIds(), ElementsAre(std::to_string(bank)));
    EXPECT_EQ(Chosen(), (Texts{std::to_string(bank), std::to_string(cash)}));

    // There is no new load after reopening; the edit below must still reach the row of the chosen
    // account.
    CloseCompany();
    OpenCompany();
    EditInList<AccountRecord>(bank, [](AccountRecord& account) { account.balance = Dollars(3); });
    EXPECT_EQ(pane.BalanceOf(bank), "3.00") << "the choice outlives the company file";
}

TEST_F(LeftPaneBalances, AncestorsAreRefreshedAndGoOnlyWhenBothHiddenAndMarked)
{
    const int top = AddAccount({.name = "Top"});
    // Hidden from the start but never marked for deletion. It is in the choice, so it gets a row,
    // and it is later touched as an ancestor of the leaf.
    const int middle = AddAccount({.name = "Middle", .parent = top, .hidden = true});
    const int leaf = AddAccount({.name = "Leaf", .parent = middle, .balance = Dollars(5)});
    Choose({std::to_string(top), std::to_string(middle), std::to_string(leaf)});
    LoadAccountDetails();
    // The balance of the leaf is counted through two levels.
    EXPECT_EQ(pane.BalanceOf(top), "5.00");

    // Set in the store itself and not through EditInList, so that the edit on the next line finds
    // the account marked as well as hidden.
    ListStore::Of(EdListTypeType::Accounts).At(top).markedForDeletion = true;
    EditInList<AccountRecord>(top, [](AccountRecord& account) { account.hidden = true; });
    // The edited account goes as soon as it is hidden, marked or not. Its ancestor Middle is
    // judged more leniently and keeps its row, now with 7.00.
    EditInList<AccountRecord>(leaf,
                              [](AccountRecord& account) { account.balance = Dollars(7), account.hidden = true; });

    EXPECT_THAT(pane.BalanceIds(), ElementsAre(std::to_string(middle)));
    EXPECT_EQ(pane.BalanceOf(middle), "7.00") << "hidden but not marked: refreshed";
    EXPECT_EQ(Chosen(), Texts{std::to_string(middle)});
}

TEST_F(LeftPaneBalances, OnlyTheAccountNumberPreferenceReloads)
{
    AddAccount({.name = "Bank", .number = "10"});
    LoadAccountDetails();
    ChangePref("SalesTaxEnabled", true);
    EXPECT_THAT(pane.balances, ElementsAre(Row{"1", "10", "Bank", "Bank", ""}));
    ChangePref("UseANumbers", true);
    EXPECT_THAT(pane.balances, ElementsAre(Row{"1", "10", "10 \xB7 Bank", "Bank", ""}));
    // The load and the account number preference account for both calls, so the sales tax
    // preference caused none.
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::ClearAccountDetails"), 2u);
}

TEST_F(LeftPaneBalances, ANoticeWithoutAnAccountReloadsOnlyForTheAccountsList)
{
    const int bank = AddAccount({.name = "Bank"});
    const int fees = AddAccount({.name = "Fees", .type = Expense});
    LoadAccountDetails();
    // Leaves the first load out of the counts below.
    ClearJournal();

    const CAccnt unshown(fees);
    using enum EdListMessage;
    // None of these three notices may change the section: the first concerns an account without a
    // row, the second is a merge that names no account, and the third belongs to another list.
    Send(CNotifyDataEdListElementForUI{.message = Refreshed, .list = GetAccntListPtr(), .element = &unshown});
    Send(CNotifyDataEdListElementForUI{.message = Merged, .list = GetAccntListPtr()});
    Send(CNotifyDataEdListElementForUI{.message = Changed, .list = GetNameListPtr()});
    EXPECT_THAT(pane.BalanceIds(), ElementsAre(std::to_string(bank)));
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::ClearAccountDetails"), 0u);

    // A change to the accounts list that names no account cannot be tied to a row, so the section
    // is rebuilt.
    Send(CNotifyDataEdListElementForUI{.message = Changed, .list = GetAccntListPtr()});
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::ClearAccountDetails"), 1u);
}

// A numbered parent with a child, so that a load has to add up balances and put a number before a
// name.
void OpenWithAccounts()
{
    OpenCompany();
    const int bank = AddAccount({.name = "Bank", .number = "1"});
    AddAccount({.name = "Sub", .parent = bank});
    SetPref("UseANumbers", true);
}

// Follow loads while it is being arranged, which leaves the hiding and the preference change as
// its action.
FAULT_SWEEP(LeftPaneBalances,
            {.name = "Load", .arrange = OpenWithAccounts, .act = LoadAccountDetails, .mayThrow = true},
            {.name = "Follow",
             .arrange = [] { OpenWithAccounts(), LoadAccountDetails(); },
             .act =
                 [] {
                     // Sub is the second account added and so has the number 2.
                     EditInList<AccountRecord>(2, [](AccountRecord& account) { account.hidden = true; });
                     ChangePref("UseANumbers", false);
                 },
             .mayThrow = true});

} // namespace
