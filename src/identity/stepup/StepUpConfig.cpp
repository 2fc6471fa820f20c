#include "src/identity/stepup/StepUpConfig.h"

#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/identity/shared/Deployment.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr const char* kSection = "StepUp";

// A number as the host's strtoul reads it, in base 10 and within its 32 bits. No digits read as 0; a negative number
// wraps, and one beyond 32 bits reads as the largest value, so that a huge setting cannot wrap round to a small one.
ULONG ReadHostUnsigned(const std::string& text)
{
    constexpr std::int64_t kLargest = std::numeric_limits<ULONG>::max();
    const std::int64_t number = LeadingNumber(text).value_or(0);
    if (number > kLargest || number < -kLargest)
        return static_cast<ULONG>(kLargest);
    return number < 0 ? 0u - static_cast<ULONG>(-number) : static_cast<ULONG>(number);
}

// Every reader of the remote configuration: `report` logs a failed read, which leaves the fallback in `out` and status
// 1; a read that ends, with a value or with the fallback, leaves status 0.
template <class Value, class Report, class Read>
bool ReadOrFallback(Value& out, const Value& fallback, ULONG& status, Report report, Read read)
{
    const auto failed = [&] {
        report();
        out = fallback;
        status = 1;
    };
    return Guarded(failed, [&] {
        status = 0;
        read();
    });
}

// The configured text, or the fallback when the configuration holds none.
void TakeTextOrFallback(const std::string& value, Util::TString& out, const Util::TString& fallback)
{
    out = value;
    if (out.IsEmpty())
        out = fallback;
}

} // namespace

bool StepUpConfig::getConfigString(const Util::TString& key1, const Util::TString& key2, Util::TString& out,
                                   const Util::TString& fallback, ULONG& status)
{
    LogInfo("StepUp StepUpConfig: Requesting Config with Key1 = %s and Key2 = %s from Config", key1, key2);
    const auto report = [&] {
        LogError("An exception occured while getting configuration string information for %s , %s.", key1, key2);
    };
    return ReadOrFallback(out, fallback, status, report, [&] {
        std::string value;
        FileSystem::DCE::GetValue2(std::string(key1), std::string(key2), value);
        TakeTextOrFallback(value, out, fallback);
    });
}

bool StepUpConfig::getConfigString(const Util::TString& key1, const Util::TString& key2, const Util::TString& key3,
                                   Util::TString& out, const Util::TString& fallback, ULONG& status)
{
    LogInfo("StepUp StepUpConfig: Requesting Config with Key1 = %s and Key2 = %s and Key3 = %s, from Config", key1,
            key2, key3);
    const auto report = [&] {
        LogError("An exception occured while getting configuration string information for %s , %s, %s.", key1, key2,
                 key3);
    };
    return ReadOrFallback(out, fallback, status, report, [&] {
        std::string value;
        FileSystem::DCE::GetValue3(std::string(key1), std::string(key2), std::string(key3), value);
        TakeTextOrFallback(value, out, fallback);
    });
}

bool StepUpConfig::getConfigNum(const Util::TString& key1, const Util::TString& key2, ULONG& value,
                                const ULONG fallback, ULONG& status)
{
    LogInfo("StepUp StepUpConfig: Requesting Config with Key1 = %s and Key2 = %s from Config", key1, key2);
    const auto report = [&] {
        LogError("An exception occured while getting configuration information for %s , %s.", key1, key2);
    };
    return ReadOrFallback(value, fallback, status, report, [&] {
        value = 0;
        std::string text;
        FileSystem::DCE::GetValue2(std::string(key1), std::string(key2), text);
        if (!text.empty())
            value = ReadHostUnsigned(text);
        else
        {
            LogInfo("StepUp StepUpConfig: Value not found in DCE. Returning default value = %u", fallback);
            value = fallback;
        }
    });
}

bool StepUpConfig::isStepUpEnabled()
{
    LogInfo("StepUp StepUpConfig: Entered isStepUpEnabled");
    return Guarded(
        false, [] { LogError("StepUp Failed to read StepUp Config KillSwitch"); },
        [] { return KillSwitchHelper::getInstance()->IsFeatureEnabled(kSection, "Enabled"); });
}

bool StepUpConfig::getDefaultStepUpLevel(ULONG& level, ULONG& status)
{
    LogInfo("StepUp StepUpConfig: Entered getDefaultStepUpLevel");
    const auto failed = [&] {
        LogError("StepUp: getDefaultStepUpLevel Failed to get StepUp Config");
        status = 1;
    };
    return Guarded(false, failed, [&] {
        status = 0;
        return getConfigNum(kSection, "DefaultStepUpLevel", level, 30, status);
    });
}

ULONG StepUpConfig::getEligibleUserType()
{
    LogInfo("StepUp StepUpConfig: Entered getEligibleUserType");
    ULONG value = AnyUser;
    ULONG status = 0;
    if (!getConfigNum(kSection, "StepUpEligibleUserType", value, AnyUser, status))
        LogInfo("Failed to get Eligible Users for Step Up. Assuming all users are eligible. Code = %d", status);
    return value;
}

bool StepUpConfig::isPhoneMandatory()
{
    LogInfo("StepUp StepUpConfig: Entered isPhoneMandatory");
    ULONG value = 0;
    ULONG status = 0;
    getConfigNum(kSection, "IsPhoneMandatory", value, 0, status);
    return value == 1;
}

bool StepUpConfig::isAddPolicyDuringCollection(bool noPhone, bool ico, ULONG& status)
{
    if (ico)
        return false;
    if (!noPhone)
        return true;
    Util::TString value;
    getConfigString(kSection, "AddPolicyDuringCollection", value, "1", status);
    return value == "1";
}

bool StepUpConfig::getConfiguredPluginId(const Util::TString& key, const Util::TString& fallback, Util::TString& out)
{
    out.Clear();
    ULONG status = 0;
    getConfigString(kSection, key, out, fallback, status);
    return !out.IsEmpty();
}

bool StepUpConfig::getTargetPreMFACheckURL(Util::TString& out)
{
    out.Clear();
    ULONG status = 0;
    const Util::TString page = Util::TString(kDownloadContentHost) + "/http.pellion/TovraMFA/premfacheck.html?";
    getConfigString(kSection, "TargetPreMFACheckURL", out, page, status);
    return !out.IsEmpty();
}

bool StepUpConfig::isDiscoveryEnabled(const Util::TString& section)
{
    Util::TString value;
    ULONG status = 0;
    getConfigString(section, "DiscoveryInfo", "Enabled", value, "0", status);
    return value == "1";
}

bool StepUpConfig::getDiscoveryForFlow(const Util::TString& section, const Util::TString& flowKey,
                                       const Util::TString& fallback, Util::TString& out)
{
    out.Clear();
    if (isDiscoveryEnabled(section))
    {
        ULONG status = 0;
        getConfigString(section, "DiscoveryInfo", flowKey, out, fallback, status);
    }
    else
        LogInfo("StepUpConfig::getDiscoveryForFlow - Discovery is disabled. No nudges returned.");
    return !out.IsEmpty();
}
