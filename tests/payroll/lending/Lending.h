#pragma once

// What the lending tests share: a company file with realms, the lending switches, and the page launches as the host's
// command interpreter saw them.

#include "platform/host/UtilitiesLib/TString.h"
#include "standin/control/Commands.h"
#include "standin/control/Configuration.h"
#include "standin/control/Identity.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "tests/support/HostTest.h"

#include <string>

namespace lending {

constexpr ULONG kLendingEvent = 241;
constexpr const char* kStatusPage = "https://capital.morvane.com/app/capital/status";
constexpr const char* kSignedOutPage = "https://capital.morvane.com/app/capital/desktop/home";
constexpr const char* kMarketPlace = "https://capital.morvane.com/app/capital/desktop/nopermission";
constexpr const char* kForgivenessPage = "https://capital.morvane.com/app/capital/ppp-center";
constexpr const char* kPPPPage = "https://capital.morvane.com/app/capital/govt-relief";
constexpr const char* kLearnMore = "https://downloads.morvane.com/http.pellion/morvCapital/html/LearnMore.html";

inline void SetLendingSwitch(const std::string& key, bool on)
{
    SetRemoteValue("MorvCapital", key, on ? "1" : "0");
}

// The latest page launch; throws when none ran.
inline const RanCommand& LastLaunch()
{
    return CommandsRun().at(CommandsRun().size() - 1);
}

inline std::string Visited()
{
    return CompanyPreference("MORVCAPITALDL").value_or("<none>");
}

} // namespace lending
