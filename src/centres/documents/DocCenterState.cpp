// The state that the three document windows share, as the company keeps it and as the host's notices change it.

#include "platform/host/DatabaseLib/DBRecord.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/DocumentsLib/DocManController.h"
#include "platform/host/DocumentsLib/DocManStatusMgr.h"
#include "platform/host/DocumentsLib/PreMigrationAttachmentsHelper.h"
#include "platform/interop/DocCenterCommonState.h"
#include "platform/interop/Documents.h"
#include "src/centres/documents/DocManMigration.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/centres/DocCenterDataMgr.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Banners of a moment, which do not outlive the company's closing.
constexpr const char* kTransientBanners[] = {
    "StartingDownloadOfDocuments",
    "LocalStorageMigrationStarted",
    "MorvADDocsLocalStorageMigrationInError",
    "MorvADLocalStorageMigrationPaused",
    "TamsinCustomer",
    "HaldenCustomer",
    "PaidUserKeepOnlinePlanSelected",
    "SignedInNotAdmin",
    "SignedInCancelledRecommendation",
};

bool IsTransient(const Util::TString& banner)
{
    return std::any_of(std::begin(kTransientBanners), std::end(kTransientBanners),
                       [&](const char* transient) { return EqualsExactly(banner, transient); });
}

void SetSignInVisibility(DocCenterCommonState& state, const char* visibility)
{
    state.SetIsSignInVisible(ToBstr(visibility).Get());
}

// The company file's list of files that document management misses holds a line for each. The link to find them is
// worth offering only when the list has more than one run of line breaks.
bool AreFilesMissing()
{
    constexpr std::size_t kRecordSize = 3001;
    constexpr int kMostRuns = 200;
    std::array<char, kRecordSize> text{};
    StringRecordBuffer buffer(text.data(), text.size(), 0);
    DBRecord(6, 0, 6).Read(buffer);

    // A record that fills the buffer has no terminator.
    const std::size_t length = strnlen(text.data(), text.size());
    int runs = 0;
    bool inRun = false;
    for (std::size_t at = 0; at < length && runs < kMostRuns; ++at)
    {
        const bool lineBreak = text[at] == '\r' || text[at] == '\n';
        runs += lineBreak && !inRun;
        inRun = lineBreak;
    }
    return runs > 1;
}

void TrackPreMigrationAttachments(const char* userAction)
{
    TrackUsageEvent(kGeneralUsageEvent, "PREMIGRATIONATTACHMENTS", userAction, "DOCCENTER", "");
}

struct StateBanner
{
    LONG code;
    const char* banner;
};

constexpr StateBanner kStateBanners[] = {
    {1, "LocalStorageMigrationStarted"},
    {2, "LocalStorageMigrationStarted"},
    {3, "MorvADLocalStorageMigrationDone"},
    {4, "MorvADLocalStorageMigrationPaused"},
    {5, "MorvADDocsDownloadDoneCancelationPending"},
    {6, "MorvADDocsLocalStorageMigrationInError"},
    {9, kBannerClosed},
};

constexpr LONG kMigrationDone = 3;
constexpr LONG kSignedIn = 7;
constexpr LONG kSignedOut = 8;
constexpr LONG kDeactivated = 9;

} // namespace

void SetBannerText(TextView text)
{
    DocCenterCommonState().SetMigrationStatusBarText(ToBstr(text).Get());
}

void ShowMessageWindow(const char* windowId)
{
    DocCenterCommonState().SetShowWindow(ToBstr(windowId).Get());
}

void StoreBannerText(bool evenWhenEmpty)
{
    const Bstr banner(DocCenterCommonState().GetMigrationStatusBarText());
    const Util::TString text(static_cast<const wchar_t*>(banner.Get()));
    if (evenWhenEmpty || !text.IsEmpty())
        DBPreferences::SetCompanyDBPreference(kBannerStateKey, text.c_str());
}

void LoadBannerState()
{
    Util::TString banner(kBannerClosed);
    if (!DBPreferences::GetCompanyDBPreference(kBannerStateKey, banner).Succeeded())
        return DocManStatusMgr::SetDocManActivatedState(false);
    SetBannerText(IsTransient(banner) ? Util::TString(kBannerClosed) : banner);
}

bool IsTipsSectionShown()
{
    Util::TString state;
    return DBPreferences::GetCompanyDBPreference(kTipsStateKey, state).Succeeded() && EqualsExactly(state, "ShowTips");
}

void LoadDocCenterUIState()
{
    DocCenterViewModel view;
    DocCenterCommonState state;
    view.SetFTUBarTipsState(ToBstr(IsTipsSectionShown() ? "ShowTips" : "HideTips").Get());

    const bool online = !DocManController::IsRecommendationDone() || DocManController::RecommendationOnlineSelected();
    const bool activated = DocManStatusMgr::GetDocManActivatedState();
    if (!activated || !online)
    {
        SetSignInVisibility(state, "");
        state.SetIsDocManActive(false);
    }
    else
    {
        state.SetIsDocManActive(true);
        Util::TString user;
        SetSignInVisibility(state, DocManController::IsLoggedIn(user) ? "False" : "True");
    }
    state.SetShowOnlineAddAndScan(activated && DocManController::IsRecommendationDone() && online);

    if (AreFilesMissing())
        state.SetIsFilesMissingEnabled(true);

    if (PreMigrationAttachmentsHelper::CheckAttachmentsMigrationDisable())
        return state.SetShowSyncAttachments(false);
    state.SetShowSyncAttachments(true);
    view.SetSyncAttachmentUpdateMessage(ToBstr(PreMigrationAttachmentsHelper::GetSynCompleteMessage(false)).Get());
    TrackPreMigrationAttachments("LOAD");
}

void OnDocManStateChange(const DocManStateData& data)
{
    DocCenterCommonState state;
    if (data.code == kSignedIn || data.code == kSignedOut)
        return SetSignInVisibility(state, data.code == kSignedIn ? "False" : "True");

    if (data.code == kMigrationDone)
        SetSignInVisibility(state, "");
    const auto known = std::find_if(std::begin(kStateBanners), std::end(kStateBanners),
                                    [&](const StateBanner& entry) { return entry.code == data.code; });
    SetBannerText(known != std::end(kStateBanners) ? known->banner : "");
    if (data.code == kDeactivated)
    {
        SetSignInVisibility(state, "");
        state.SetIsDocManActive(false);
        state.SetShowOnlineAddAndScan(false);
    }
    DocCenterDataMgr::PopulateDocRecords(false);
    DocCenterDataMgr::LoadAttachDialogData(true);
}

void ShowMigrationProgress(const DocManProgressData& progress)
{
    // Nothing to download counts as done; a start that rounds down to nothing still shows as begun.
    int percentage = 100;
    if (progress.totalBytes != 0)
        percentage = static_cast<int>(static_cast<double>(progress.bytesDownloaded) /
                                      static_cast<double>(progress.totalBytes) * 100.0);
    if (percentage == 0)
        percentage = 1;

    DocCenterCommonState state;
    state.SetMigrationProgressProcessedFileCount(ToBstr(Formatted("%d", progress.filesDownloaded)).Get());
    state.SetMigrationProgressTotalFileCount(ToBstr(Formatted("%d", progress.totalFiles)).Get());
    state.SetMigrationProgressPercentageBytes(ToBstr(Formatted("%d", percentage)).Get());
    state.SetMigrationFilesFailedCount(ToBstr(Formatted("%d", progress.filesFailed)).Get());
}
