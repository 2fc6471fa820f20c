// The web pages of the online attached-documents service, in the host's browser.

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/FeatureServicesLib/LicenseUtility.h"
#include "src/centres/documents/DocManMigration.h"
#include "src/foundation/Settings.h"

namespace {

struct PageLaunch
{
    const char* page;
    bool showToolbar;
    // The page tells the product's version from the end of its address.
    bool withVersion;
    // The connect-bundle page has its arguments in an order of its own.
    bool centreFirst;
};

constexpr PageLaunch Launch(AttachedDocsPage page)
{
    switch (page)
    {
    case AttachedDocsPage::Upgrade:
        return {"/attacheddocs/MorvADHaldenFreeToSorrelUpgrade.html?morvbrowser=y", true, false, false};
    case AttachedDocsPage::Landing:
        return {"/attacheddocs/MorvAttachedDocsLanding.html?morvbrowser=y", true, false, false};
    case AttachedDocsPage::UpgradeForVersion:
        return {"/attacheddocs/MorvADHaldenFreeToSorrelUpgrade.html?morvbrowser=y&morvVersion=", false, true, false};
    case AttachedDocsPage::ConnectBundle:
        break;
    }
    return {"/attacheddocs/MorvADFreeConnectBundleMessage.html?morvbrowser=y&morvVersion=", false, true, true};
}

// The address of the service's pages; a setting, so that a test system can serve its own.
Util::TString BaseAddress()
{
    return Util::TString(RemoteValue("DOCMAN", "AttachedDocsBaseUrl", "https://attacheddocs.morvane.com"));
}

} // namespace

void OpenAttachedDocsPage(AttachedDocsPage which)
{
    const PageLaunch page = Launch(which);
    Util::TString url = BaseAddress() + page.page;
    if (page.withVersion)
        url += Formatted("%lu", LicenseUtility::GetVersion());

    CArguments arguments;
    arguments.PutString("HideURL", "y");
    arguments.PutString("showToolbar", page.showToolbar ? "y" : "n");
    if (page.centreFirst)
        arguments.PutString("center", "y");
    arguments.PutString("browserSize", "fullClient");
    if (!page.centreFirst)
        arguments.PutString("center", "y");
    arguments.PutString("modal", "y");
    arguments.PutString("windowTitle", "Morvane Attached Documents");
    arguments.PutString("url", url);
    ExecuteCommand(CCommandAndArgs("morvw:browser", arguments));
}
