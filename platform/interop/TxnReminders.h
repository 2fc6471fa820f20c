#pragma once

// The managed windows of invoice and statement payment reminders.

#include <string>

class TxnReminderInterop
{
public:
    // The kind is "Invoice", "Statement" or empty. True when the window opened.
    static bool LaunchTxnReminderSetupWindow(std::string kind);
    // Each gives the button that the user chose.
    static int ShowSendReminderPromptDialog();
    static int ShowSendNowCustomerEmailErrorPromptDialog();
    static int LaunchSetupRemindersFTUScreen();
    static void LaunchManageEmailList();
};
