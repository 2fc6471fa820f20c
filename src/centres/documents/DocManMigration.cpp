// Sign-in to the online service, the plan choice and the move of documents to local storage.

#include "src/centres/documents/DocManMigration.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/DocumentsLib/BillingPlans.h"
#include "platform/host/DocumentsLib/DocManBulkDownload.h"
#include "platform/host/DocumentsLib/DocManController.h"
#include "platform/host/DocumentsLib/DocManUtil.h"
#include "platform/host/SettingsLib/ApproveLaunchFeature.h"
#include "platform/interop/DocCenterCommonState.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace {

constexpr auto kDocumentManagementFeature = static_cast<ProgramFeature>(1041);

bool IsAdministrator()
{
    return DocManRecommendations::AreOrbixAndMorvUsersAdmin();
}

// Once the user has chosen, a sign-in shows how the move that followed ended. Nothing is shown while it runs.
void ShowStoredMigrationOutcome()
{
    Util::TString state;
    if (!DBPreferences::GetCompanyDBPreference(kMigrationStateKey, state).Succeeded())
        return;
    if (EqualsExactly(state, "Finished"))
        SetBannerText("MorvADDocsDownloadDoneCancelationPending");
    else if (EqualsExactly(state, "Error"))
        SetBannerText("MorvADDocsLocalStorageMigrationInError");
    else if (DocManBulkDownload::GetInstance()->IsMigrationPaused())
        SetBannerText("MorvADLocalStorageMigrationPaused");
}

bool IsOneOf(const Util::TString& plan, std::span<const char* const> plans)
{
    return std::any_of(plans.begin(), plans.end(), [&](const char* name) { return EqualsExactly(plan, name); });
}

} // namespace

bool SignInToDocMan()
{
    Util::TString user;
    DocManUtil::DocManLogin(user);
    if (user.IsEmpty())
        return false;

    ApproveLaunchFeature approval(kDocumentManagementFeature, UserAction::View, false);
    if (approval.ApproveAll())
    {
        if (DocManController::IsRecommendationDone())
            ShowStoredMigrationOutcome();
        else if (!ShowBillingPlanMessage())
        {
            DocManRecommendations recommendations;
            if (PushRecommendationData(recommendations))
                ShowMessageWindow("RecommendationWindow");
        }
    }
    return true;
}

bool ShowBillingPlanMessage()
{
    const Util::TString plan = DocManUtil::GetBillingPlanName();
    if (EqualsExactly(plan, DocManBillingPlans::kConnectBundle))
    {
        SelectKeepOnlinePlan();
        OpenAttachedDocsPage(AttachedDocsPage::ConnectBundle);
        return true;
    }
    if (IsOneOf(plan, DocManBillingPlans::kFirstGroup))
    {
        SelectKeepOnlinePlan();
        ShowMessageWindow("TavrinCustomerMessageWindow");
        return true;
    }
    if (IsOneOf(plan, DocManBillingPlans::kSecondGroup))
    {
        SelectKeepOnlinePlan();
        ShowMessageWindow("QuellenCustomerMessageWindow");
        return true;
    }
    return false;
}

bool OnKeepOnlineSelected()
{
    if (DocManController::IsRecommendationDone())
        return false;
    if (!IsAdministrator())
    {
        ShowMessageWindow(kAdminPermissionsNeeded);
        return false;
    }
    const Util::TString action = DocManController::KeepOnlineActionHelper();
    if (EqualsExactly(action, "MorvAD_Marketing_Page"))
    {
        OpenAttachedDocsPage(AttachedDocsPage::UpgradeForVersion);
        return false;
    }
    if (EqualsExactly(action, "MorvAD_Same_Fees_Apply"))
    {
        SelectKeepOnlinePlan();
        ShowMessageWindow("KeepOnlineDoneMessageWindow");
        return true;
    }
    return false;
}

void SelectKeepOnlinePlan()
{
    DocManController::SetOnlineUsage();
    SetBannerText("PaidUserKeepOnlinePlanSelected");
    LoadDocCenterUIState();
}

void StartLocalStorageMigration()
{
    if (!IsAdministrator())
        return ShowMessageWindow(kAdminPermissionsNeeded);
    // Every user but this one must have left the company file first.
    if (MultiUserMode())
        return SetBannerText("InMigrationMUMode");
    DocManController::SetMigrationState("Start");
    SetBannerText("LocalStorageMigrationStarted");
    ExecuteCommand(CCommandAndArgs(Util::TString("morvw:docman_downloadall")));
}

void OnSkipMigrationWithError()
{
    if (!IsAdministrator())
        return ShowMessageWindow(kAdminPermissionsNeeded);
    SetBannerText(MultiUserMode() ? "InMigrationMUMode" : "MorvADDocsDownloadDoneCancelationPending");
}

void OnSwitchToLocal()
{
    ShowMessageWindow(IsAdministrator() ? "MigrationConfirmationWindow" : kAdminPermissionsNeeded);
}

void ShowCancelationWindow()
{
    if (IsAdministrator())
        DocManUtil::ShowCancelSubscriptionWindow();
    else
        ShowMessageWindow(kAdminPermissionsNeeded);
}

bool PushRecommendationData(DocManRecommendations& recommendations)
{
    if (recommendations.GenerateRecommendationData() < 0)
        return false;
    const RecommendationPaneContent recommended = recommendations.GetRecommendationPaneContent();
    const AlternatePaneContent alternative = recommendations.GetAlternatePaneContent();

    using Setter = void (DocRecommendation::*)(BSTR);
    const std::pair<Setter, Util::TString> texts[] = {
        {&DocRecommendation::SetHeaderTitle, recommendations.GetPageHeaderTitle()},
        {&DocRecommendation::SetHeaderSubTitle, recommendations.GetPageHeaderSubTitle()},
        {&DocRecommendation::SetRTitleAction, recommended.titleAction},
        {&DocRecommendation::SetRTitle, recommended.title},
        {&DocRecommendation::SetRSuggestion, recommended.suggestion},
        {&DocRecommendation::SetRBulletText1, recommended.bulletText1},
        {&DocRecommendation::SetRBulletText2, recommended.bulletText2},
        {&DocRecommendation::SetRBulletText3, recommended.bulletText3},
        {&DocRecommendation::SetRAction, recommended.action},
        {&DocRecommendation::SetRButtonText, recommended.buttonText},
        {&DocRecommendation::SetRButtonLabelText, recommended.buttonLabelText},
        {&DocRecommendation::SetATitleAction, alternative.titleAction},
        {&DocRecommendation::SetATitle, alternative.title},
        {&DocRecommendation::SetABulletText1, alternative.bulletText1},
        {&DocRecommendation::SetABulletText2, alternative.bulletText2},
        {&DocRecommendation::SetABulletText3, alternative.bulletText3},
        {&DocRecommendation::SetAAction, alternative.action},
        {&DocRecommendation::SetAButtonText, alternative.buttonText},
        {&DocRecommendation::SetAButtonLabelText, alternative.buttonLabelText},
        {&DocRecommendation::SetRUsageStatistics_OD, recommended.usageStatisticsOD},
        {&DocRecommendation::SetRUsageStatistics_SD, recommended.usageStatisticsSD},
        {&DocRecommendation::SetRUsageInterpretation_Visibility, recommended.usageInterpretationVisibility},
    };
    DocRecommendation page = DocCenterCommonState().GetDocRecommendation();
    for (const auto& [set, text] : texts)
        (page.*set)(ToBstr(text).Get());

    const bool hidden =
        Util::FindString(recommended.usageInterpretationVisibility.c_str(), "Hidden", 0, Util::CaseInsensitive);
    page.SetRUsageInterpretation_Height(ToBstr(hidden ? "0" : "Auto").Get());
    return true;
}
