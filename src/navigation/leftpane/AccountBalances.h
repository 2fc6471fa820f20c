#pragma once

// The balances section of the pane: one row per account, either those that the user chose or every account of the
// default types. None of these catches: an error goes back to the caller.

#include "platform/host/EditListLib/Notices.h"
#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/interop/LeftNavPane.h"

#include <memory>
#include <vector>

// Keeps the section up to date for the whole load, and holds the user's choice of accounts, which LoadAccountDetails
// sets. The choice outlives the company file on purpose: the next load replaces it.
class CLeftNavBalancesDataChangedHandler : public CNotify<CNotifyDataEdListElementForUI>,
                                           public CNotify<CNotifyDataPrefsChanged>
{
public:
    // Not empty once the user has chosen; the chosen accounts are record numbers in decimal, in display order.
    Util::TString customisation;
    std::vector<Util::TString> chosenAccounts;

private:
    void OnNotify(const CNotifyDataEdListElementForUI& notice) override;
    void OnNotify(const CNotifyDataPrefsChanged& notice) override;
};

// The one listener.
CLeftNavBalancesDataChangedHandler& BalancesListener();

using AccountRow = std::unique_ptr<CLeftNavAccountDetails>;

// A row that names the account, for the view model to find its own.
AccountRow RowNaming(const CAccnt& account);

bool MayViewAccounts();

// Each account that the section is to show, in its order. True when that is the user's choice.
bool ForEachBalancesAccount(const CLeftNavBalancesDataChangedHandler& listener, void (*visit)(CAccnt&));

// Fills the five texts; 0, with the row untouched, when the user may not see the account's balance.
int FillLeftNavAccountDetails(CLeftNavAccountDetails* row, CAccnt& account);
// Shows the account, unless the user may not see its balance.
void AddAccountBalanceRow(CAccnt& account);
// Builds the section again, when the user may see the accounts list.
void ReloadAccountBalancesInLeftNavBar(CLeftNavBalancesDataChangedHandler* listener);
// Takes the first mention of the account out of the user's choice, and saves what is left.
void RemoveAccountFromBalancesList(CLeftNavBalancesDataChangedHandler* listener, CAccnt& account);
// Refreshes each shown ancestor of the account; one that is both hidden and marked for deletion goes.
void UpdateParentAccountsInLeftNavBar(CLeftNavBalancesDataChangedHandler* listener, CAccnt& account,
                                      LeftNavPaneViewModel& pane);
