// The payroll liability reminders, the time-tracking product and the 401(k) plan live in the managed layer and in the
// host's payroll libraries; these exports only pass their calls across, keeping nothing.

#include "platform/host/PayrollModelLib/Hcm401kSyncUtil.h"
#include "platform/host/PayrollServicesLib/HcmHelper.h"
#include "platform/interop/PayrollSync.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "tessara/payroll.h"

TESSARA_EXPORT bool SyncPayrollLiabEvents(int kind, std::string data)
{
    return Guarded(false, "SyncPayrollLiabEvents in Tessara has failed",
                   [&] { return PayLiabilityReminderSync::SyncPayrollLiabEvents(kind, data); });
}

TESSARA_EXPORT void DeleteTandryAuthToken()
{
    Guarded("DeleteTandryAuthToken in Tessara has failed", [] { TandrySync::DeleteTandryAuthToken(); });
}

// An empty answer empties the address rather than leave it as it was.
TESSARA_EXPORT void GetHydratedUrl(Util::TString& url)
{
    Guarded("Tandry Tovra::Exception in GetHydratedUrl in Tessara", [&] {
        const Bstr given = ToBstr(url);
        const Bstr hydrated(TandrySync::GetHydratedUrl(given.Get()));
        AssignTStringFromBstr(url, hydrated.Get());
    });
}

TESSARA_EXPORT bool LaunchTandrySync(std::string data)
{
    return Guarded(false, "LaunchTandrySync in Tessara has failed", [&] {
        LogInfo("Tandry::LaunchTandrySync started executing Tessara..");
        return TandrySync::SyncData(data);
    });
}

TESSARA_EXPORT void ResetTandryViaResetPellionIDSettings()
{
    TandrySync::ResetTandryViaResetPellionIDSettings();
}

TESSARA_EXPORT bool CanShowHcmReminder()
{
    return HcmHelper::IsGuidelineProspectCreated() && HcmHelper::IsEmployeeInfoMissing();
}

TESSARA_EXPORT bool LaunchHcm401kSync(std::string data)
{
    return Guarded(false, "HCM::Guideline::LaunchHcm401kSync in Tessara has failed", [&] {
        LogInfo("LaunchHcm401kSync started executing Tessara..");
        return Hcm401kSync::SyncData(data);
    });
}

TESSARA_EXPORT bool LaunchMissingEmployeeInformationPopup()
{
    return Hcm401kSync::LaunchMissingEmployeeInformationPopup();
}

TESSARA_EXPORT void RefreshEmployeeBenefits()
{
    Hcm401kSync::Refresh();
}

// The provider is asked first, so that the host's status is fresh; what it answers is not needed beyond that.
TESSARA_EXPORT bool ShouldLaunchGuidelineSync()
{
    Hcm401kSyncUtil utility;
    utility.GetGuidelineStatusFromPSP();
    const int status = HcmHelper::GetGuidelineStatus();
    return status == 1 || status == 2 || status == 4;
}

// 1 for a sync, -1 for one the user stopped, 0 for any failure.
TESSARA_EXPORT int SyncHcm401kData()
{
    Hcm401kSyncUtil utility;
    const HRESULT result = utility.Sync401kData();
    if (result == S_OK)
        return 1;
    return result == kSyncAborted ? -1 : 0;
}

TESSARA_EXPORT void UpdateProspectStatus()
{
    Hcm401kSyncUtil utility;
    if (utility.UpdateProspectStatus())
        Hcm401kSync::Refresh();
}
