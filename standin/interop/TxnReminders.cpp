#include "platform/interop/TxnReminders.h"

#include "standin/control/Calls.h"

using namespace standin;

bool TxnReminderInterop::LaunchTxnReminderSetupWindow(std::string kind)
{
    return Ask("TxnReminderInterop::LaunchTxnReminderSetupWindow", kind).Or(true);
}

int TxnReminderInterop::ShowSendReminderPromptDialog()
{
    return Ask("TxnReminderInterop::ShowSendReminderPromptDialog").Or(1);
}

int TxnReminderInterop::ShowSendNowCustomerEmailErrorPromptDialog()
{
    return Ask("TxnReminderInterop::ShowSendNowCustomerEmailErrorPromptDialog").Or(1);
}

int TxnReminderInterop::LaunchSetupRemindersFTUScreen()
{
    return Ask("TxnReminderInterop::LaunchSetupRemindersFTUScreen").Or(1);
}

void TxnReminderInterop::LaunchManageEmailList()
{
    Record("TxnReminderInterop::LaunchManageEmailList");
}
