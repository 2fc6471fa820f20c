// Documents: attach from the inbox to a customer, list the company's documents, detach one again.

#include "standin/control/Documents.h"
#include "runner/Scenario.h"
#include "standin/control/DocumentWindows.h"
#include "standin/control/Lists.h"
#include "standin/control/Windows.h"
#include "tessara/centres.h"

using namespace runner;
using namespace standin;

namespace {

// Two flags of the item become words in the last two columns: locallyAttached tells "local" from
// "online", and attached tells "attached" from "inbox".
void Print(const std::string& title, const ManagedDocItems& items)
{
    Say(title);
    std::vector<Texts> rows;
    for (const auto& item : items.items)
        rows.push_back({item->Text("DocID"), item->Text("Title"), item->Text("FileName"), item->Text("AddedBy"),
                        item->locallyAttached ? "local" : "online", item->attached ? "attached" : "inbox"});
    PrintTable({"Id", "Title", "File", "Added by", "Stored", "State"}, rows);
}

void PlayDocuments()
{
    DocumentWindows& windows = The<DocumentWindows>();
    const int customer = 1;
    const std::string name = InList<NameRecord>(customer).name;
    // The context names the customer and is set before the dialog is launched and loaded. The same
    // kind and id are used below to count the customer's documents.
    SetDocumentContext(AttachmentContext{.kind = kNameEntityKind, .ident = customer});

    Require(BRIDGE(LaunchAttachDialog)(MainWindow(), 0, 0, 640, 480), "the attach dialog");
    CallBack("RegisterForLoadAttachDialogDataCommand");
    Print("The attach dialog of " + name + ":", *windows.attachDialog);

    Require(BRIDGE(LaunchMiniDocCenter)(MainWindow(), 0, 0, 480, 480), "the inbox");
    CallBack("RegisterForLoadMiniDocCenterDataCommand");
    Print("The inbox:", *windows.miniDocCenter);

    // The ids are copied out before the attach command runs, so the count below still has them
    // once the inbox has changed.
    const Texts picked = ItemTexts(*windows.miniDocCenter);
    TickItems(*windows.miniDocCenter, picked);
    CallBack("RegisterForExecuteMiniDocCenterCommand", "AttachFromInbox");
    // The attaching was done through the inbox window, so the dialog is told to refresh before its
    // list is printed.
    CallBack("RegisterForExecuteAttachDialogCommand", "RefreshIfNeeded");
    // The customer is expected to have one document already: with two picked from the inbox, the
    // total must be 3.
    Require(DocumentsOf({.kind = kNameEntityKind, .ident = customer}).size() == 1 + picked.size(),
            "the inbox's documents to be attached");
    Print("Both are attached from the inbox:", *windows.attachDialog);

    Require(BRIDGE(LaunchDocCenter)(MainWindow(), 0, 0, 800, 600), "the document centre");
    CallBack("RegisterForLoadDocDataCommand");
    Print("Every document of the company:", *windows.docCenter);

    // The id is copied, since ItemTexts returns a temporary list and the id is still needed after
    // the detach.
    const std::string detached = ItemTexts(*windows.attachDialog).front();
    TickItems(*windows.attachDialog, {detached});
    CallBack("RegisterForExecuteAttachDialogCommand", "DetachDocs");
    // The inbox must hold exactly this one document, which also shows that the ones attached
    // earlier have left it.
    Require(InboxDocuments() == Texts{detached}, detached + " back in the inbox");
    // The inbox window is loaded again here, so that the list printed last includes the detached
    // document.
    CallBack("RegisterForLoadMiniDocCenterDataCommand");
    Print("Detaching " + detached + " leaves:", *windows.attachDialog);
    Print("and puts it back in the inbox:", *windows.miniDocCenter);

    BRIDGE(AttachDialogClosedCleanUp)();
    BRIDGE(DocFormClosedCleanUp)();
}

const Scenario kDocuments("documents", PlayDocuments);

} // namespace
