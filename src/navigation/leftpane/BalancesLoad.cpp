// The balances section's first load, and how it follows the accounts and the company's preferences afterwards.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "src/navigation/leftpane/AccountBalances.h"
#include "tessara/navigation.h"

namespace {

CLeftNavBalancesDataChangedHandler g_balances;

bool IsAccountsList(const EdListTag* list)
{
    return list && list == GetAccntListPtr();
}

void UpdateShownAccount(CLeftNavBalancesDataChangedHandler& listener, CAccnt& account)
{
    LeftNavPaneViewModel pane;
    const AccountRow row = RowNaming(account);
    if (!pane.IsAccountPresentInBalancesView(row->GetWrapper()))
        return;
    // Either one takes the account itself off; its ancestors go only when they are both.
    if (account.GetIsHidden() || account.GetMarkedForDeletion())
    {
        pane.DeleteAccountDetails(row->GetWrapper());
        RemoveAccountFromBalancesList(&listener, account);
        UpdateParentAccountsInLeftNavBar(&listener, account, pane);
    }
    else if (FillLeftNavAccountDetails(row.get(), account) == 1)
        pane.UpdateAccountDetails(row->GetWrapper());
}

void RemoveShownAccount(CLeftNavBalancesDataChangedHandler& listener, CAccnt& account)
{
    LeftNavPaneViewModel pane;
    const AccountRow row = RowNaming(account);
    if (!pane.IsAccountPresentInBalancesView(row->GetWrapper()))
        return;
    pane.DeleteAccountDetails(row->GetWrapper());
    RemoveAccountFromBalancesList(&listener, account);
}

} // namespace

CLeftNavBalancesDataChangedHandler& BalancesListener()
{
    return g_balances;
}

void CLeftNavBalancesDataChangedHandler::OnNotify(const CNotifyDataEdListElementForUI& notice)
{
    using enum EdListMessage;
    if (notice.message != Changed && notice.message != Deleted && notice.message != Refreshed)
        return;
    if (!notice.element)
    {
        if (notice.message == Changed && IsAccountsList(notice.list))
            ReloadAccountBalancesInLeftNavBar(this);
        return;
    }
    if (notice.element->GetListType() != EdListTypeType::Accounts)
        return;
    if (const CAccnt changed(*notice.element); !changed.IsValid())
        return;
    CAccnt account(notice.element->GetRecNum(), FeatureType::Read);
    if (!PasswordShowBalances(account))
        return;

    if (notice.message == Deleted)
        return RemoveShownAccount(*this, account);
    // An account that moved within the list moves in the section too.
    if (notice.oldSortKey != notice.newSortKey)
        return ReloadAccountBalancesInLeftNavBar(this);
    UpdateShownAccount(*this, account);
}

void CLeftNavBalancesDataChangedHandler::OnNotify(const CNotifyDataPrefsChanged& notice)
{
    if (notice.before && notice.after && notice.before->GetUseANumbers() != notice.after->GetUseANumbers())
        ReloadAccountBalancesInLeftNavBar(this);
}

void LoadAccountDetails()
{
    LeftNavPaneViewModel pane;
    if (!MayViewAccounts())
        return;
    pane.ClearAccountDetails();

    Util::TString customisation;
    std::vector<Util::TString> chosen;
    static_cast<void>(DBPreferences::GetUserDBPreferenceArray("CustomizeAccountBalancesAccountList", chosen));
    static_cast<void>(DBPreferences::GetUserDBPreference("CustomizeAccountBalancesDone", customisation));
    LeftNavDataHelper::SetViewBalancesParams(customisation, chosen);

    // Only the user's own choice is sorted here.
    if (ForEachBalancesAccount(g_balances, AddAccountBalanceRow))
        pane.SetSortTypeForAccountBalanceList(0);
}
