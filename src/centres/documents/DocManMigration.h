#pragma once

// The bridge's side of document management's sign-in, plan choice and move to local storage, and the state that the
// three document windows share.

#include "platform/host/DocumentsLib/DocManNotices.h"
#include "platform/host/DocumentsLib/DocManRecommendations.h"
#include "src/foundation/Text.h"

// Company preferences.
inline constexpr const char* kBannerStateKey = "MorvADYellowBannerState";
inline constexpr const char* kTipsStateKey = "TipsSectionState";
inline constexpr const char* kMigrationStateKey = "MorvADMigrationState";

inline constexpr const char* kBannerClosed = "YellowBannerClosed";
inline constexpr const char* kAdminPermissionsNeeded = "AdminPermissionsNeededWindow";

// The shared state.
void SetBannerText(TextView text);
void ShowMessageWindow(const char* windowId);
// The banner as the company keeps it: always, or only when it is not empty.
void StoreBannerText(bool evenWhenEmpty);

// True once a user is signed in to the online service, whatever followed the sign-in.
bool SignInToDocMan();
void StartLocalStorageMigration();
void OnSkipMigrationWithError();
void OnSwitchToLocal();
void ShowCancelationWindow();
// True when the document lists must be loaded again.
bool OnKeepOnlineSelected();
void SelectKeepOnlinePlan();
// True when the company's plan has a message of its own.
bool ShowBillingPlanMessage();
// True when the host had advice to give, which is then on the advice page.
bool PushRecommendationData(DocManRecommendations& recommendations);

void LoadBannerState();
void LoadDocCenterUIState();
bool IsTipsSectionShown();

// The windows' answers to the host's document-management notices.
void OnDocManStateChange(const DocManStateData& state);
void ShowMigrationProgress(const DocManProgressData& progress);

enum class AttachedDocsPage
{
    Upgrade,
    Landing,
    UpgradeForVersion,
    ConnectBundle,
};

// Opens the page in the host's browser.
void OpenAttachedDocsPage(AttachedDocsPage page);
