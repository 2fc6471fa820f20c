// What the company file records once an online realm has been made for it: a row of flag characters, owned by the
// company set-up and the managed sign-in layer, of which only three places are written here, and a few texts.

#include "platform/host/AppServicesLib/SystemVersion.h"
#include "platform/interop/QuickSetupWindow.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/identity/shared/PreferenceDates.h"
#include "tessara/identity.h"

#include <string>

namespace {

constexpr const char* kFactsRow = "TOVRA_CF_FACTSDATA";

constexpr std::size_t kRealmCreatedFlag = 11;
constexpr std::size_t kVersionField = 15;
constexpr std::size_t kVersionFieldWidth = 5;
constexpr std::size_t kSignUpFlowFlag = 25;

// Set for good once the realm is known to come from the sign-up flow.
int g_isSignUpFlow = 0;

// "34R05": the running product's major version and its release.
std::string ProductVersionText()
{
    CMorvSysVersion version;
    if (!GetCurrentSystemVersion(version))
    {
        LogWarning("Tovra Realm Mgmt flag may not contain correct version info");
        return "00R00";
    }
    return Formatted("%dR%02d", version.majorVersion, version.release).c_str();
}

void SetFlag(std::string& row, std::size_t position)
{
    if (row.size() > position)
        row[position] = '1';
}

} // namespace

void UpdateCFTovraFlag_RealmCreatedDetails()
{
    Guarded(Complaint("LoginNudgeHelper::UpdateCFTovraFlag_RealmCreatedDetails - Failed to execute."), [] {
        std::string row = ReadCompanyPreference(kFactsRow).c_str();
        SetFlag(row, kRealmCreatedFlag);
        const std::string version = ProductVersionText();
        // A version of another width lengthens or shortens the row.
        if (row.size() > kVersionField)
            row.replace(kVersionField, kVersionFieldWidth, version);
        if (g_isSignUpFlow)
            SetFlag(row, kSignUpFlowFlag);
        WriteCompanyPreference(kFactsRow, row.c_str());
        WriteCompanyPreference("TOVRA_RealmCreatedDate", TodayAsPreferenceDate().c_str());
        LogInfo("LoginNudgeHelper:: Updated TOVRA_CF_FLAG: %s", row);
    });
}

void UpdateBlockFlagForCF(char* value)
{
    Guarded(Complaint("LoginNudgeHelper::UpdateBlockFlagForCF : is throwing exception in code"), [&] {
        LogInfo("LoginNudgeHelper::UpdateBlockFlagForCF : Updating the flag to know company file is blocked");
        WriteCompanyPreference("TOVRA_BlockedCompanyFile", TextView(value).data());
    });
}

void UpdateSourceforTovraSign(char* source)
{
    Guarded(Complaint("LoginNudgeHelper::UpdateSourceforTovraSign - Unable to Update Source for Tovra SignIn"), [&] {
        WriteCompanyPreference("TOVRA_SIGNIN_SOURCE", TextView(source).data());
        LogInfo("LoginNudgeHelper::UpdateSourceforTovraSign - updated Tovra Sign-in source is %s ",
                TextView(source).data());
    });
}

void SetIsSignUpFlow(char* text)
{
    if (TextView(text) == "1")
        g_isSignUpFlow = 1;
}

int GetFlagCharacterCount()
{
    return QuickSetupWindow::GetFlagCharacterCount();
}
