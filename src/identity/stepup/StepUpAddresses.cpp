#include "src/identity/stepup/StepUpAddresses.h"

#include "platform/host/PayrollServicesLib/URLEncode.h"
#include "platform/windows/Url.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/identity/shared/Deployment.h"
#include "src/identity/stepup/StepUpConfig.h"
#include "src/identity/stepup/TrackerSupport.h"

#include <array>
#include <sstream>

namespace {

constexpr const char* kSection = "StepUp";

// The return address is escaped into a buffer of this many characters; what does not fit is cut.
constexpr DWORD kEscapedCapacity = 4096;

const char* Separator(std::string_view address, const char* noQuery, const char* bare, const char* following)
{
    if (address.find('?') == std::string_view::npos)
        return noQuery;
    if (address.find('=') == std::string_view::npos || address.back() == '&')
        return bare;
    return following;
}

Util::TString Configured(const char* key, const Util::TString& fallback)
{
    Util::TString value;
    ULONG status = 0;
    StepUpConfig::getConfigString(kSection, key, value, fallback, status);
    return value;
}

} // namespace

void appendUserId(std::ostream& stream, const Util::TString& address, const Util::TString& userId)
{
    stream << address.c_str() << Separator(address, "?userId=", "userId=", "&userId=") << userId.c_str();
}

void appendCheckUserAndUserId(std::ostream& stream, const Util::TString& address, const Util::TString& userId)
{
    stream << address.c_str() << Separator(address, "?CheckU=1&", "CheckU=1&", "&CheckU=1&")
           << "userId=" << userId.c_str();
}

bool StepUpConfig::getStepUpURL(const Util::TString& customQueryParams, bool noPhone, bool ico, Util::TString& out)
{
    out.Clear();
    out = Configured("StepUpURL", Util::TString(kAccountSignInHost) + "/index.html?ravu_sso_mfa=true");
    ULONG status = 0;
    if (isAddPolicyDuringCollection(noPhone, ico, status))
        if (const auto policies = Configured("ravu_policies", "COMPLETE_RECOVERY_PHONE_CHALLENGE"); !policies.IsEmpty())
            (out += "&ravu_policies=") += policies;
    if (customQueryParams.IsEmpty())
    {
        if (const auto offering = Configured("offering_id", kDesktopOfferingId); !offering.IsEmpty())
            (out += "&offering_id=") += offering;
        if (const auto first = Configured("ravu_identifier_first", "true"); !first.IsEmpty())
            (out += "&ravu_identifier_first=") += first;
    }
    else
        (out += "&") += customQueryParams;
    return !out.IsEmpty();
}

bool StepUpConfig::getTargetMFAURLForRedirection(bool ico, Util::TString& out)
{
    out.Clear();
    out = Configured("TargetMFAURLForRedirection",
                     Util::TString(kDownloadContentHost) +
                         "/http.pellion/TovraMFA/passresultsandclosev1.html?evalcrit=Policy");
    if (ico && !out.IsEmpty())
        out += URLEncode("&ICO=1", true);
    return !out.IsEmpty();
}

bool StepUpConfig::getSTicketType(Util::TString& out)
{
    out.Clear();
    out = Configured("STicketType", "CBT");
    return !out.IsEmpty();
}

bool StepUpConfig::getTargetMFAURL(const Util::TString& authId, const Util::TString& redirectUrl,
                                   const Util::TString& pluginId, const Util::TString& customQueryParams, bool noPhone,
                                   bool ico, const TrackerSupport& tracker, Util::TString& out)
{
    out.Clear();
    return Guarded(
        false, [] { LogError("StepUpConfig: getTargetMFAURL threw an exception."); },
        [&] {
            Util::TString stepUpPage;
            Util::TString returnPage;
            Util::TString ticketType;
            if (!getStepUpURL(customQueryParams, noPhone, ico, stepUpPage) ||
                !getTargetMFAURLForRedirection(ico, returnPage) || !getSTicketType(ticketType))
            {
                LogError("StepUpConfig: getTargetMFAURL Failed to get MFA and / or Thunk URLs.");
                return false;
            }
            std::ostringstream target;
            target << stepUpPage.c_str();

            std::ostringstream back;
            appendUserId(back, returnPage, authId);
            if (EqualsNoCase(ticketType, "OT"))
                back << "&stType=OT";
            back << "&PID=" << pluginId.c_str() << "&tid=" << tracker.tid.c_str();
            if (!redirectUrl.IsEmpty())
                back << "&redirect_url=" << redirectUrl.c_str();

            // The caller's own address is escaped here once, together with the rest of the return address.
            std::array<char, kEscapedCapacity> escaped{};
            DWORD length = kEscapedCapacity;
            AtlCanonicalizeUrl(back.str().c_str(), escaped.data(), &length, ATL_URL_ESCAPE);

            target << "&redirect_url=" << escaped.data();
            out = target.str();
            return !out.IsEmpty();
        });
}
