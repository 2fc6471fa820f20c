#include "src/payments/identity/PaymentsIdentity.h"

#include "platform/host/AppServicesLib/OnlineServicesStartup.h"
#include "platform/host/AppServicesLib/System.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/interop/PaymentsIdentity.h"
#include "src/foundation/FirstUse.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"

namespace {

FirstUse<CPaymentsIdentity> g_identity;

const char* const kOpenCountKey = "PAYMENTS_IDENTITY_COMPANYFILE_COUNT";
const char* const kResetVersionKey = "PAYMENTS_IDENTITY_RESET_VERSION";
const char* const kSkipCountKey = "PAYMENTS_IDENTITY_SKIP_COUNT";
const char* const kLastSkipDayKey = "PAYMENTS_IDENTITY_LAST_SKIP_DAY";

const char* const kSection = "PIC";
const char* const kFileOpenAccessPoint = "COMPANY_FILE_OPEN";

bool IsAccountantsCopy()
{
    return RequirePreferences().GetIsAccntntCopy();
}

// A remote value read with its default, as far as it was read when the read failed.
std::string ReadRemote(const char* key, const char* fallback, const Complaint& complaint)
{
    std::string value = fallback;
    Guarded(complaint, [&] { value = RemoteValue(kSection, key, value); });
    return value;
}

void ShowSetupWindow(PaymentsIdentityViewModel& viewModel, const Util::TString& accessPoint)
{
    const Bstr text = ToSystemBstr(accessPoint);
    viewModel.ShowPaymentsIdentitySetupWindow(text.Get());
}

void WriteUserNumber(const char* key, int number)
{
    DBPreferences::SetUserDBPreference(key, Formatted("%d", number).c_str());
}

} // namespace

CPaymentsIdentity* CPaymentsIdentity::GetInstance()
{
    return &g_identity.Get();
}

CPaymentsIdentity* CPaymentsIdentity::Find()
{
    return g_identity.Find();
}

void CPaymentsIdentity::Drop()
{
    g_identity.Release();
}

bool CPaymentsIdentity::CanWeShowPaymentsIdentitySetupWindow()
{
    struct Condition
    {
        bool (*holds)();
        const char* refusal;
    };
    static constexpr Condition kConditions[] = {
        {[] { return CreditCardPayment::UserHasMAS(); }, "ORCHID: Don't show: Payments not enabled"},
        {[] { return !IsServerMode(false); }, "ORCHID: Don't show: SDK Mode"},
        {[] { return OnlineServicesStartup::IsInternetConnected(); }, "ORCHID: Don't show: No Internet connectivity"},
        {[] { return !IsAccountantsCopy(); }, "ORCHID: Don't show: Accountant copy"},
    };
    for (const Condition& condition : kConditions)
        if (!condition.holds())
        {
            LogInfo(condition.refusal);
            return false;
        }
    return true;
}

void CPaymentsIdentity::ShowPaymentsIdentitySetupWindow(Util::TString accessPoint)
{
    if (!CanWeShowPaymentsIdentitySetupWindow())
        return;
    PaymentsIdentityViewModel viewModel;
    ShowSetupWindow(viewModel, accessPoint);
}

void CPaymentsIdentity::ChecksUponCFileOpen()
{
    PaymentsIdentityViewModel viewModel;
    if (!CanWeShowPaymentsIdentitySetupWindow())
        return;
    viewModel.ScheduleRealmAccessCheck();
    HandleFrequencyReset();

    const bool counts = CreditCardPayment::UserHasMAS() && !IsAccountantsCopy();
    const int count = counts ? IncrementCFOpenCount() : 0;
    if (!IsCompanyFileTriggerEnabled())
    {
        LogInfo("ORCHID: Company file open Trigger disabled");
        return;
    }
    // Showing the window leaves the count as it is, so every later open shows it again until a reset.
    if (count >= GetMaxCFOpenCount())
    {
        LogInfo("ORCHID: Company file open frequency matched");
        ShowSetupWindow(viewModel, kFileOpenAccessPoint);
    }
    else
        LogInfo("ORCHID: Company file open frequency NOT matched");
}

void CPaymentsIdentity::HandleFrequencyReset()
{
    const int stored = GetResetVersion();
    const std::string remote =
        ReadRemote("ResetVersion", "0", Complaint("Failed to read Reset Version Value from DCE"));
    const int version = LeadingNumberOrZero(remote);
    if (version > stored)
        ResetPaymentsIdentityFrequency(version);
}

int CPaymentsIdentity::GetResetVersion()
{
    const Util::TString stored = ReadUserPreference(kResetVersionKey);
    if (stored.IsEmpty())
    {
        WriteUserNumber(kResetVersionKey, 0);
        return 0;
    }
    return LeadingNumberOrZero(stored);
}

int CPaymentsIdentity::IncrementCFOpenCount()
{
    const int count = LeadingNumberOrZero(ReadUserPreference(kOpenCountKey)) + 1;
    WriteUserNumber(kOpenCountKey, count);
    return count;
}

bool CPaymentsIdentity::IsCompanyFileTriggerEnabled()
{
    const std::string value =
        ReadRemote("ShowOnCompanyFileOpen", "0",
                   Complaint("Failed to read ShowOnCompanyFileOpen value from DCE").As(Util::kLogInformation));
    return LeadingNumberOrZero(value) == 1;
}

int CPaymentsIdentity::GetMaxCFOpenCount()
{
    std::string value = "3";
    Guarded(Complaint("Failed to read Company File Open count Value from DCE"),
            [&] { value = RemoteGroupValue(kSection, "Frequency", "CompanyFileOpen", value); });
    return LeadingNumberOrZero(value);
}

void CPaymentsIdentity::ResetPaymentsIdentityFrequency(int version)
{
    LogInfo("ORCHID: Resetting frequency counts");
    for (const char* key : {kSkipCountKey, kLastSkipDayKey, kOpenCountKey})
        DBPreferences::SetUserDBPreference(key, "");
    WriteUserNumber(kResetVersionKey, version);
}
