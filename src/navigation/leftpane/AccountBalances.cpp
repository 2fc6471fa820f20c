/*
 * Fills the balances section of the left pane and keeps its rows current. ForEachBalancesAccount
 * picks the accounts, FillLeftNavAccountDetails turns one account into the texts of a row, and the
 * pane's view model is given that row's wrapper. A reload clears the section and adds the rows
 * again, while a parent update walks up from one account and touches only rows that are already
 * shown. The user's choice lives in the listener, so SetViewBalancesParams has to run before a
 * reload that should use it.
 */
#include "src/navigation/leftpane/AccountBalances.h"

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "src/foundation/AccountTypeNames.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/ListElements.h"
#include "src/foundation/Text.h"
#include "tessara/navigation/LeftNavDataHelper.h"

#include <algorithm>
#include <string_view>

namespace {

using enum AccntTypeType;

constexpr AccntTypeType kDefaultTypes[] = {Bank, AccountsReceivable, AccountsPayable, CreditCard};

constexpr std::size_t kLongestNumber = 7;

bool UsesAccountNumbers()
{
    // Without a company there are no numbers to show.
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetUseANumbers();
}

void Set(CLeftNavAccountDetails& row, void (CLeftNavAccountDetails::*setter)(wchar_t*), TextView text)
{
    (row.*setter)(ToBstr(text).Get());
}

// Shown as the user reads it: a credit account's usual balance above zero, and nothing for no balance.
BalType ShownBalance(BalType balance, AccntTypeType type)
{
    // An invalid balance goes back untouched, before the sign or the zero test can hide its flag.
    if (balance.flags & BalType::kInvalid)
        return balance;
    // For a type whose sign is -1, a balance of -250.00 is shown as 250.00, and one of 40.00 as
    // -40.00.
    if (GetATypeSign(type) == -1)
        balance = BalNegate(balance);
    if ((balance.flags & BalType::kEmpty) || balance.value.IsZero())
        return BalType();
    return balance;
}

bool IsChosen(const Util::TString& entry, const CAccnt& account)
{
    return LeadingNumberOrZero(entry) == account.GetRecNum();
}

} // namespace

AccountRow RowNaming(const CAccnt& account)
{
    // Only the id is set, which is what the pane's lookup goes by. The same row can be filled in
    // afterwards.
    AccountRow row = std::make_unique<CLeftNavAccountDetails>();
    Set(*row, &CLeftNavAccountDetails::SetAccID, Formatted("%d", account.GetRecNum()));
    return row;
}

bool MayViewAccounts()
{
    // The account passed is built from record number 0, so the question concerns the list and not
    // one particular account.
    constexpr short kOptions = 1;
    return ListPermissionAvailable(EdListTypeType::Accounts, kAccountsView, ListAction::View,
                                   CAccnt(0, FeatureType::Read), false, kOptions);
}

bool ForEachBalancesAccount(const CLeftNavBalancesDataChangedHandler& listener, void (*visit)(CAccnt&))
{
    // The choice is marked by this text, not by the list. With the text set and no accounts
    // chosen, nothing is visited and the result is still true, so the section is empty instead of
    // falling back to the default types.
    if (!listener.customisation.IsEmpty())
    {
        for (const Util::TString& entry : listener.chosenAccounts)
        {
            // Chosen accounts are not filtered by type or by being hidden, unlike the default walk
            // below.
            CAccnt account(LeadingNumberOrZero(entry), FeatureType::Read);
            visit(account);
        }
        return true;
    }
    ForEachElement<CAccnt>(GetAccntListPtr(), kWholeList, HideType::SkipHidden, [&](CAccnt& account) {
        if (std::ranges::find(kDefaultTypes, account.GetType()) != std::end(kDefaultTypes))
            visit(account);
    });
    return false;
}

int FillLeftNavAccountDetails(CLeftNavAccountDetails* row, CAccnt& account)
{
    // Must stay ahead of the first setter, since callers rely on an unfilled row when the result
    // is 0.
    if (!PasswordShowBalances(account))
        return 0;
    const bool useNumbers = UsesAccountNumbers();
    const AccntTypeType type = account.GetType();
    // Cut to seven characters: "123456789" becomes "1234567". A shorter or empty number is kept as
    // it is.
    const std::string_view number = std::string_view(account.GetNumber()).substr(0, kLongestNumber);

    Set(*row, &CLeftNavAccountDetails::SetAccID, Formatted("%d", account.GetRecNum()));
    Set(*row, &CLeftNavAccountDetails::SetAccNo, number);
    Util::TString name = account.GetName();
    // The number is put before the name only when the preference is on and the account has one.
    // The row's own number field is set either way.
    if (useNumbers && !number.empty())
        name = Util::TString(number.data(), number.size()) + kAccountNumberSeparator + name;
    Set(*row, &CLeftNavAccountDetails::SetAccName, name);
    // A type without a name leaves this text unset.
    if (const char* word = AccountTypeName(type))
        Set(*row, &CLeftNavAccountDetails::SetAccType, word);

    char text[kMoneyTextSize];
    Set(*row, &CLeftNavAccountDetails::SetAccBalance,
        Money2Str(text, ShownBalance(account.GetTotalEndingBal(), type), kMoneyGrouped));
    return 1;
}

void AddAccountBalanceRow(CAccnt& account)
{
    const AccountRow row = std::make_unique<CLeftNavAccountDetails>();
    if (FillLeftNavAccountDetails(row.get(), account) == 1)
        LeftNavPaneViewModel().AddAccountDetails(row->GetWrapper());
}

void ReloadAccountBalancesInLeftNavBar(CLeftNavBalancesDataChangedHandler* listener)
{
    LeftNavPaneViewModel pane;
    // Asked before the section is cleared, so a user without the right keeps what is already
    // there.
    if (!MayViewAccounts())
        return;
    pane.ClearAccountDetails();
    ForEachBalancesAccount(*listener, AddAccountBalanceRow);
}

void RemoveAccountFromBalancesList(CLeftNavBalancesDataChangedHandler* listener, CAccnt& account)
{
    auto& chosen = listener->chosenAccounts;
    // Without a choice there is nothing to take out: the default walk finds its accounts anew each
    // time.
    if (listener->customisation.IsEmpty() || chosen.empty())
        return;
    const auto found =
        std::ranges::find_if(chosen, [&](const Util::TString& entry) { return IsChosen(entry, account); });
    if (found == chosen.end())
        return;
    // The list in memory is shortened first, because that same list is then saved. Taking out the
    // last account leaves the choice in force but empty, so the next reload shows no rows.
    chosen.erase(found);
    static_cast<void>(DBPreferences::SetUserDBPreferenceArray("CustomizeAccountBalancesAccountList", chosen));
}

void UpdateParentAccountsInLeftNavBar(CLeftNavBalancesDataChangedHandler* listener, CAccnt& account,
                                      LeftNavPaneViewModel& pane)
{
    // Climbs until an account has no valid parent. An ancestor that is not shown is passed over,
    // but those above it are still looked at.
    for (CAccnt parent = account.GetParent(); parent.IsValid(); parent = parent.GetParent())
    {
        const AccountRow row = RowNaming(parent);
        if (!pane.IsAccountPresentInBalancesView(row->GetWrapper()))
            continue;
        if (parent.GetIsHidden() && parent.GetMarkedForDeletion())
        {
            // The row goes from the pane and the account from the saved choice; otherwise the next
            // reload would visit it again.
            pane.DeleteAccountDetails(row->GetWrapper());
            RemoveAccountFromBalancesList(listener, parent);
        }
        else if (FillLeftNavAccountDetails(row.get(), parent) == 1)
            pane.UpdateAccountDetails(row->GetWrapper());
    }
}

void LeftNavDataHelper::SetViewBalancesParams(const Util::TString& customisation,
                                              const std::vector<Util::TString>& accounts)
{
    // Replaces the earlier choice entirely and draws nothing; the section changes at its next
    // reload.
    CLeftNavBalancesDataChangedHandler& listener = BalancesListener();
    listener.customisation = customisation;
    listener.chosenAccounts.assign(accounts.begin(), accounts.end());
}
