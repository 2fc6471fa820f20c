// The command words of the three document windows.

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/DocumentsLib/DocCenterDataProvider.h"
#include "platform/host/DocumentsLib/DocManController.h"
#include "platform/host/DocumentsLib/DocManScanner.h"
#include "platform/host/DocumentsLib/DocManUtil.h"
#include "platform/host/DocumentsLib/MiniDocCenterForm.h"
#include "platform/host/DocumentsLib/PreMigrationAttachmentsHelper.h"
#include "platform/host/DocumentsLib/UpdateDialogForm.h"
#include "src/centres/documents/DocCenterCallbacks.h"
#include "src/centres/documents/DocManMigration.h"
#include "src/foundation/Log.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/centres/DocCenterDataMgr.h"

namespace {

using Mgr = DocCenterDataMgr;

void RunNow(const char* command)
{
    ExecuteCommand(CCommandAndArgs(Util::TString(command)));
}

void LaunchOnline()
{
    RunNow("morvw:docman_online");
}

void ShowDocDetailsHelp()
{
    RunNow("morvw:morvhelp?action=show&hapid=HAP_DOCMAN_VIEW_DOC_DETAILS&scope=topic&mode=default");
}

void UpdateSearchPreferences()
{
    RunNow("morvw:preferences?tab=morvsearch");
}

void ShowFilesMissing()
{
    UpdateDialogForm form;
    form.Display();
}

void OpenUpgradePage()
{
    OpenAttachedDocsPage(AttachedDocsPage::Upgrade);
}

void OpenLandingPage()
{
    OpenAttachedDocsPage(AttachedDocsPage::Landing);
}

void ReloadDocCenter()
{
    DocCenterDataProvider::SetMainDocListDirty();
    Mgr::LoadDocData();
}

void SyncAttachments()
{
    TrackUsageEvent(kGeneralUsageEvent, "PREMIGRATIONATTACHMENTS", "CLICKED", "DOCCENTER", "");
    if (PreMigrationAttachmentsHelper::SyncAttachments(true))
    {
        const Bstr message = ToBstr(PreMigrationAttachmentsHelper::GetSynCompleteMessage(false));
        DocCenterViewModel().SetSyncAttachmentUpdateMessage(message.Get());
    }
    else
        LogError("DocCenterMgr: Error: Failed to sync attachments from doc center menu");
}

constexpr WordAction kAttachDialogCommands[] = {
    {"MiniDocCenter",
     [] {
         MiniDocCenterForm::Display();
         Mgr::RefreshAttachDialogData(false);
     }},
    {"Scanner", [] { DocManScanner::Display(false, false); }},
    {"ScanToOnline", [] { DocManScanner::Display(false, true); }},
    {"SignIn",
     [] {
         if (SignInToDocMan())
             OnLoadAttachDialogDataCommand();
     }},
    {"DetachDocs",
     [] {
         DetachTickedDocuments();
         Mgr::RefreshAttachDialogData(false);
     }},
    {"Close", DocManController::CloseAttachDialog},
    {"RemoveDoc",
     [] {
         RemoveTickedAttachDialogDocuments();
         Mgr::RefreshAttachDialogData(false);
     }},
    {"OpenCancelationWindow", ShowCancelationWindow},
    {"Migrate", StartLocalStorageMigration},
    {"SwitchToLocal", OnSwitchToLocal},
    // The lists show the outcome, whatever it is.
    {"KeepOnline",
     [] {
         if (OnKeepOnlineSelected())
         {
             ReloadDocCenter();
             OnLoadAttachDialogDataCommand();
         }
         Mgr::RefreshDocData(true);
         Mgr::RefreshAttachDialogData(true);
     }},
    {"LearnMore", OpenLandingPage},
    {"LoadFTU", LoadBannerState},
    {"LoadUIState", LoadDocCenterUIState},
    {"LaunchOnlineMorvAD", LaunchOnline},
    {"SignOut",
     [] {
         DocManUtil::LogOut();
         Mgr::RefreshAttachDialogData(true);
     }},
    {"DocDetailsHelp", ShowDocDetailsHelp},
    {"GetStartedNow", OpenUpgradePage},
    {"RefreshIfNeeded", [] { Mgr::RefreshAttachDialogData(false); }},
    {"InsufficientPermissions", WarnInsufficientPermissions},
};

constexpr WordAction kDocCenterCommands[] = {
    {"SignIn",
     [] {
         if (SignInToDocMan())
             ReloadDocCenter();
     }},
    {"OpenCancelationWindow", ShowCancelationWindow},
    {"Scanner", [] { DocManScanner::Display(true, false); }},
    {"ScanToOnline", [] { DocManScanner::Display(true, true); }},
    {"UpdateSearch", UpdateSearchPreferences},
    {"Migrate", StartLocalStorageMigration},
    {"SkipMigrationWithError", OnSkipMigrationWithError},
    {"SwitchToLocal", OnSwitchToLocal},
    {"KeepOnline",
     [] {
         if (OnKeepOnlineSelected())
             ReloadDocCenter();
         Mgr::RefreshDocData(true);
     }},
    {"LearnMore", OpenLandingPage},
    {"Close", DocManController::CloseDocCenterForm},
    {"LoadFTU", LoadBannerState},
    {"LoadUIState", LoadDocCenterUIState},
    {"LaunchOnlineMorvAD", LaunchOnline},
    {"RemoveDoc", RemoveTickedDocumentsAndUpdateNames},
    {"SignOut",
     [] {
         DocManUtil::LogOut();
         Mgr::RefreshDocData(true);
     }},
    {"ForceRefresh", [] { Mgr::RefreshDocData(true); }},
    {"GetStartedNow", OpenUpgradePage},
    {"DocDetailsHelp", ShowDocDetailsHelp},
    {"RefreshIfNeeded", [] { Mgr::RefreshDocData(false); }},
    {"FilesMissing", ShowFilesMissing},
    {"SyncAttachments", SyncAttachments},
};

constexpr WordAction kMiniDocCenterCommands[] = {
    {"AttachFromInbox", AttachTickedInboxDocuments},
    {"Close", DocManController::CloseMiniDocCenter},
    // The preferences open from the host's loop, once both document windows have gone.
    {"UpdateSearch",
     [] {
         DocManController::CloseMiniDocCenter();
         DocManController::CloseAttachDialog();
         ExecuteCommandDelayed(CCommandAndArgs(Util::TString("morvw:preferences?tab=morvsearch")));
     }},
    {"SignIn",
     [] {
         if (SignInToDocMan())
             Mgr::LoadMiniDocCenterData(true);
     }},
    {"RemoveDoc",
     [] {
         RemoveTickedMiniDocCenterDocuments();
         Mgr::RefreshMiniDocCenterData(false);
     }},
    {"SignOut",
     [] {
         DocManUtil::LogOut();
         Mgr::RefreshMiniDocCenterData(true);
     }},
    {"LaunchOnlineMorvAD", LaunchOnline},
    {"DocDetailsHelp", ShowDocDetailsHelp},
    {"FilesMissing",
     [] {
         DocCenterDataProvider::CleanUpMiniDocCenterLists();
         ShowFilesMissing();
     }},
};

} // namespace

void OnExecuteAttachDialogCommand(wchar_t* command)
{
    Dispatch(kAttachDialogCommands, command);
}

void OnExecuteDocCenterCommand(wchar_t* command)
{
    Dispatch(kDocCenterCommands, command);
}

void OnExecuteMiniDocCenterCommand(wchar_t* command)
{
    Dispatch(kMiniDocCenterCommands, command);
}
