// The lending feature is switched from afar, key by key, under one master switch. A few keys can be overridden on
// the machine itself, for support to turn the feature on or off without waiting for the remote configuration.

#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "src/foundation/Guard.h"
#include "src/payroll/FundingMgrHelper.h"
#include "tessara/payroll.h"

#include <string_view>

using Config = CFundingHelper::CMorvCapitalConfig;

namespace {

constexpr const char* kSection = "MorvCapital";

struct Switch
{
    const char* key;
    // The switch that must be on before this one is asked; none for the master switch.
    bool (*prerequisite)();
    bool overridable;
    const char* line;
};

constexpr Switch kEnabled{"isEnabled", nullptr, true, "MorvCapital Enabled Flag = %s"};
constexpr Switch kPPP{"isMorvCapitalPPPEnabled", Config::isMorvCapitalEnabled, false, "isPPPEnabled Flag = %s"};
constexpr Switch kPPPForgiveness{"isMorvCapitalPPPForgivenessEnabled", Config::isMorvCapitalEnabled, false,
                                 "isPPPForgivenessEnabled Flag = %s"};
constexpr Switch kCoreRealm{"isMorvCapitalEnabledForCore", Config::isMorvCapitalEnabled, false,
                            "MorvCapitalForCoreRealm Enabled Flag = %s"};
constexpr Switch kUnauthenticatedPage{"launchMorvCapitalUnauthenticatedPage", Config::isMorvCapitalEnabled, false,
                                      "MorvCapitalUnauthenticatedPage Enabled Flag = %s"};
constexpr Switch kPayrollCenter{"isMorvCapitalEnabledForPayrollCenter", Config::isMorvCapitalEnabled, true,
                                "MorvCapitalForPayrollCenter Enabled Flag = %s"};
constexpr Switch kNoRealm{"createRealmIfNotAvailable", Config::isMorvCapitalEnabledForCoreRealm, false,
                          "MorvCapitalForNoRealm Enabled Flag = %s"};
constexpr Switch kAppShellV2{"isMorvCapitalOnAppshellV2", Config::isMorvCapitalEnabled, false,
                             "isMorvCapitalonAppshellV2 Enabled Flag = %s"};
constexpr Switch kReceivePayments{"isMorvCapitalEnabledForReceivePayments", Config::isMorvCapitalEnabled, true,
                                  "MorvCapitalForReceivePayments Enabled Flag = %s"};

// A local value of -1 is none; any other than 1 turns the switch off.
bool Decide(const Switch& which)
{
    if (which.prerequisite && !which.prerequisite())
        return false;
    if (which.overridable)
    {
        const int local = KillSwitchHelper::getInstance()->GetKillSwitchIniValue(kSection, which.key);
        if (local != -1)
            return local == 1;
    }
    return Config::getMorvCapitalBooleanConfig(kSection, which.key, true);
}

void Report(const Switch& which, bool on)
{
    LogInfo(which.line, on ? "true" : "false");
}

bool Read(const Switch& which)
{
    const bool on = Decide(which);
    Report(which, on);
    return on;
}

} // namespace

bool Config::getMorvCapitalBooleanConfig(const char* section, const char* key, bool defaultValue)
{
    std::string value;
    FileSystem::DCE::GetValue2(section, key, value);
    if (value.empty())
    {
        LogInfo("Unable to read MorvCapital config value %s from DCE, using default", key);
        return defaultValue;
    }
    if (value == "0")
    {
        LogInfo("Reading MorvCapital config %s value from DCE, Value Disabled", key);
        return false;
    }
    if (value == "1")
    {
        LogInfo("Reading MorvCapital config value %s from DCE, Value is Enabled", key);
        return true;
    }
    ::LogError("Unexpected MorvCapital config value from DCE ");
    return false;
}

bool Config::isMorvCapitalEnabled()
{
    return Read(kEnabled);
}

bool Config::isMorvCapitalPPPEnabled()
{
    return Read(kPPP);
}

bool Config::isMorvCapitalPPPForgivenessEnabled()
{
    return Read(kPPPForgiveness);
}

bool Config::isMorvCapitalEnabledForCoreRealm()
{
    return Read(kCoreRealm);
}

bool Config::launchMorvCapitalUnauthenticatedPage()
{
    return Read(kUnauthenticatedPage);
}

bool Config::isMorvCapitalEnabledForPayroll()
{
    return Read(kPayrollCenter);
}

bool Config::shouldContinueMorvCapitalForNoRealm()
{
    return Read(kNoRealm);
}

bool Config::isMorvCapitalonAppshellV2()
{
    return Read(kAppShellV2);
}

// Asked by the receive-payments form as it opens, so a failure here turns the banner off rather than end the form.
bool Config::isMorvCapitalEnabledForReceivePayments()
{
    bool on = false;
    Guarded([] { ::LogError("Unable to read MorvCapital DCE Values"); },
            [&] {
                on = Decide(kReceivePayments);
                Report(kReceivePayments, on);
            });
    return on;
}

bool CFundingHelper::IsCurrentUserOwner()
{
    const CUser* user = GetCurrentUser();
    return user && user->IsOwner();
}

TESSARA_EXPORT bool isMorvCapitalEnabled()
{
    return Config::isMorvCapitalEnabled();
}

TESSARA_EXPORT bool isMorvCapitalPPPEnabled()
{
    return Config::isMorvCapitalPPPEnabled();
}

TESSARA_EXPORT bool isMorvCapitalUnauthenticatedEnabled()
{
    return Config::launchMorvCapitalUnauthenticatedPage();
}

TESSARA_EXPORT bool isMorvCapitalEnabledForPayrollCenter()
{
    return Config::isMorvCapitalEnabledForPayroll();
}

TESSARA_EXPORT bool isAppShellV2EnabledforCapital()
{
    return Config::isMorvCapitalonAppshellV2();
}

TESSARA_EXPORT bool isMorvCapitalEnabledForReceivePayments()
{
    return Config::isMorvCapitalEnabledForReceivePayments();
}
