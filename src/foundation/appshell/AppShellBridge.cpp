// The app shell's browsers hand their events to the host through here, and the plug-ins are launched from here.

#include "platform/host/BrowserLib/AppShellNativeCallbackManager.h"
#include "platform/interop/AppShell.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LoggedCopy.h"
#include "src/foundation/Text.h"
#include "tessara/foundation/Browser.h"

namespace {

// The caller frees the copy with LocalFree. Null when memory runs out.
char* GetStringOnHeap(const std::string& content)
{
    // The last member replaces the default kind, so the allocation line is logged as trace while
    // the size line stays at information level.
    return LocalCopy(content,
                     {"AppShellBridge::GetStringOnHeap content size=%uld",
                      "AppShellBridge::GetStringOnHeap LocalAlloc allocated %uld bytes",
                      "AppShellBridge::GetStringOnHeap LocalAlloc returned NULL, GetLastError = %d", Util::kLogTrace});
}

} // namespace

// `data` works both ways: its text is read before the event is forwarded, and the pointer is then
// replaced with a new LocalAlloc block. The incoming block is not freed here.
int BrowserEventForwarder(int event, char** data, char* text)
{
    const Complaint complaint("AppShellBridge::BrowserEventForwarder Exception occurred, trace=%s",
                              "AppShellBridge::BrowserEventForwarder Exception occurred");
    // CEF_RC_HANDLED is both the fallback given to Guarded and the answer to null parameters, so
    // the browser gets a valid code in either case.
    return Guarded(static_cast<int>(CEF_RC_HANDLED), complaint, [&] {
        if (!data || !text)
        {
            LogInfo("AppShellBridge::BrowserEventForwarder forwarded parameters are invalid");
            return static_cast<int>(CEF_RC_HANDLED);
        }
        // `data` must be valid, but the pointer in it may be null and then counts as empty text.
        // Even empty content is handed back as a one-byte block; null means the allocation failed.
        std::string content = *data ? *data : "";
        const CEF_BROWSER_RETURN_CODE result = AppShellNativeCallbackManager::GetInstance()->ForwardBrowserEvent(
            static_cast<CEF_BROWSER_EVENT_CODE>(event), content, Util::TString(text));
        *data = GetStringOnHeap(content);
        return static_cast<int>(result);
    });
}

bool LaunchAppShellPlugin(char* first, char* second)
{
    return AppShellInterop::LaunchPlugin(first, second);
}

void StartEasyUpgrdr1(Util::TString text)
{
    // `wide` owns the BSTR until the call below has returned; the callee only borrows it.
    const Bstr wide = ToSystemBstr(text);
    EasyUpgraderInterop::StartEasyUpgrdr(wide.Get());
}
