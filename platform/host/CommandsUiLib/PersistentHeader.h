#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The strip across the top of the host's main window, with its reminders count.
class CMorvPersistentHeader
{
public:
    // The host's one header; null while the main window has none.
    static CMorvPersistentHeader* GetInstance();

    void UpdateCount(int count);

    // The user-login icon of the payments sign-in. The numbers and the flag mean something to the header only.
    void ShowUserLoginIcon(int status, const Util::TString& text, bool flag);
    void HideUserLoginIcon();
    // Non-zero when the icon was there to refresh.
    int RefreshUserLoginIconStatus(int status, const Util::TString& text, bool flag);
    // The same icon as the task queue sees it: shown again as it was last set, hidden, or asked about.
    bool IsLoginIconVisibleOnPersistentBar();
    void HideLoginIcon();
    void ShowLoginIcon();

    // The header's notification window, which the task queue's work feeds.
    void SetNotifcationWindowEnable(bool enabled);
};
