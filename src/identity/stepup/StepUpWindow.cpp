#include "src/identity/stepup/StepUpWindow.h"

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/identity/stepup/StepUpAddresses.h"
#include "src/identity/stepup/StepUpConfig.h"
#include "src/identity/stepup/TrackerSupport.h"

#include <boost/property_tree/ptree.hpp>

#include <sstream>

namespace {

constexpr const char* kDefaultTitle = "Phone Verification";

Util::TString Trimmed(const Util::TString& text)
{
    std::string_view view = text;
    const auto first = view.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos)
        return {};
    view = view.substr(first, view.find_last_not_of(" \t\r\n\f\v") - first + 1);
    return Util::TString(std::string(view));
}

} // namespace

TovraMFAUI::TovraMFAUI(bool isWPFModal, bool useCEF, const char* title)
    : isWPFModal(isWPFModal), useCEF(useCEF), title(title && *title ? title : kDefaultTitle)
{
}

bool TovraMFAUI::getPluginId(Util::TString& out, const char* key, const char* fallback) const
{
    out = Trimmed(pluginId);
    if (!out.IsEmpty())
        return true;
    return StepUpConfig::getConfiguredPluginId(key, fallback, out);
}

bool TovraMFAAndCloseUI::getPluginId(Util::TString& out)
{
    return TovraMFAUI::getPluginId(out, "TovraMFAPluginID", "TovraMFAPlugin");
}

bool TovraMFARedirectUI::getPluginId(Util::TString& out)
{
    return TovraMFAUI::getPluginId(out, "TovraMFAAndRedirectPluginID", "TovraMFAAndRedirectPlugin");
}

bool TovraMFAUI::show(bool signedIn, const Util::TString& mfaUrl, const Util::TString& authId, TrackerSupport& tracker)
{
    Util::TString plugin;
    getPluginId(plugin);
    tracker.trackEvent(TrackerSupport::Info, plugin, false);

    Util::TString context;
    CArguments arguments;
    arguments.PutString("url", mfaUrl);
    arguments.PutString("pluginid", plugin);
    arguments.PutString("title", title);
    arguments.PutString("plugincontext", buildPluginContext(context, signedIn, mfaUrl, authId, tracker));
    arguments.PutInt("UseCEF", useCEF ? 1 : 0);
    arguments.PutInt("isWPFModal", isWPFModal ? 1 : 0);
    arguments.PutInt("authType", 1);
    return ExecuteCommand(CCommandAndArgs("morvw:launch_appshell_plugin", arguments)) != E_FAIL;
}

Util::TString& TovraMFAUI::buildPluginContext(Util::TString& out, bool signedIn, const Util::TString& mfaUrl,
                                              const Util::TString& authId, TrackerSupport& tracker)
{
    boost::property_tree::ptree context;
    if (!title.IsEmpty())
        context.put("MFAPluginTitle", std::string(title));
    if (!signedIn && authRequired)
    {
        Util::TString checkPage;
        StepUpConfig::getTargetPreMFACheckURL(checkPage);
        Util::TString plugin;
        getPluginId(plugin);
        std::ostringstream address;
        appendCheckUserAndUserId(address, checkPage, authId);
        address << "&PID=" << plugin.c_str() << "&tid=" << tracker.tid.c_str();
        context.put("PreMFAURL", address.str());
    }
    context.put("MFAURL", std::string(mfaUrl));
    context.put("CustomPluginContext", std::string(customPluginContext));
    out = WriteJson(context, false);
    return out;
}

void TovraMFAUI::getCustomQueryStringParams(Util::TString& out, TrackerSupport& tracker)
{
    out.Clear();
    if (customPluginContext.IsEmpty())
        return;
    const auto failed = [&] {
        tracker.trackEvent(TrackerSupport::Error,
                           "Parsing of Client Configuration Data failed in getCustomQueryStringParams.", true);
    };
    Guarded(failed, [&] {
        const boost::property_tree::ptree context = ReadJson(customPluginContext);
        if (const auto query = context.get_child_optional("URLQPARAMS"))
            out = query->get_value<std::string>();
        authRequired = true;
        if (const auto required = context.get_child_optional("AUTHREQD"); required && required->data() == "0")
            authRequired = false;
        if (const auto oneWindow = context.get_child_optional("ICO"); oneWindow && oneWindow->data() == "1")
            ico = true;
    });
}
