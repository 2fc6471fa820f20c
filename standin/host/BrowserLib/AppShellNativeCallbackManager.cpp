#include "platform/host/BrowserLib/AppShellNativeCallbackManager.h"

#include "standin/control/Calls.h"

using namespace standin;

AppShellNativeCallbackManager* AppShellNativeCallbackManager::GetInstance()
{
    return &The<AppShellNativeCallbackManager>();
}

// Answers with the scripted code (1 unless scripted) and, when scripted, the reply as the second value.
CEF_BROWSER_RETURN_CODE AppShellNativeCallbackManager::ForwardBrowserEvent(CEF_BROWSER_EVENT_CODE event,
                                                                           std::string& data, Util::TString text)
{
    const Reply reply = Record("AppShellNativeCallbackManager::ForwardBrowserEvent", event, data, text);
    if (reply.Output<Value>(1).IsNull() == false)
        data = reply.Output<std::string>(1);
    return static_cast<CEF_BROWSER_RETURN_CODE>(reply.Or<int>(CEF_RC_HANDLED));
}
