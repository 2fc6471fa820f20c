// The pane's own browser, and the offline page that it falls back on.

#include "platform/host/UtilitiesLib/ReDirectFile.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "src/foundation/browser/BoxBrowser.h"
#include "tessara/navigation.h"

namespace {

// Whatever the pane throws stays here: the browser layer that calls back knows nothing of it.
CEF_BROWSER_RETURN_CODE EcoBoxBrowserCallbackCEF(CEF_BROWSER_EVENT_CODE event, std::string&, AppShellBrowser*)
{
    const LogFormat complaint = event == CEF_EV_ON_LOAD_ERROR
                                    ? LogFormat("EcoBoxBrowserCallbackCEF Exception on ShowDefaultOfflineEcobox %s ")
                                    : LogFormat("EcoBoxBrowserCallbackCEF Exception on SetEcoboxVisible %s ");
    Guarded(
        [&](const Failure& failure) { LogError(complaint, failure.what.empty() ? "Unknown exception" : failure.what); },
        [event] {
            if (event == CEF_EV_ON_LOAD_END)
                LeftNavPaneWindow::SetEcoboxVisible(ToBstr("EcoBox").Get());
            else if (event == CEF_EV_ON_LOAD_ERROR)
                LeftNavPaneWindow::ShowDefaultOfflineEcobox();
        });
    return CEF_RC_HANDLED;
}

} // namespace

void LaunchCustomBrowser(const char* url, const char* browserName, const char* postData)
{
    LeftNavPaneWindow::SetBrowserGridFromLeftNav(ToBstrOrNull(browserName).Get());
    LaunchBoxBrowser(url, browserName, postData, EcoBoxBrowserCallbackCEF);
}

void SetBrowserGridFromLeftNav(const char* browserName)
{
    LeftNavPaneWindow::SetBrowserGridFromLeftNav(ToBstrOrNull(browserName).Get());
}

void SetEcoboxVisible(const char* text)
{
    LeftNavPaneWindow::SetEcoboxVisible(ToBstrOrNull(text).Get());
}

char* GetEcoBoxOfflinePath()
{
    const Util::TString directory =
        Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::BaseDirectory::Program);
    return LocalCopy(directory + "components\\Services\\" + "ecoBox.html");
}
