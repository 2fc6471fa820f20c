#pragma once

// The managed left navigation pane of the main window. Texts cross as BSTRs that stay the caller's; dates as
// "2024-03-15".

#include "platform/windows/Types.h"

#include <array>
#include <cstdint>
#include <span>

// One transaction of the pane. Its texts stay the caller's and must outlive it.
class LNPMorvTransaction
{
public:
    LNPMorvTransaction(wchar_t* type, wchar_t* id, wchar_t* reference, wchar_t* name, wchar_t* nameId, wchar_t* amount,
                       wchar_t* openBalance, wchar_t* date, wchar_t* dueDate, wchar_t* contact, wchar_t* status,
                       wchar_t* memo, wchar_t* quantity, wchar_t* account, wchar_t* otherAccount);

    // "TRUE" when the managed row exists. The text is not the caller's to free.
    const wchar_t* ObjectConstructed() const;
    std::span<wchar_t* const> Fields() const { return m_fields; }

private:
    std::array<wchar_t*, 15> m_fields;
};

// The managed side of an account row or an icon: what the view model takes and keeps.
struct LeftNavAccDetailWrapper;
struct MorvShortCutsWrapper;

// The native holder of one row of the balances section. Made with new; the view model copies what it needs of the
// wrapper, so the holder may be deleted once the view model has been called.
class CLeftNavAccountDetails
{
public:
    CLeftNavAccountDetails();
    CLeftNavAccountDetails(const CLeftNavAccountDetails&) = delete;
    CLeftNavAccountDetails& operator=(const CLeftNavAccountDetails&) = delete;
    ~CLeftNavAccountDetails();

    void SetAccID(wchar_t* text);
    void SetAccNo(wchar_t* text);
    void SetAccName(wchar_t* text);
    void SetAccType(wchar_t* text);
    void SetAccBalance(wchar_t* text);

    LeftNavAccDetailWrapper* GetWrapper() const { return m_wrapper; }

private:
    LeftNavAccDetailWrapper* m_wrapper;
};

// The native holder of one icon of the pane, with the same lifetime rule.
class MorvShortCuts
{
public:
    MorvShortCuts();
    MorvShortCuts(const MorvShortCuts&) = delete;
    MorvShortCuts& operator=(const MorvShortCuts&) = delete;
    ~MorvShortCuts();

    void SetTitle(wchar_t* text);
    void SetMorvCommand(wchar_t* text);
    void SetImage(wchar_t* text);
    void SetBatchCommand(std::int64_t command);
    void SetToolTip(wchar_t* text);

    MorvShortCutsWrapper* GetWrapper() const { return m_wrapper; }

private:
    MorvShortCutsWrapper* m_wrapper;
};

// A handle onto the pane's one view model: any number may be made and dropped. Operations with a result answer false
// when they are refused; the others throw.
class LeftNavPaneViewModel
{
public:
    // The company file's life.
    void Initialize();
    void Cleanup();
    void DataAboutToCloseSystem();

    // The window.
    void SetWindowExpanded(bool expanded);
    void SetLeftNavBarPaneCollapseButtonState(bool state);
    void ChangeConfirmed();
    void ChangeCancelled();

    // Icons and my apps.
    void Add(MorvShortCutsWrapper* icon);
    void RemoveAll();
    void UpdateIconImage(int index, BSTR path);
    void RefreshMyAppsPane();
    void InvokeOrbixAppCommandHandler(BSTR command);
    // Whether the user is signed in to the apps of the pane, as the managed layer counts it.
    int GetLoginStateForMyApps();

    // The open-windows list.
    void AddItemToOpenWindowList(std::int64_t id, BSTR title);
    void RemoveItemFromOpenWindowList(BSTR title);
    void RenameItemInOpenWindowList(std::int64_t id, BSTR title);
    void FocusItemInOpenWindowList(std::int64_t id);
    void OpenWindowsViewSelected();

    // Due transactions, today and favourite reports.
    bool NotifyTransactionAdded(const LNPMorvTransaction* row);
    bool NotifyTransactionModified(const LNPMorvTransaction* row);
    bool NotifyTransactionDeleted(const LNPMorvTransaction* row);
    bool SetTodayDateInLeftNavBar(BSTR date);
    void RemoveAllFavoriteReports();
    void AddFavoriteReport(BSTR id, int type, BSTR title);

    // Account balances, matched by their AccID.
    void ClearAccountDetails();
    void AddAccountDetails(LeftNavAccDetailWrapper* row);
    void UpdateAccountDetails(LeftNavAccDetailWrapper* row);
    void DeleteAccountDetails(LeftNavAccDetailWrapper* row);
    bool IsAccountPresentInBalancesView(LeftNavAccDetailWrapper* row);
    void SetSortTypeForAccountBalanceList(int sortType);

    // Counters shown outside the pane, from their preference texts.
    void FetchTxListReminderCount(BSTR reminderPreference);
    void FetchUndepositedFundCount(BSTR countPreference);

    // The conflict-resolution tool and the template upload.
    void SetConflictResolutionToolInfo(BSTR first, BSTR second, BSTR third, int fourth, int fifth);
    void LaunchConflictResolutionToolFromOutside();
    // The caller frees the answer; null when there is none.
    BSTR GetOAuthAuthorizationHeaderForTemplateUpload();
    static BSTR GetOauthBasedWebResponse(BSTR request);
};

struct LeftNavPaneWindow
{
    static HWND LaunchLeftNavForm(HWND parent, int x, int y, int width, int height);
    static void SetBrowserGridFromLeftNav(BSTR browserName);
    static void SetEcoboxVisible(BSTR text);
    static void ShowDefaultOfflineEcobox();
    static void RunNativeTestCases(BSTR first, BSTR second);
};
