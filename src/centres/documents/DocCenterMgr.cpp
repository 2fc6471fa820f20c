// The document windows' launchers, their loads, the verbs for one document and the tracking callback.

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/DocumentsLib/DocCenterDataProvider.h"
#include "platform/host/DocumentsLib/DocManController.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/FormsLib/WaitCursor.h"
#include "src/centres/documents/DocCenterCallbacks.h"
#include "src/centres/documents/DocItems.h"
#include "src/centres/documents/DocManMigration.h"
#include "src/foundation/LeadingNumber.h"
#include "tessara/centres.h"

namespace {

constexpr int kInsufficientPermissionsMessage = 2281;
constexpr int kDocumentUsageEventType = 48;

struct VerbAction
{
    const char* verb;
    void (*action)(AttachmentRecord& record);
};

// The verb works on a record made from the item, which goes when the verb is done.
void RunVerb(std::span<const VerbAction> table, DocItem* item, const wchar_t* verbText)
{
    if (!item)
        return;
    const std::unique_ptr<AttachmentRecord> record(CreateAttachmentRecord(item));
    const Util::TString verb(verbText);
    for (const VerbAction& entry : table)
    {
        if (EqualsExactly(verb, entry.verb))
            return entry.action(*record);
    }
}

// A document in local storage opens at once; an online one needs a signed-in user, and the window's list is loaded
// again after a sign-in.
void OpenWithSignIn(AttachmentRecord& record, void (*reload)())
{
    Util::TString user;
    if (!record.GetIsLocallyAttached() && !DocManController::IsLoggedIn(user))
    {
        if (!SignInToDocMan())
            return;
        reload();
    }
    record.OpenDoc();
}

void ReloadMiniDocCenter()
{
    DocCenterDataMgr::LoadMiniDocCenterData(true);
}

void SaveToDesktop(AttachmentRecord& record)
{
    record.SaveFileToDesktop(true);
}

constexpr VerbAction kAttachDialogVerbs[] = {
    {"AddDoc", [](AttachmentRecord& record) { DocCenterDataMgr::AddDocumentWithAttachment(&record, false); }},
    {"SaveDoc",
     [](AttachmentRecord& record) {
         DocCenterDataProvider::SaveDocument(&record);
         DocCenterDataMgr::RefreshAttachDialogData(false);
     }},
    {"OpenDoc", [](AttachmentRecord& record) { OpenWithSignIn(record, OnLoadAttachDialogDataCommand); }},
    {"SaveToDesktop", SaveToDesktop},
};

constexpr VerbAction kDocCenterVerbs[] = {
    {"AddDoc", [](AttachmentRecord& record) { DocCenterDataProvider::AddDocumentToInbox(&record, false); }},
    {"OpenDoc", [](AttachmentRecord& record) { record.OpenDoc(); }},
    {"SaveDoc",
     [](AttachmentRecord& record) {
         DocCenterDataProvider::SaveDocument(&record);
         DocCenterDataMgr::RefreshDocData(false);
     }},
    {"SaveToDesktop", SaveToDesktop},
};

constexpr VerbAction kMiniDocCenterVerbs[] = {
    {"SaveDoc",
     [](AttachmentRecord& record) {
         DocCenterDataProvider::SaveDocument(&record);
         DocCenterDataMgr::RefreshMiniDocCenterData(false);
     }},
    {"SaveToDesktop", SaveToDesktop},
    {"OpenDoc", [](AttachmentRecord& record) { OpenWithSignIn(record, ReloadMiniDocCenter); }},
};

} // namespace

void Dispatch(std::span<const WordAction> table, const wchar_t* wordText)
{
    const Util::TString word(wordText);
    for (const WordAction& entry : table)
    {
        if (EqualsExactly(word, entry.word))
            return entry.action();
    }
}

void WarnInsufficientPermissions()
{
    MorvWarnMsgO3(0, Util::SourceContext(), kInsufficientPermissionsMessage, true);
}

void OnLoadAttachDialogDataCommand()
{
    const WaitCursor wait;
    DocCenterDataMgr::LoadAttachDialogData(true);
}

void OnLoadDocDataCommand()
{
    DocCenterDataProvider::SetMainDocListDirty();
    DocCenterDataMgr::LoadDocData();
}

void OnLoadMiniDocCenterDataCommand()
{
    DocCenterDataMgr::LoadMiniDocCenterData(true);
}

void OnAttachDialogDocItemCommand(DocItem* item, wchar_t* verb)
{
    RunVerb(kAttachDialogVerbs, item, verb);
}

void OnDocItemCommand(DocItem* item, wchar_t* verb)
{
    RunVerb(kDocCenterVerbs, item, verb);
}

void OnMiniDocCenterDocItemCommand(DocItem* item, wchar_t* verb)
{
    RunVerb(kMiniDocCenterVerbs, item, verb);
}

void OnDocTrackCommand(wchar_t* eventIdText, wchar_t* actionText)
{
    if (!eventIdText || !*eventIdText)
        return;
    // The host's tracking takes 16-bit ids.
    const auto eventId = static_cast<short>(LeadingNumberOrZero(Util::TString(eventIdText)));
    if (!EqualsExactly(Util::TString(actionText), "TrackDocUI"))
        return;
    CArguments arguments;
    arguments.PutInt("eventType", kDocumentUsageEventType);
    arguments.PutInt("eventId", eventId);
    ExecuteCommand(CCommandAndArgs("morvw:IPD16bitTracking", arguments));
}

TESSARA_EXPORT HWND LaunchAttachDialog(HWND parent, int x, int y, int width, int height)
{
    if (const AttachmentContext* context = DocManController::GetCurrentContext())
        AttachDialogViewModel::SetPermissionToAddDocs(DocCenterDataProvider::IsAllowedToEdit(nullptr, context));
    RegisterForLoadAttachDialogDataCommand(OnLoadAttachDialogDataCommand);
    RegisterForExecuteAttachDialogCommand(OnExecuteAttachDialogCommand);
    RegisterForAttachDialogDocItemCommand(OnAttachDialogDocItemCommand);
    RegisterForAttachDialogDocItemTrackCommand(OnDocTrackCommand);
    DocCenterDataMgr::InitAttachDialogViewModelEvents();
    return AttachDialogWindow::Launch(parent, x, y, width, height);
}

TESSARA_EXPORT HWND LaunchDocCenter(HWND parent, int x, int y, int width, int height)
{
    RegisterForLoadDocDataCommand(OnLoadDocDataCommand);
    RegisterForExecuteDocCenterCommand(OnExecuteDocCenterCommand);
    RegisterForDocItemCommand(OnDocItemCommand);
    RegisterForDocTrackCommand(OnDocTrackCommand);
    DocCenterDataMgr::InitViewModelEvents();
    return DocCenterWindow::Launch(parent, x, y, width, height);
}

TESSARA_EXPORT HWND LaunchMiniDocCenter(HWND parent, int x, int y, int width, int height)
{
    RegisterForLoadMiniDocCenterDataCommand(OnLoadMiniDocCenterDataCommand);
    RegisterForExecuteMiniDocCenterCommand(OnExecuteMiniDocCenterCommand);
    RegisterForMiniDocCenterDocItemCommand(OnMiniDocCenterDocItemCommand);
    RegisterForMiniDocCenterDocItemTrackCommand(OnDocTrackCommand);
    DocCenterDataMgr::InitMiniDocCenterViewModelEvents();
    return MiniDocCenterWindow::Launch(parent, x, y, width, height);
}
