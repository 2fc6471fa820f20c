#pragma once

// The chrome of the main window and of forms. Narrow text is in the system code page; a comment says who frees a
// returned text.

#include "platform/windows/Types.h"
#include "tessara/export.h"
#include "tessara/navigation/LeftNavDataHelper.h"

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
