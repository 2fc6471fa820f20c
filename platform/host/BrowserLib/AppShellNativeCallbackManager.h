#pragma once

#include "platform/host/BrowserLib/AppShellBrowserBuilder.h"

// Where the app shell's browsers send their events for the host to handle.
class AppShellNativeCallbackManager
{
public:
    // Never null.
    static AppShellNativeCallbackManager* GetInstance();

    // `data` carries the event's text in, and the host's reply out.
    CEF_BROWSER_RETURN_CODE ForwardBrowserEvent(CEF_BROWSER_EVENT_CODE event, std::string& data, Util::TString text);
};
