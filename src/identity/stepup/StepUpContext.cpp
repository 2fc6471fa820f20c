#include "src/identity/stepup/StepUpContext.h"

#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/identity/shared/Deployment.h"
#include "tessara/identity.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <stdexcept>

namespace {

const char* const kDefaultTitleMember = ",\"Title\":\"Pellion Account\"";
const char* const kPayrollStepUpPath = "/http.pellion/TovraMFA/RunPayrollTovraMFA.html?";

// The sign-in step texts; the sign-up one has its blanks, as the pages expect it.
const char* const kSignUp = "mfaparam = SignUp&";
const char* const kSignIn = "mfaparam=Signin&";
const char* const kLinkAccount = "mfaparam=LinkAccount&";
const char* const kAddPhone = "mfaparam=AddPhone&";
const char* const kVerifyPhone = "mfaparam=VerifyPhone&";

// Values come from configuration and from the caller, so a quote or a control character in one must not end the
// string or break the document. "/" is left as it is, so that addresses read as they did.
std::string JsonEscaped(const std::string& text)
{
    struct Escape
    {
        char character;
        const char* text;
    };
    static constexpr Escape kEscapes[] = {{'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\f', "\\f"},
                                          {'\n', "\\n"}, {'\r', "\\r"},  {'\t', "\\t"}};
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text)
    {
        const auto named = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                        [character](const Escape& escape) { return escape.character == character; });
        if (named != std::end(kEscapes))
            escaped += named->text;
        else if (static_cast<unsigned char>(character) < 0x20)
        {
            char code[7];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(character));
            escaped += code;
        }
        else
            escaped += character;
    }
    return escaped;
}

std::string Narrow(const char* text)
{
    return text ? text : "";
}

bool UserIsOutsideTheRealm()
{
    Bstr realm;
    GetKivraRealmId(realm.Put());
    if (SysStringLen(realm.Get()) == 0)
        return false;
    wchar_t* text = realm.Get();
    return !IsUserPartOfRealm(text);
}

// The configured value, else the caller's, else the built-in one: the first that is not empty.
std::string FirstGiven(std::initializer_list<std::string> choices)
{
    for (const std::string& choice : choices)
        if (!choice.empty())
            return choice;
    return std::string();
}

} // namespace

CustomContextString::CustomContextString(const _bstr_t& section, const _bstr_t& extraMembers, const _bstr_t& group,
                                         const _bstr_t& payrollRfaUrl, const _bstr_t& offeringId, bool hideRfa)
    : hideRfa(hideRfa), section(section), group(group), payrollRfaUrl(payrollRfaUrl), offeringId(offeringId),
      extraMembers(Narrow(extraMembers))
{
    notPartOfRealm = UserIsOutsideTheRealm();
    initializeMFAParam();
}

std::string CustomContextString::GetValueFromDCEORINIForIdentifier(const char* key) const
{
    std::string value;
    if (!key)
        return value;
    Guarded([&] { LogError("GetValueFromDCEORINIForIdentifier in StepUpContext failed to execute for %s", key); },
            [&] { FileSystem::DCE::GetValue3(Narrow(section), Narrow(group), key, value); });
    return value;
}

void CustomContextString::initializeMFAParam()
{
    mfaParam.clear();
    Guarded(Complaint("Exception in initializeMFAParam"), [&] {
        bool realmAvailable = false, signedIn = false, hasPhone = false;
        int hasUnverifiedPhone = 0;
        if (!getStatusForStepUpDiscovery(realmAvailable, signedIn, hasPhone, hasUnverifiedPhone))
            return;
        if (!realmAvailable)
            mfaParam = kSignUp;
        else if (!signedIn)
            mfaParam = kSignIn;
        else if (hasPhone)
            mfaParam = notPartOfRealm ? kLinkAccount : "";
        else
            mfaParam = hasUnverifiedPhone == 1 ? kVerifyPhone : kAddPhone;
    });
}

bool CustomContextString::getPluginContext(_bstr_t& out)
{
    const bool built = Guarded(Complaint("Unable to contruct plugincontext"), [&] {
        if (GetValueFromDCEORINIForIdentifier("UseCustomContext") == "1")
        {
            std::string custom;
            FileSystem::DCE::GetValue2(Narrow(section), "CustomContextString", custom);
            context = custom;
        }
        else if (returnContextForUser())
            buildContext();
        else
            LogInfo("Not returning context for this user since condition is not satisfied");
    });
    // A context that broke off half-way is no context.
    if (!built)
        context.clear();
    out = context.c_str();
    return !context.empty();
}

bool CustomContextString::returnContextForUser() const
{
    if (GetValueFromDCEORINIForIdentifier("IsRFRAEnabledForNonAdmin") == "1")
        return false;
    return CurrentUserIsOwner() || !notPartOfRealm;
}

void CustomContextString::appendMember(const char* name, const std::string& value)
{
    context += ",\"";
    context += name;
    context += "\":\"";
    context += JsonEscaped(value);
    context += '"';
}

void CustomContextString::buildContext()
{
    const auto configured = [this](const char* key) { return GetValueFromDCEORINIForIdentifier(key); };
    const auto flagOnOrUnset = [&](const char* key) {
        const std::string value = configured(key);
        return value.empty() || value == "1";
    };

    const std::string offering =
        FirstGiven({configured("OfferingIdForQParam"), Narrow(offeringId), kDesktopOfferingId});
    context = "{\"URLQPARAMS\" : \"offering_id=" + JsonEscaped(offering) +
              "&ravu_identifier_first=true&forceStepUpChallenge=true\"";

    for (const char* size : {"PreMFAWidth", "PreMFAHeight", "MFAWidth", "MFAHeight"})
        if (const std::string value = configured(size); !value.empty())
            appendMember(size, value);

    if (const std::string title = configured("Title"); !title.empty())
        appendMember("Title", title);
    else
        context += kDefaultTitleMember;

    context += CheckIdentityManagerOAuthTokensExist() ? ",\"AUTHREQD\":\"1\"" : ",\"AUTHREQD\":\"0\"";
    context += extraMembers;

    if (const std::string rfaUrl = configured("RFAUrl"); !rfaUrl.empty())
        appendMember("RFAUrl", rfaUrl + mfaParam);

    modal = flagOnOrUnset("IsModalFlow");
    context += modal ? ",\"WindowType\":\"MODAL\"" : ",\"WindowType\":\"MDI\"";
    context += flagOnOrUnset("IsCollectNoStepUp") ? ",\"ICO\":\"1\"" : ",\"ICO\":\"0\"";

    if (hideRfa || (!CurrentUserIsOwner() && !notPartOfRealm))
        context += ",\"RFAShowRFA\":\"false\"";

    const std::string popUp = configured("RFAShowEducationPopUp");
    appendMember("RFAShowEducationPopUp", popUp.empty() ? "false" : popUp);
    appendMember("RFAPointOfNeed", configured("RFAPointOfNeed"));

    const std::string payroll = FirstGiven({configured("RFAUrlForPayroll"), Narrow(payrollRfaUrl),
                                            std::string(kDownloadContentHost) + kPayrollStepUpPath});
    context += ",\"RFAUrlForPayroll\" : \"" + JsonEscaped(payroll) + "\"";
    context += "}";
}

bool GetPluginContext(_bstr_t& context, _bstr_t& redirectTarget, _bstr_t& pluginId, const _bstr_t& section,
                      const _bstr_t& extraMembers, const _bstr_t& group, const _bstr_t& payrollRfaUrl,
                      const _bstr_t& offeringId, bool& modal, const bool& hideRfa)
{
    // Only the standard library's failures are this export's to report; anything else is the caller's.
    try
    {
        CustomContextString builder(section, extraMembers, group, payrollRfaUrl, offeringId, hideRfa);
        if (builder.getPluginContext(context))
        {
            redirectTarget =
                (builder.GetValueFromDCEORINIForIdentifier("TargetPluginStepUpWithRedirection") + builder.mfaParam)
                    .c_str();
            modal = builder.modal;
            pluginId = builder.GetValueFromDCEORINIForIdentifier("PluginId").c_str();
        }
        return context.length() > 0;
    }
    catch (const std::exception&)
    {
        context = "";
        redirectTarget = "";
        pluginId = "";
        modal = false;
        LogError("GetPluginContext in StepUpContext has failed to execute");
        return false;
    }
}
