#pragma once

// The chrome of the main window and of forms. Narrow text is in the system code page; a comment says who frees a
// returned text.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"
#include "tessara/navigation/InvoiceDataH.h"
#include "tessara/navigation/LeftNavDataHelper.h"
#include "tessara/navigation/MorvFormNavBarMgr.h"
#include "tessara/navigation/TransactionLeftPaneDataMgr.h"

// Host commands

// Runs "morvw:name?key=value&key=value", now or from the host's message loop.
// 1 when the host ran or queued it; 0 when it failed or the text holds nothing to run.
TESSARA_EXPORT int ProcessMorvCommand(const char* text, bool delayed);
// Runs the command in a "morvane://" or "morvane2://" link and ignores any other. A command that is not to run now,
// may not, or fails, is left to the message loop for one more try. Always 0.
TESSARA_EXPORT int ProcessCustomBrowserCommand(const char* link, bool runNow);

// Kind 0 is a memorised report, by record number; kind 1 a standard report.
TESSARA_EXPORT void DisplayReport(const char* reportId, int kind);
// For these two, a text of nothing but spaces opens nothing.
TESSARA_EXPORT void EnableHelp(const char* topicId);
TESSARA_EXPORT void EnableSearch(const char* searchText);
// An account that has no register gets a report instead.
TESSARA_EXPORT void ShowAccountRegister(int accountRecNum);

// The left navigation pane and the company file

TESSARA_EXPORT void OnCompanyFileOpen();
// Also stops the pane following the company's transactions.
TESSARA_EXPORT void OnCompanyFileClose();

// Today's date; the open bills, invoices, statement charges and sales orders that fall due today, or within so many
// days of it when `days` is 0 or more; the user's favourite reports. The first load of due transactions starts the
// pane following the company's transactions.
TESSARA_EXPORT void LoadTodayDate();
TESSARA_EXPORT void LoadDueTxnData(int days);
TESSARA_EXPORT void LoadFavoriteReportsData();
// The accounts that the user chose for the balances section, or else every bank, receivable, payable and credit-card
// account. Nothing changes when the user may not see the accounts list.
TESSARA_EXPORT void LoadAccountDetails();

// The counts reach their displays from the host's message loop, in the order in which they were left.
TESSARA_EXPORT void DelayUpdateReminder(int count);
TESSARA_EXPORT void DelayUpdateUndepositedFundCount(int count);
// From the counter's preference text; a null text is logged and changes nothing.
TESSARA_EXPORT void FetchTxListReminderCount(const char* xmlReminderPref);
TESSARA_EXPORT void FetchUndepositedFundCount(const char* xmlUFCountPref);

// The left navigation pane's window and sections. Texts are handed to the pane as they are; a null one stays null.

TESSARA_EXPORT HWND LaunchLeftNavForm(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT void CollapseWindow();
TESSARA_EXPORT void ExpandWindow();
// A failure is logged.
TESSARA_EXPORT void SetLeftNavBarPaneCollapseButtonState(bool state);
TESSARA_EXPORT void ChangeConfirmed();
TESSARA_EXPORT void ChangeCancelled();
TESSARA_EXPORT void RunNativeTestCases(const char* first, const char* second);

TESSARA_EXPORT void AddIconToLeftPanel(const char* title, const char* command, const char* image, int batchCommand,
                                       const char* toolTip);
TESSARA_EXPORT void RemoveAllIcons();
TESSARA_EXPORT void LoadIconImageFromLocal(int index, const char* imagePath);
TESSARA_EXPORT void RefreshMyAppsSection();
// Does nothing while no company is open.
TESSARA_EXPORT void SMRefreshMyAppsSection();
// Stored as "<app>.SubscriptionStatus" in the host's value cache, when it has one.
TESSARA_EXPORT void SaveAppSubscriptionStatus(const char* appName, short subscribed);
TESSARA_EXPORT void InvokeOrbixAppCommandHandler(Util::TString& command);

TESSARA_EXPORT void AddItemToOWList(std::int64_t id, const char* title);
TESSARA_EXPORT void RemoveItemFromOWList(const char* title);
TESSARA_EXPORT void RenameItemInOWList(std::int64_t id, const char* title);
TESSARA_EXPORT void FocusItemInOWList(std::int64_t id);
TESSARA_EXPORT void OpenWindowsViewSelected();

// Each section's position. A getter leaves the integer as it was when the host has none, and ignores a null pointer.
TESSARA_EXPORT void GetAlertsPosPreference(int* position);
TESSARA_EXPORT void SetAlertsPosPreference(int position);
TESSARA_EXPORT void GetBalancesPosPreference(int* position);
TESSARA_EXPORT void SetBalancesPosPreference(int position);
TESSARA_EXPORT void GetMyAppsPosPreference(int* position);
TESSARA_EXPORT void SetMyAppsPosPreference(int position);
TESSARA_EXPORT void GetOpenWindowsPosPreference(int* position);
TESSARA_EXPORT void SetOpenWindowsPosPreference(int position);
TESSARA_EXPORT void GetReportsPosPreference(int* position);
TESSARA_EXPORT void SetReportsPosPreference(int position);
TESSARA_EXPORT void GetSearchPosPreference(int* position);
TESSARA_EXPORT void SetSearchPosPreference(int position);
TESSARA_EXPORT void GetShortCutsPosPreference(int* position);
TESSARA_EXPORT void SetShortCutsPosPreference(int position);

// Opens the pane's own browser; the pane shows its offline page when the page cannot load.
TESSARA_EXPORT void LaunchCustomBrowser(const char* url, const char* browserName, const char* postData);
TESSARA_EXPORT void SetBrowserGridFromLeftNav(const char* browserName);
TESSARA_EXPORT void SetEcoboxVisible(const char* text);
// The installed offline page. Freed with LocalFree.
TESSARA_EXPORT char* GetEcoBoxOfflinePath();

// Company and host facts. A getter through a pointer leaves it as it was when there is nothing to read.
TESSARA_EXPORT void GetNumberOfCustomers(int* count);
TESSARA_EXPORT void GetNumberOfEmployees(int* count);
TESSARA_EXPORT void GetNumberOfVendors(int* count);
// 0 when the host's value cache has nothing under the key.
TESSARA_EXPORT int GetACEVariableNum(const char* key);
// 1 when the host's condition evaluator holds the expression true.
TESSARA_EXPORT int EvaluateAceExpression(const char* expression);
// The sample company's date parts; null unless a sample company is open. Freed with LocalFree.
TESSARA_EXPORT char* GetSampleFileDateDay();
TESSARA_EXPORT char* GetSampleFileDateMonth();
TESSARA_EXPORT char* GetSampleFileDateYear();
// At most 1,023 characters; null when the profile has no industry. Freed with LocalFree.
TESSARA_EXPORT char* GetUserIndustry();
// Customers, vendors and employees, while a company is open.
TESSARA_EXPORT void GetCustVendEmp(int* customers, int* vendors, int* employees);
TESSARA_EXPORT void GetAppInstallDate(int* date);
TESSARA_EXPORT int GetBackupState();
TESSARA_EXPORT bool IsVaultryEnabled();
// Both false while no company is open.
TESSARA_EXPORT bool IsSampleCoFile();
TESSARA_EXPORT bool GetIsInventoryEnabled();
TESSARA_EXPORT bool IsSecondaryAccountToBeUsed();
TESSARA_EXPORT bool IsGuestUserWorkflowDisabledFromDCE();
// 0 or 1; 0 while no company is open.
TESSARA_EXPORT int GetIsEstimatingEnabled();

// The conflict-resolution tool.
struct SMConflictResolutionInfo
{
    const wchar_t* first;
    const wchar_t* second;
    const wchar_t* third;
    int fourth;
    int fifth;
};

TESSARA_EXPORT void SetConflictResolutionToolInfo(const char* first, const char* second, const char* third, int fourth,
                                                  int fifth);
// Only for the file's owner, with a company open.
TESSARA_EXPORT void SMPerformConflictDataResolution(const SMConflictResolutionInfo* info);
TESSARA_EXPORT void LaunchConflictResolutionToolFromOutside();

// Form templates and the online service.
TESSARA_EXPORT void GetOAuthAuthorizationHeaderForTemplateUpload(Util::TString& header);
// The service's answer, or null when the request failed. Freed with LocalFree.
TESSARA_EXPORT char* GetOauthBasedWebResponse(const char* request);
// Uploads the templates when the user has stored sign-in tokens.
TESSARA_EXPORT void UploadTemplatesAfterSync(const char* request);

// The transaction left pane

TESSARA_EXPORT HWND LaunchTransactionLeftPane(HWND parent, int x, int y, int width, int height);
// Loads the record into the front form.
TESSARA_EXPORT void setData(ULONG recNum);
// A key pressed on the left bar. True when the host handled it.
TESSARA_EXPORT bool setKeyDown(short key);

// The ribbon of transaction forms

// The text is the form's kind, such as "INVOICE", then optionally ";" and a text for the ribbon.
TESSARA_EXPORT HWND LaunchMorvFormNavBarFormControl(HWND parent, int x, int y, int width, int height, const char* text);
TESSARA_EXPORT HWND LaunchApprovalTabFormControl(HWND parent, int x, int y, int width, int height, const char* text);

// Each runs a whole command text in the current context; the result is not looked at.
TESSARA_EXPORT void ExecuteMorvNavBarCommand(const char* command);
TESSARA_EXPORT void OnExecuteMorvCommandMorvFormNavBar(const char* command);
TESSARA_EXPORT void OnExecuteMorvCommandMorvMoneyBar(const char* command);
TESSARA_EXPORT void OnExecuteDelayedMorvCommandMorvFormNavBar(const char* command);

// A menu of the ribbon, such as "Void", for the front window. An unknown name does nothing.
TESSARA_EXPORT void OnExecuteMenuAppMsgMorvFormNavBar(const char* menuName);

// A button of a form's toolbar, for the front form. An unknown name is sent as command 0.
TESSARA_EXPORT void HandlePTxnBtn(const char* buttonName);
TESSARA_EXPORT void HandlePaymentToolBarBtn(const char* buttonName);
TESSARA_EXPORT void HandleSalesToolBarBtn(const char* buttonName);
TESSARA_EXPORT void HandleTxnBtn(const char* buttonName);

// The style chosen in a drop-down, as a decimal number. Any other text changes nothing.
TESSARA_EXPORT void OnExecuteDropDownMenuBillPmtCCPropertyChanged(const char* styleId);
TESSARA_EXPORT void OnExecuteDropDownMenuBillPmtCheckPropertyChanged(const char* styleId);
TESSARA_EXPORT void OnExecuteDropDownMenuPaymntRcptPropertyChanged(const char* styleId);

// False without a front form, or without an open company.
TESSARA_EXPORT bool GetHasAttachments();
TESSARA_EXPORT bool GetPrintCreditMemoStatus();
TESSARA_EXPORT bool IsAccountantCopy();
TESSARA_EXPORT bool IsPrefMorvMail();
// These three are freed with LocalFree. The data folder is null when the host knows none.
TESSARA_EXPORT char* GetMorvDataFolder();
TESSARA_EXPORT char* GetStartupDirectory();
TESSARA_EXPORT char* GetVantorEmail();
// 4294967295 when the data ini has no such number.
TESSARA_EXPORT ULONG GetMorvDataPrivateProfileIntFromMorvWini(const char* section, const char* key);

// The form templates as {"TemplateCustomStyle": [{"StyleName": ..., "RecNum": ...}]}, the current one first. The text
// is freed with LocalFree; the pointer is null when it could not be made.
TESSARA_EXPORT void GetBillPaymentTemplateList(char** templates, bool isCheck);
TESSARA_EXPORT void GetPaymentReceiptTemplateList(char** templates);
// The address of the page that searches transactions. Freed with LocalFree.
TESSARA_EXPORT char* GetIPDSearchTransURL();

// A check box or toggle of the ribbon changed: the value is "true" for on, anything else for off.
TESSARA_EXPORT void OnExecutePropertyChangedMorvFormNavBar(const char* value, const char* property);

// The layout of the front form and its ribbon

TESSARA_EXPORT void OnFormResizeOnRibbonExpandCollapse(bool expanded);
TESSARA_EXPORT void OnSuperMaxMode(bool on);
TESSARA_EXPORT void ResrictSuperMaxInMultiMonitorMode(bool restrict);
TESSARA_EXPORT void RibbonTabSelectionChanged();
TESSARA_EXPORT void ShowShippingManagerNudge();

// The ribbon of the front report window

TESSARA_EXPORT void OnHandleReportQuickFilter(const char* filter);
TESSARA_EXPORT void OnHandleReportRibbonButtonBar(short buttonId);
TESSARA_EXPORT void OnHandleReportRibbonMenuMsg(short commandId);
TESSARA_EXPORT void OnHandleReportRibbonDateRange(ULONG range);
TESSARA_EXPORT void OnHandleReportRibbonQuickControlBasis(ULONG basis);
TESSARA_EXPORT void OnHandleReportRibbonShowColumns(ULONG columns);
TESSARA_EXPORT void OnHandleReportRibbonFromDate(LONG first, LONG second, LONG third);
TESSARA_EXPORT void OnHandleReportRibbonToDate(LONG first, LONG second, LONG third);
