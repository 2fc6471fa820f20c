/*
 * Keeps an in-memory model of a navigation pane: its icons, favourite reports, account balances
 * and current date, all in the single LeftNavPane that Pane() reaches. Callers fill a wrapper
 * through the setters of CLeftNavAccountDetails or MorvShortCuts, and the view model then copies
 * the wrapper's contents into the pane. View model calls that change the pane first pass their
 * name and arguments to Record or Ask; many others do that and nothing more. BalanceOf and
 * BalanceIds read the stored balances back as text.
 */
#include "platform/interop/LeftNavPane.h"

#include "standin/control/Callbacks.h"
#include "standin/control/Ledger.h"
#include "standin/control/LeftNavPane.h"
#include "standin/control/Windows.h"

#include <algorithm>

using namespace standin;

// Pairs the row being filled in with a loan that lives exactly as long as the wrapper. Only the
// row is copied into the pane, so the loan tracks holders of wrappers, not rows on show.
struct LeftNavAccDetailWrapper
{
    LeftNavPane::AccountRow row;
    Loan loan{kAccountRowHolders};
};

// Same pairing as for account rows, but counted under its own kIconHolders account.
struct MorvShortCutsWrapper
{
    LeftNavPane::Icon icon;
    Loan loan{kIconHolders};
};

namespace {

// Shared by the free helpers and the view model, so that they all work on the same pane and state
// persists from one call to the next.
LeftNavPane& Pane()
{
    return The<LeftNavPane>();
}

// Turns the wide text of the interface into the narrow std::string form in which the pane stores
// and compares its values.
std::string Text(const wchar_t* text)
{
    return Value(text).Text();
}

// Gives an iterator to the first row with this id, or end() when there is none. It points into the
// live list, so use it before anything adds or removes rows.
auto FindRow(const std::string& id)
{
    return std::ranges::find(Pane().balances, id, &LeftNavPane::AccountRow::id);
}

} // namespace

std::optional<std::string> LeftNavPane::BalanceOf(int recNum) const
{
    // Ids are stored as text, so the number is matched by its plain decimal form: 42 finds a row
    // with id "42" but not one with id "042". If several rows share an id, the first one answers.
    const auto found = std::ranges::find(balances, std::to_string(recNum), &AccountRow::id);
    return found == balances.end() ? std::nullopt : std::optional(found->balance);
}

std::vector<std::string> LeftNavPane::BalanceIds() const
{
    // Ids come back in list order, with duplicates kept, as copies that later changes to the pane
    // do not affect.
    std::vector<std::string> ids;
    for (const AccountRow& row : balances)
        ids.push_back(row.id);
    return ids;
}

// The fifteen texts go into m_fields in parameter order. They all have the same type, so the
// compiler cannot catch two swapped arguments; keep the parameter list and the initializer in
// step.
LNPMorvTransaction::LNPMorvTransaction(wchar_t* type, wchar_t* id, wchar_t* reference, wchar_t* name, wchar_t* nameId,
                                       wchar_t* amount, wchar_t* openBalance, wchar_t* date, wchar_t* dueDate,
                                       wchar_t* contact, wchar_t* status, wchar_t* memo, wchar_t* quantity,
                                       wchar_t* account, wchar_t* otherAccount)
    : m_fields{type,    id,      reference, name, nameId,   amount,  openBalance, date,
               dueDate, contact, status,    memo, quantity, account, otherAccount}
{
}

const wchar_t* LNPMorvTransaction::ObjectConstructed() const
{
    return ConstructedText("LNPMorvTransaction::ObjectConstructed");
}

// The wrapper is owned here from construction to destruction, so the setters can use it without a
// null check.
CLeftNavAccountDetails::CLeftNavAccountDetails() : m_wrapper(new LeftNavAccDetailWrapper) {}

CLeftNavAccountDetails::~CLeftNavAccountDetails()
{
    // Also ends the wrapper's loan. Rows already added to the pane are copies and outlive this
    // object.
    delete m_wrapper;
}

void CLeftNavAccountDetails::SetAccID(wchar_t* text)
{
    m_wrapper->row.id = Text(text);
}

void CLeftNavAccountDetails::SetAccNo(wchar_t* text)
{
    m_wrapper->row.number = Text(text);
}

void CLeftNavAccountDetails::SetAccName(wchar_t* text)
{
    m_wrapper->row.name = Text(text);
}

void CLeftNavAccountDetails::SetAccType(wchar_t* text)
{
    m_wrapper->row.type = Text(text);
}

void CLeftNavAccountDetails::SetAccBalance(wchar_t* text)
{
    m_wrapper->row.balance = Text(text);
}

MorvShortCuts::MorvShortCuts() : m_wrapper(new MorvShortCutsWrapper) {}

MorvShortCuts::~MorvShortCuts()
{
    // Ends the icon wrapper's loan; icons already added to the pane stay there.
    delete m_wrapper;
}

void MorvShortCuts::SetTitle(wchar_t* text)
{
    m_wrapper->icon.title = Text(text);
}

void MorvShortCuts::SetMorvCommand(wchar_t* text)
{
    m_wrapper->icon.command = Text(text);
}

void MorvShortCuts::SetImage(wchar_t* text)
{
    m_wrapper->icon.image = Text(text);
}

void MorvShortCuts::SetBatchCommand(std::int64_t command)
{
    m_wrapper->icon.batchCommand = command;
}

void MorvShortCuts::SetToolTip(wchar_t* text)
{
    m_wrapper->icon.toolTip = Text(text);
}

void LeftNavPaneViewModel::Initialize()
{
    Record("LeftNavPaneViewModel::Initialize");
    Pane().initialized = true;
}

void LeftNavPaneViewModel::Cleanup()
{
    Record("LeftNavPaneViewModel::Cleanup");
    // Only the flag is lowered; icons, favourites and balances stay until their own clearing
    // calls.
    Pane().initialized = false;
}

void LeftNavPaneViewModel::DataAboutToCloseSystem()
{
    Record("LeftNavPaneViewModel::DataAboutToCloseSystem");
}

void LeftNavPaneViewModel::SetWindowExpanded(bool expanded)
{
    Record("LeftNavPaneViewModel::SetWindowExpanded", expanded);
}

void LeftNavPaneViewModel::SetLeftNavBarPaneCollapseButtonState(bool state)
{
    Record("LeftNavPaneViewModel::SetLeftNavBarPaneCollapseButtonState", state);
}

void LeftNavPaneViewModel::ChangeConfirmed()
{
    Record("LeftNavPaneViewModel::ChangeConfirmed");
}

void LeftNavPaneViewModel::ChangeCancelled()
{
    Record("LeftNavPaneViewModel::ChangeCancelled");
}

void LeftNavPaneViewModel::Add(MorvShortCutsWrapper* icon)
{
    Record("LeftNavPaneViewModel::Add", icon->icon.title);
    // Copies the icon, so later setter calls on the caller's object do not reach the pane. The
    // icon's position in this list is the index that UpdateIconImage takes.
    Pane().icons.push_back(icon->icon);
}

void LeftNavPaneViewModel::RemoveAll()
{
    Record("LeftNavPaneViewModel::RemoveAll");
    Pane().icons.clear();
}

void LeftNavPaneViewModel::UpdateIconImage(int index, BSTR path)
{
    Record("LeftNavPaneViewModel::UpdateIconImage", index, path);
    // The sign is tested before the cast to an unsigned type. With three icons, 0 to 2 replace an
    // image, while -1 and 3 are recorded but change nothing.
    if (index >= 0 && static_cast<std::size_t>(index) < Pane().icons.size())
        Pane().icons[index].image = Text(path);
}

void LeftNavPaneViewModel::RefreshMyAppsPane()
{
    Record("LeftNavPaneViewModel::RefreshMyAppsPane");
}

void LeftNavPaneViewModel::InvokeOrbixAppCommandHandler(BSTR command)
{
    Record("LeftNavPaneViewModel::InvokeOrbixAppCommandHandler", command);
}

int LeftNavPaneViewModel::GetLoginStateForMyApps()
{
    return Ask("LeftNavPaneViewModel::GetLoginStateForMyApps").Or(0);
}

void LeftNavPaneViewModel::AddItemToOpenWindowList(std::int64_t id, BSTR title)
{
    Record("LeftNavPaneViewModel::AddItemToOpenWindowList", id, title);
}

void LeftNavPaneViewModel::RemoveItemFromOpenWindowList(BSTR title)
{
    Record("LeftNavPaneViewModel::RemoveItemFromOpenWindowList", title);
}

void LeftNavPaneViewModel::RenameItemInOpenWindowList(std::int64_t id, BSTR title)
{
    Record("LeftNavPaneViewModel::RenameItemInOpenWindowList", id, title);
}

void LeftNavPaneViewModel::FocusItemInOpenWindowList(std::int64_t id)
{
    Record("LeftNavPaneViewModel::FocusItemInOpenWindowList", id);
}

void LeftNavPaneViewModel::OpenWindowsViewSelected()
{
    Record("LeftNavPaneViewModel::OpenWindowsViewSelected");
}

bool LeftNavPaneViewModel::NotifyTransactionAdded(const LNPMorvTransaction* row)
{
    // The row must not be null, as its fields are read at once. Added, modified and deleted rows
    // go to three separate receivers, and the receiver's result is passed back to the caller.
    return Pane().added.Receive("LeftNavPaneViewModel::NotifyTransactionAdded", row->Fields());
}

bool LeftNavPaneViewModel::NotifyTransactionModified(const LNPMorvTransaction* row)
{
    return Pane().modified.Receive("LeftNavPaneViewModel::NotifyTransactionModified", row->Fields());
}

bool LeftNavPaneViewModel::NotifyTransactionDeleted(const LNPMorvTransaction* row)
{
    return Pane().deleted.Receive("LeftNavPaneViewModel::NotifyTransactionDeleted", row->Fields());
}

bool LeftNavPaneViewModel::SetTodayDateInLeftNavBar(BSTR date)
{
    // An answer of false means the date was refused: the pane keeps its earlier date and the
    // caller is told so.
    if (!Ask("LeftNavPaneViewModel::SetTodayDateInLeftNavBar", date).Or(true))
        return false;
    Pane().today = Text(date);
    return true;
}

void LeftNavPaneViewModel::RemoveAllFavoriteReports()
{
    Record("LeftNavPaneViewModel::RemoveAllFavoriteReports");
    Pane().favourites.clear();
}

void LeftNavPaneViewModel::AddFavoriteReport(BSTR id, int type, BSTR title)
{
    Record("LeftNavPaneViewModel::AddFavoriteReport", id, type, title);
    // Appends without looking for an existing id, so adding the same report twice gives two
    // entries. Callers rebuilding the list start with RemoveAllFavoriteReports.
    Pane().favourites.push_back({Text(id), type, Text(title)});
}

void LeftNavPaneViewModel::ClearAccountDetails()
{
    Record("LeftNavPaneViewModel::ClearAccountDetails");
    Pane().balances.clear();
}

void LeftNavPaneViewModel::AddAccountDetails(LeftNavAccDetailWrapper* row)
{
    Record("LeftNavPaneViewModel::AddAccountDetails", row->row.id);
    // Appends a copy with no check for a row of the same id; updating and deleting therefore have
    // to deal with duplicates.
    Pane().balances.push_back(row->row);
}

void LeftNavPaneViewModel::UpdateAccountDetails(LeftNavAccDetailWrapper* row)
{
    Record("LeftNavPaneViewModel::UpdateAccountDetails", row->row.id);
    // Replaces every row with a matching id in place, so the list order holds. An unknown id
    // changes nothing; no row is added for it.
    for (LeftNavPane::AccountRow& shown : Pane().balances)
        if (shown.id == row->row.id)
            shown = row->row;
}

void LeftNavPaneViewModel::DeleteAccountDetails(LeftNavAccDetailWrapper* row)
{
    Record("LeftNavPaneViewModel::DeleteAccountDetails", row->row.id);
    // Removes all rows with this id, duplicates included, and leaves the list as it was when none
    // matches.
    std::erase_if(Pane().balances, [&](const LeftNavPane::AccountRow& shown) { return shown.id == row->row.id; });
}

bool LeftNavPaneViewModel::IsAccountPresentInBalancesView(LeftNavAccDetailWrapper* row)
{
    // The usual answer comes from the actual list, so it follows earlier add, delete and clear
    // calls.
    return Ask("LeftNavPaneViewModel::IsAccountPresentInBalancesView", row->row.id)
        .Or(FindRow(row->row.id) != Pane().balances.end(), false);
}

void LeftNavPaneViewModel::SetSortTypeForAccountBalanceList(int sortType)
{
    Record("LeftNavPaneViewModel::SetSortTypeForAccountBalanceList", sortType);
    // Only the chosen sort type is stored; the rows themselves are not reordered, and BalanceIds
    // still gives them in the order they were added.
    Pane().balancesSortType = sortType;
}

void LeftNavPaneViewModel::FetchTxListReminderCount(BSTR reminderPreference)
{
    Record("LeftNavPaneViewModel::FetchTxListReminderCount", reminderPreference);
}

void LeftNavPaneViewModel::FetchUndepositedFundCount(BSTR countPreference)
{
    Record("LeftNavPaneViewModel::FetchUndepositedFundCount", countPreference);
}

void LeftNavPaneViewModel::SetConflictResolutionToolInfo(BSTR first, BSTR second, BSTR third, int fourth, int fifth)
{
    Record("LeftNavPaneViewModel::SetConflictResolutionToolInfo", first, second, third, fourth, fifth);
}

void LeftNavPaneViewModel::LaunchConflictResolutionToolFromOutside()
{
    Record("LeftNavPaneViewModel::LaunchConflictResolutionToolFromOutside");
}

BSTR LeftNavPaneViewModel::GetOAuthAuthorizationHeaderForTemplateUpload()
{
    return Record("LeftNavPaneViewModel::GetOAuthAuthorizationHeaderForTemplateUpload").Bstr("");
}

BSTR LeftNavPaneViewModel::GetOauthBasedWebResponse(BSTR request)
{
    return Record("LeftNavPaneViewModel::GetOauthBasedWebResponse", request).Bstr("");
}

HWND LeftNavPaneWindow::LaunchLeftNavForm(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("LeftNavPaneWindow::LaunchLeftNavForm", parent, x, y, width, height);
}

void LeftNavPaneWindow::SetBrowserGridFromLeftNav(BSTR browserName)
{
    Record("LeftNavPaneWindow::SetBrowserGridFromLeftNav", browserName);
}

void LeftNavPaneWindow::SetEcoboxVisible(BSTR text)
{
    Record("LeftNavPaneWindow::SetEcoboxVisible", text);
}

void LeftNavPaneWindow::ShowDefaultOfflineEcobox()
{
    Record("LeftNavPaneWindow::ShowDefaultOfflineEcobox");
}

void LeftNavPaneWindow::RunNativeTestCases(BSTR first, BSTR second)
{
    Record("LeftNavPaneWindow::RunNativeTestCases", first, second);
}
