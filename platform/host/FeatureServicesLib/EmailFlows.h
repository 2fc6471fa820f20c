#pragma once

// Which of the send-forms window's flows is running: payment reminders, or the e-mail of a permission group.

class ReminderEmailStateHandler
{
public:
    static bool IsReminderEmailFlowEnabled();
};

class DLPGroupEmailStateHandler
{
public:
    static bool IsDLPGroupEmailFlowEnabled();
};
