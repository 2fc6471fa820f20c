/*
 * Drives the attach dialog, the document centre and the mini document centre through their
 * registered callbacks, and checks the resulting records, lists, host calls and stored
 * preferences. The launchers register callback slots; a test then fills a window through its load
 * slot and acts by sending a command word, or an item with a verb, to another slot. The windows
 * share one DocumentWindows object and one document store, so an action in one can change what
 * another lists. The host's calls land in a journal, which tests clear once setup is done so that
 * counts cover just the step under test. Fault sweeps at the end repeat the main paths.
 */
#include "standin/control/DocumentWindows.h"
#include "platform/host/DocumentsLib/DocManNotices.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Documents.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/MessageLoop.h"
#include "standin/control/Preferences.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

#include <memory>

namespace {

// These slots take a bare command word; the slots for single documents take an item and a verb
// instead, and are spelled out where they are used.
constexpr const char* kAttachDialog = "RegisterForExecuteAttachDialogCommand";
constexpr const char* kDocCenter = "RegisterForExecuteDocCenterCommand";
constexpr const char* kMiniDocCenter = "RegisterForExecuteMiniDocCenterCommand";

// Opens a company with Ada as the attachment context and launches the three windows, but loads
// none of them. A test must call a load slot before it reads or ticks a window's items.
class DocumentWindowsTest : public HostTest
{
protected:
    // The default member initialisers below run before this body, so both customers already exist
    // when the company opens and ada is valid for the context.
    DocumentWindowsTest()
    {
        OpenCompany();
        // The context has to be set before the attach dialog is launched, because the launch
        // itself reads whether documents may be added.
        SetDocumentContext(AttachmentContext{.kind = kNameEntityKind, .ident = ada});
        LaunchAttachDialog(nullptr, 0, 0, 600, 400);
        LaunchDocCenter(nullptr, 0, 0, 800, 600);
        LaunchMiniDocCenter(nullptr, 0, 0, 400, 400);
    }

    // Runs after a failed assertion too, so listeners do not outlive the test. Tests that close
    // the windows themselves reach the clean-ups a second time here.
    ~DocumentWindowsTest() override
    {
        AttachDialogClosedCleanUp();
        DocFormClosedCleanUp();
    }

    // Overwrites the three attachment fields and leaves the rest of the passed record alone, so
    // callers set just the fields their case is about. Returns the document's id.
    std::string AttachTo(int name, DocumentRecord document = {})
    {
        document.attached = true;
        document.entityKind = kNameEntityKind;
        document.entityIdent = name;
        return AddDocument(document);
    }

    // Works through the slots the launchers registered, so it depends on the launches in the
    // constructor.
    void LoadAll()
    {
        CallBack("RegisterForLoadAttachDialogDataCommand");
        CallBack("RegisterForLoadDocDataCommand");
        CallBack("RegisterForLoadMiniDocCenterDataCommand");
    }

    // Reads the flag kept on the name record itself, which can differ from what the document store
    // holds; the removal tests rely on that difference.
    bool HasAttachments(int name) { return InList<NameRecord>(name).hasAttachments; }

    const int ada = AddCustomer({.name = "Ada"});
    const int bo = AddCustomer({.name = "Bo"});
    DocumentWindows& windows = The<DocumentWindows>();
};

TEST_F(DocumentWindowsTest, EachLauncherRegistersItsCallbacksAndOpensItsWindow)
{
    // A row holds the launcher, its slots in the order they must be registered, the event wrapper
    // it has to create and the window call it ends in.
    const std::tuple<HWND (*)(HWND, int, int, int, int), Texts, const char*, const char*> launchers[] = {
        {LaunchAttachDialog,
         {"RegisterForLoadAttachDialogDataCommand", kAttachDialog, "RegisterForAttachDialogDocItemCommand",
          "RegisterForAttachDialogDocItemTrackCommand"},
         "AttachDialogViewModelEventWrapper",
         "AttachDialogWindow::Launch"},
        {LaunchDocCenter,
         {"RegisterForLoadDocDataCommand", kDocCenter, "RegisterForDocItemCommand", "RegisterForDocTrackCommand"},
         "DocCenterViewModelEventWrapper",
         "DocCenterWindow::Launch"},
        {LaunchMiniDocCenter,
         {"RegisterForLoadMiniDocCenterDataCommand", kMiniDocCenter, "RegisterForMiniDocCenterDocItemCommand",
          "RegisterForMiniDocCenterDocItemTrackCommand"},
         "MiniDocCenterViewModelEventWrapper",
         "MiniDocCenterWindow::Launch"},
    };
    for (const auto& [launch, slots, events, window] : launchers)
    {
        // The fixture has already launched the windows once, so without this the counts and orders
        // would include those calls.
        ClearJournal();
        EXPECT_NE(launch(nullptr, 1, 2, 3, 4), nullptr);
        EXPECT_EQ(CallOrder({"RegisterFor"}), slots);
        EXPECT_EQ(CallCount(events), 1u);
        // The distinct numbers 1 to 4 show that position and size are passed on without being
        // swapped.
        EXPECT_THAT(LastCallTo(window), ElementsAre("<null>", "1", "2", "3", "4"));
    }
}

TEST_F(DocumentWindowsTest, TheAttachDialogIsToldWhetherDocumentsMayBeAdded)
{
    EXPECT_EQ(windows.permissionToAddDocs, true);
    SetDocumentContext(AttachmentContext{.kind = kNameEntityKind, .ident = ada, .mayEdit = false});
    LaunchAttachDialog(nullptr, 0, 0, 1, 1);
    EXPECT_EQ(windows.permissionToAddDocs, false);

    // With no context the launcher must skip the permission call altogether, instead of passing
    // false. The journal is cleared first because the launches above did make that call.
    ClearJournal();
    SetDocumentContext(std::nullopt);
    LaunchAttachDialog(nullptr, 0, 0, 1, 1);
    EXPECT_EQ(CallCount("AttachDialogViewModel::SetPermissionToAddDocs"), 0u);
}

TEST_F(DocumentWindowsTest, EachWindowListsItsOwnDocuments)
{
    // Both user names are set to show which one wins: the AddedBy column below shows "Admin" for
    // this local document, while the online one shows its userName.
    const std::string local =
        AttachTo(ada, {.fileName = "quote.pdf", .title = "Quote", .userName = "web", .morvUserName = "Admin"});
    // Not attached to any name, so it belongs to the inbox that the mini document centre lists.
    const std::string online = AddDocument({.userName = "kim@example.com", .locallyAttached = false});
    const std::string other = AttachTo(bo);

    LoadAll();

    // The attach dialog is limited to the context's name, so Bo's document is absent. The document
    // centre lists the three in the order they were added.
    EXPECT_THAT(ItemTexts(*windows.attachDialog), ElementsAre(local));
    EXPECT_THAT(ItemTexts(*windows.miniDocCenter), ElementsAre(online));
    EXPECT_THAT(ItemTexts(*windows.docCenter), ElementsAre(local, online, other));
    EXPECT_THAT(ItemTexts(*windows.docCenter, "AddedBy"), ElementsAre("Admin", "kim@example.com", ""));
    const ManagedDocItem& item = *windows.attachDialog->items.front();
    EXPECT_EQ(item.Text("FileName"), "quote.pdf");
    EXPECT_EQ(item.Text("Title"), "Quote");
    EXPECT_EQ(item.entityIdent, ada);
    EXPECT_TRUE(item.attached && item.locallyAttached);
}

TEST_F(DocumentWindowsTest, TheDocumentCentreReloadsOnlyWhenDueUnlessForced)
{
    // The first load makes the list current. Neither of the two refreshes that follow may then
    // fetch it again.
    CallBack("RegisterForLoadDocDataCommand");
    ClearJournal();
    RefreshDocCenter();
    CallBack(kDocCenter, "RefreshIfNeeded");
    EXPECT_EQ(CallCount("DocCenterDataProvider::GetAllDocs"), 0u);

    // Forcing fetches although nothing changed and passes "true". The added document then makes an
    // ordinary refresh due, which fetches with "false".
    CallBack(kDocCenter, "ForceRefresh");
    AddDocument({});
    RefreshDocCenter();
    EXPECT_THAT(CallsTo("DocCenterDataProvider::GetAllDocs"), ElementsAre(ElementsAre("true"), ElementsAre("false")));
    EXPECT_THAT(windows.docCenter->items, SizeIs(1));
}

TEST_F(DocumentWindowsTest, OneListenerFollowsTheHostWhileADocumentWindowIsOpen)
{
    // Other parts of the host already listen for the company closing, so the test compares against
    // this starting count and not against zero.
    const std::size_t othersClosing = ListenerCount<CNotifyDataAboutToCloseSystem>();
    // Loading the mini document centre by itself must not start the listener.
    CallBack("RegisterForLoadMiniDocCenterDataCommand");
    EXPECT_EQ(ListenerCount<CNotifyDocManStateChange>(), 0u);
    // Loading twice shows that the listener is shared: two windows loaded two times still leave
    // one registration per notice.
    LoadAll();
    LoadAll();
    EXPECT_EQ(ListenerCount<CNotifyDocManStateChange>(), 1u);
    EXPECT_EQ(ListenerCount<CNotifyDocManMigrationProgressChange>(), 1u);
    EXPECT_EQ(ListenerCount<CNotifyDataAboutToCloseSystem>(), othersClosing + 1);

    // While the store says the document centre is open, closing the attach dialog must leave the
    // listener in place. Closing the document centre then removes it.
    The<DocumentStore>().docCenterOpen = true;
    AttachDialogClosedCleanUp();
    EXPECT_EQ(ListenerCount<CNotifyDocManStateChange>(), 1u);
    DocFormClosedCleanUp();
    EXPECT_EQ(ListenerCount<CNotifyDocManStateChange>(), 0u);
}

TEST_F(DocumentWindowsTest, ClosingKeepsTheBannerAndTheTipsForNextTime)
{
    AttachTo(ada);
    LoadAll();
    SetCompanyPreference("MorvADYellowBannerState", "MorvADLocalStorageMigrationDone");
    // Set on the shared windows object, not as a preference, so finding it under TipsSectionState
    // below proves that the clean-up wrote it.
    windows.tipsState = "HideTips";

    DocFormClosedCleanUp();
    EXPECT_EQ(CompanyPreference("MorvADYellowBannerState"), "MorvADLocalStorageMigrationDone");
    EXPECT_EQ(CompanyPreference("TipsSectionState"), "HideTips");

    // The two clean-ups differ: the document centre's leaves the banner preference as it was, the
    // attach dialog's empties it. The closing state is 1 for the first close, with Ada's document
    // loaded, and 0 for the repeated one.
    AttachDialogClosedCleanUp();
    EXPECT_EQ(CompanyPreference("MorvADYellowBannerState"), "");
    EXPECT_EQ(The<DocumentStore>().attachmentsExistClosingState, 1);
    AttachDialogClosedCleanUp();
    EXPECT_EQ(The<DocumentStore>().attachmentsExistClosingState, 0);
}

TEST_F(DocumentWindowsTest, TheCompanysClosingStoresTheBannerAndCleansUp)
{
    LoadAll();
    // Starting the migration changes the banner state in memory; the value has to reach the
    // preferences when the company closes.
    CallBack(kDocCenter, "Migrate");
    CloseCompany();
    // The company is opened again so that its stored preference can be read back.
    OpenCompany();
    EXPECT_EQ(CompanyPreference("MorvADYellowBannerState"), "LocalStorageMigrationStarted");
    EXPECT_EQ(CommonState("MigrationStatusBarText"), "<unset>");
    EXPECT_EQ(CallCount("DocCenterDataProvider::CleanupDataOnCompanyFileClose"), 1u);
}

TEST_F(DocumentWindowsTest, DetachingPutsTheTickedDocumentsBackInTheInbox)
{
    // One local and one online document are ticked, because the host receives their file names in
    // different forms. The third stays unticked and must remain attached.
    const std::string local = AttachTo(ada, {.fileName = "a.pdf"});
    const std::string online = AttachTo(ada, {.fileName = "b.pdf", .locallyAttached = false});
    const std::string kept = AttachTo(ada);
    CallBack("RegisterForLoadAttachDialogDataCommand");
    TickItems(*windows.attachDialog, {local, online});

    CallBack(kAttachDialog, "DetachDocs");

    EXPECT_THAT(InboxDocuments(), ElementsAre(local, online));
    EXPECT_THAT(ItemTexts(*windows.attachDialog), ElementsAre(kept));
    // The ids and the file names go out as two comma-separated lists in the same order. The
    // storage path is put before the local name, a.pdf, while the online b.pdf stays bare.
    EXPECT_THAT(LastCallTo("DocCenterDataProvider::DetachDocuments"),
                ElementsAre(local + "," + online, The<DocumentStore>().localStoragePath + "a.pdf,b.pdf"));
}

TEST_F(DocumentWindowsTest, AttachingFromTheInboxTakesLocalDocumentsOnlyWhereTheUserMayAddThem)
{
    const std::string local = AddDocument({.fileName = "scan.pdf"});
    const std::string online = AddDocument({.fileName = "web.pdf", .locallyAttached = false});
    // A row gives the context, the documents that should end up attached to Ada, and the number of
    // warnings. Without the right to edit, the online document is still attached and the refused
    // local one brings a single message.
    const std::tuple<std::optional<AttachmentContext>, Texts, std::size_t> cases[] = {
        {AttachmentContext{.kind = kNameEntityKind, .ident = ada}, {local, online}, 0},
        {AttachmentContext{.kind = kNameEntityKind, .ident = ada, .mayEdit = false}, {online}, 1},
        {std::nullopt, {}, 0},
    };
    for (const auto& [context, attached, warnings] : cases)
    {
        // An earlier case may have attached these documents, so both are put back unattached under
        // the same id. File name and storage kind are read from the old record before it is
        // replaced.
        for (const std::string& id : {local, online})
            ReplaceDocument({.id = id,
                             .fileName = FindDocument(id)->fileName,
                             .locallyAttached = FindDocument(id)->locallyAttached});
        // Messages are counted per case, so those of the previous case must go.
        The<Forms>().messages.clear();
        SetDocumentContext(context);
        CallBack("RegisterForLoadMiniDocCenterDataCommand");
        TickItems(*windows.miniDocCenter, {local, online});

        CallBack(kMiniDocCenter, "AttachFromInbox");

        // Without a context there is no name whose documents could be compared.
        if (context)
        {
            EXPECT_EQ(DocumentsOf({.kind = kNameEntityKind, .ident = ada}), attached);
        }
        EXPECT_THAT(ShownMessages(), SizeIs(warnings));
        EXPECT_THAT(LastCallTo("DocCenterDataProvider::UpdateOnlineDocuments"), ElementsAre(online, "1"));
        // The stored name must stay the bare file name, even though adding a local document hands
        // the host its whole path.
        EXPECT_EQ(FindDocument(local)->fileName, "scan.pdf");
    }
    // Counted over the three cases together: the one without edit rights is the sole source of
    // this warning.
    EXPECT_THAT(CallsTo("MorvWarnMsgO3"), ElementsAre(ElementsAre("0", "2281", "true")));
}

TEST_F(DocumentWindowsTest, AttachingExistingDocumentsNamesLocalFilesByTheirWholePathAndEndsTheRecords)
{
    const std::string scan = AddDocument({.fileName = "scan.pdf"});
    // The list holds raw pointers, so release() hands the record over to it. The call under test
    // takes it from there and must leave the list empty.
    AttachmentRecords local{MakeRecord(*FindDocument(scan)).release()};
    AttachmentRecords online;

    DocCenterDataMgr::AttachExistingDocs(local, online);

    EXPECT_THAT(LastCallTo("DocCenterDataProvider::AddDocumentWithAttachment"),
                ElementsAre(The<DocumentStore>().localStoragePath + "scan.pdf", "true"));
    // The online list is empty, so no update may be sent for it.
    EXPECT_EQ(CallCount("DocCenterDataProvider::UpdateOnlineDocuments"), 0u);
    EXPECT_EQ(DocumentsOf({.kind = kNameEntityKind, .ident = ada}), Texts{scan});
    EXPECT_THAT(local, IsEmpty());
}

TEST_F(DocumentWindowsTest, RemovingInTheDocumentCentreClearsTheFlagsOfNamesLeftWithoutDocuments)
{
    // Three situations are set up: Ada loses both documents, Bo keeps one of two, and Cy's number
    // is used by a document of another entity kind.
    const std::string adaFirst = AttachTo(ada);
    const std::string adaSecond = AttachTo(ada);
    const std::string boFirst = AttachTo(bo);
    const std::string boKept = AttachTo(bo);
    const int cy = AddCustomer({.name = "Cy"});
    // Set by hand because the next document is not attached to a name. If the removal looked at
    // the number alone and ignored the kind, it would clear this flag.
    InList<NameRecord>(cy).hasAttachments = true;
    const std::string account = AddDocument({.attached = true, .entityKind = 2, .entityIdent = cy});
    CallBack("RegisterForLoadDocDataCommand");
    TickItems(*windows.docCenter, {adaFirst, adaSecond, boFirst, account});
    // The host keeps 32 bits of it.
    windows.docCenter->items.front()->entityIdent += std::int64_t{1} << 32;
    ClearJournal();

    CallBack(kDocCenter, "RemoveDoc");

    EXPECT_THAT(AllDocuments(), ElementsAre(boKept));
    EXPECT_FALSE(HasAttachments(ada));
    EXPECT_TRUE(HasAttachments(bo));
    EXPECT_TRUE(HasAttachments(cy));
    // One of Ada's two items carries her number plus 2 to the power 32. Cut to 32 bits it is her
    // number again, so both items count as the same name and her flag is cleared by a single call.
    EXPECT_THAT(CallsTo("CName::LockAndChangeAttachmentStatus"),
                ElementsAre(ElementsAre(std::to_string(ada), "false")));
    EXPECT_THAT(ItemTexts(*windows.docCenter), ElementsAre(boKept));
}

TEST_F(DocumentWindowsTest, AFailedDeleteLeavesTheNamesFlagsButStillRefreshes)
{
    const std::string document = AttachTo(ada);
    CallBack("RegisterForLoadDocDataCommand");
    TickItems(*windows.docCenter, {document});
    // The failure is set after loading and ticking, so it hits the removal and not the setup.
    Fail("DocCenterDataProvider::DeleteAttachmentRecords");
    ClearJournal();

    CallBack(kDocCenter, "RemoveDoc");

    // The document still exists after a failed delete, so clearing the flag would make the name
    // disagree with the store. The refresh check runs regardless.
    EXPECT_TRUE(HasAttachments(ada));
    EXPECT_EQ(CallCount("CName::LockAndChangeAttachmentStatus"), 0u);
    EXPECT_EQ(CallCount("DocCenterDataProvider::ShouldWeRefreshDocCenter"), 1u);
}

TEST_F(DocumentWindowsTest, RemovingWithNothingTickedDoesNothingOnlyInTheDocumentCentre)
{
    AttachTo(ada);
    LoadAll();
    ClearJournal();
    CallBack(kDocCenter, "RemoveDoc");
    // The counts cannot be negative, so a sum of zero means that neither call was made.
    EXPECT_EQ(CallCount("DocCenterDataProvider::DeleteAttachmentRecords") + CallCount("DocItemCollection::Clear"), 0u);

    // These two windows do not stop on an empty selection: both send an empty id list and clear
    // their items, yet the stored document survives.
    CallBack(kAttachDialog, "RemoveDoc");
    CallBack(kMiniDocCenter, "RemoveDoc");
    EXPECT_THAT(CallsTo("DocCenterDataProvider::DeleteAttachmentRecords"),
                ElementsAre(ElementsAre(""), ElementsAre("")));
    EXPECT_EQ(CallCount("DocItemCollection::Clear"), 2u);
    EXPECT_THAT(AllDocuments(), SizeIs(1));
}

TEST_F(DocumentWindowsTest, TheVerbsWorkOnARecordMadeFromTheItem)
{
    const std::string document = AttachTo(ada, {.fileName = "quote.pdf", .title = "Old"});
    CallBack("RegisterForLoadAttachDialogDataCommand");
    // Wraps the window's own item, so the title changed on the next line is also what the window
    // shows later.
    DocItem item(windows.attachDialog->items.front());
    item.Managed()->texts["Title"] = "New";

    CallBack("RegisterForAttachDialogDocItemCommand", &item, "SaveDoc");
    CallBack("RegisterForAttachDialogDocItemCommand", &item, "SaveToDesktop");
    CallBack("RegisterForAttachDialogDocItemCommand", &item, "Rename");

    // The new title reaches the store because the verb builds its record from the item's current
    // texts, not from the record loaded earlier.
    EXPECT_EQ(FindDocument(document)->title, "New");
    EXPECT_EQ(ItemTexts(*windows.attachDialog, "Title"), Texts{"New"});
    EXPECT_THAT(LastCallTo("AttachmentRecord::SaveFileToDesktop"), ElementsAre(document, "true"));
}

TEST_F(DocumentWindowsTest, AddedDocumentsGoToTheContextOrToTheInbox)
{
    DocItem item;
    item.Managed()->texts["FileName"] = "new.pdf";
    item.SetIsLocallyAttached(true);
    // Both values exceed 32 bits. Of 4294967303 the low 32 bits are 7, which is the size expected
    // on the stored record.
    item.SetSizeNumeric((std::int64_t{1} << 32) + 7);
    // The item's own entity number must not decide the owner; the attach dialog's document goes to
    // Ada, the context's name.
    item.SetEntityIdent((std::int64_t{1} << 32) + 5);

    CallBack("RegisterForAttachDialogDocItemCommand", &item, "AddDoc");
    CallBack("RegisterForDocItemCommand", &item, "AddDoc");
    CallBack("RegisterForMiniDocCenterDocItemCommand", &item, "AddDoc");

    // Three AddDoc verbs leave two documents, one attached to Ada and one in the inbox.
    ASSERT_THAT(AllDocuments(), SizeIs(2));
    EXPECT_THAT(DocumentsOf({.kind = kNameEntityKind, .ident = ada}), SizeIs(1));
    EXPECT_TRUE(HasAttachments(ada));
    const DocumentRecord& inbox = *FindDocument(InboxDocuments().at(0));
    EXPECT_EQ(inbox.sizeNumeric, 7);
}

TEST_F(DocumentWindowsTest, OnlineDocumentsOpenFromTheSmallWindowsOnlyForASignedInUser)
{
    const std::string online = AttachTo(ada, {.locallyAttached = false});
    const std::string local = AttachTo(ada);
    CallBack("RegisterForLoadAttachDialogDataCommand");
    DocItem onlineItem(windows.attachDialog->items.front());
    DocItem localItem(windows.attachDialog->items.back());
    // Confirms the list order that the two items above depend on, and stops the test if front and
    // back are not the expected documents.
    ASSERT_EQ(onlineItem.Managed()->Text("DocID"), online);

    // Makes the login end without a user. Of the four attempts below, two get through: the local
    // document from the attach dialog and the online one from the document centre.
    The<DocumentStore>().signsIn = "";
    CallBack("RegisterForAttachDialogDocItemCommand", &onlineItem, "OpenDoc");
    CallBack("RegisterForMiniDocCenterDocItemCommand", &onlineItem, "OpenDoc");
    CallBack("RegisterForAttachDialogDocItemCommand", &localItem, "OpenDoc");
    CallBack("RegisterForDocItemCommand", &onlineItem, "OpenDoc");
    EXPECT_THAT(CallsTo("AttachmentRecord::OpenDoc"),
                ElementsAre(ElementsAre(local, "document.pdf"), ElementsAre(online, "document.pdf")));

    ClearJournal();
    The<DocumentStore>().signsIn = "kim@example.com";
    CallBack("RegisterForMiniDocCenterDocItemCommand", &onlineItem, "OpenDoc");
    CallBack("RegisterForAttachDialogDocItemCommand", &onlineItem, "OpenDoc");
    // The first open signs the user in and the second reuses that, so there is one login for two
    // opens.
    EXPECT_EQ(CallCount("DocManUtil::DocManLogin"), 1u);
    // After signing in, the mini document centre's list is fetched again before the document
    // opens. The second open needs no further fetch.
    EXPECT_EQ(CallOrder({"DocCenterDataProvider::GetMiniDocCenterDocs", "AttachmentRecord::OpenDoc"}),
              (Texts{"DocCenterDataProvider::GetMiniDocCenterDocs", "AttachmentRecord::OpenDoc",
                     "AttachmentRecord::OpenDoc"}));
}

TEST_F(DocumentWindowsTest, CommandWordsRunTheirHostCommandsAndOthersNothing)
{
    // A null command means that no host command may run. The lower-case "updatesearch" shows that
    // words are matched by case, and "Scanner" that a word of one window need not run a command in
    // another.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {kAttachDialog, "LaunchOnlineMorvAD", "morvw:docman_online"},
        {kDocCenter, "UpdateSearch", "morvw:preferences?tab=morvsearch"},
        {kMiniDocCenter, "DocDetailsHelp",
         "morvw:morvhelp?action=show&hapid=HAP_DOCMAN_VIEW_DOC_DETAILS&scope=topic&mode=default"},
        {kDocCenter, "updatesearch", nullptr},
        {kMiniDocCenter, "Scanner", nullptr},
        {nullptr, nullptr, nullptr},
    };
    for (const auto& [slot, word, command] : cases)
    {
        // The row of nulls ends the table and must not reach CallBack.
        if (!slot)
            break;
        The<Commands>().ran.clear();
        CallBack(slot, word);
        EXPECT_EQ(CommandTextsRun(), command ? Texts{command} : Texts{}) << word;
    }
    // The scanner words open a dialog and run no command text. The same two flags arrive with
    // opposite values from the two windows.
    CallBack(kAttachDialog, "ScanToOnline");
    CallBack(kDocCenter, "Scanner");
    EXPECT_THAT(CallsTo("DocManScanner::Display"),
                ElementsAre(ElementsAre("false", "true"), ElementsAre("true", "false")));
}

TEST_F(DocumentWindowsTest, UpdateSearchFromTheInboxClosesBothWindowsBeforeThePreferencesOpen)
{
    CallBack(kMiniDocCenter, "UpdateSearch");
    // Unlike the document centre, which runs this command at once, the inbox puts it off until
    // messages are pumped, so nothing has run yet although both windows are already told to close.
    EXPECT_THAT(CommandTextsRun(), IsEmpty());
    EXPECT_EQ(CallOrder({"DocManController::Close"}),
              (Texts{"DocManController::CloseMiniDocCenter", "DocManController::CloseAttachDialog"}));
    PumpMessages();
    EXPECT_EQ(CommandTextsRun(), Texts{"morvw:preferences?tab=morvsearch"});
}

TEST_F(DocumentWindowsTest, FilesMissingShowsTheHostsDialog)
{
    CallBack(kDocCenter, "FilesMissing");
    CallBack(kMiniDocCenter, "FilesMissing");
    // Both windows show the dialog, but the inbox lists are cleaned up just once across the two
    // words.
    EXPECT_EQ(CallCount("UpdateDialogForm::Display"), 2u);
    EXPECT_EQ(CallCount("DocCenterDataProvider::CleanUpMiniDocCenterLists"), 1u);
}

TEST_F(DocumentWindowsTest, TrackingSendsSixteenBitIds)
{
    // Ids wrap to a signed 16-bit value: 70000 - 65536 = 4464, and 40000 - 65536 = -25536. An
    // empty or null id, or an action in the wrong case, sends nothing.
    const std::tuple<const wchar_t*, const char*, const char*> cases[] = {
        {L"12", "TrackDocUI", "12"},  {L"70000", "TrackDocUI", "4464"}, {L"40000", "TrackDocUI", "-25536"},
        {L"", "TrackDocUI", nullptr}, {nullptr, "TrackDocUI", nullptr}, {L"12", "trackdocui", nullptr},
    };
    for (const auto& [id, action, sent] : cases)
    {
        The<Commands>().ran.clear();
        // The callback takes writable pointers, so the action lives in a local string that
        // outlasts the call. The id is a literal with its const cast away, which holds only as
        // long as the callback does not write to it.
        std::wstring wideAction = WideFromAnsi(action);
        Callback<void(wchar_t*, wchar_t*)>("RegisterForDocTrackCommand")(const_cast<wchar_t*>(id), wideAction.data());
        if (!sent)
            EXPECT_THAT(CommandsRun(), IsEmpty());
        else
        {
            ASSERT_THAT(CommandsRun(), SizeIs(1));
            EXPECT_EQ(CommandsRun()[0].name, "morvw:IPD16bitTracking");
            EXPECT_EQ(CommandsRun()[0].Argument("eventType"), "48");
            EXPECT_EQ(CommandsRun()[0].Argument("eventId"), sent);
        }
    }
}

// Stands in for the fixture in the sweeps, which take plain functions. The four documents cover
// the pairings of attached or inbox with local or online, so both branches of an operation have
// something to work on.
void OpenWithDocuments()
{
    OpenCompany();
    const int ada = AddCustomer({.name = "Ada"});
    SetDocumentContext(AttachmentContext{.kind = kNameEntityKind, .ident = ada});
    AddDocument({.id = "D1", .attached = true, .entityKind = kNameEntityKind, .entityIdent = ada});
    AddDocument(
        {.id = "D2", .locallyAttached = false, .attached = true, .entityKind = kNameEntityKind, .entityIdent = ada});
    AddDocument({.id = "D3"});
    AddDocument({.id = "D4", .locallyAttached = false});
    LaunchAttachDialog(nullptr, 0, 0, 1, 1);
    LaunchDocCenter(nullptr, 0, 0, 1, 1);
    LaunchMiniDocCenter(nullptr, 0, 0, 1, 1);
}

// Ticks everything the windows list, so the detach, attach and remove scenarios act on a full
// selection.
void LoadAndTickAll()
{
    OpenWithDocuments();
    CallBack("RegisterForLoadAttachDialogDataCommand");
    CallBack("RegisterForLoadDocDataCommand");
    CallBack("RegisterForLoadMiniDocCenterDataCommand");
    DocumentWindows& windows = The<DocumentWindows>();
    for (auto* items : {windows.attachDialog.get(), windows.docCenter.get(), windows.miniDocCenter.get()})
        TickItems(*items, ItemTexts(*items));
    // Keeps the calls made during setup out of the journal of the step that follows.
    ClearJournal();
}

// Closes both windows, since a scenario cut short by a fault may leave them loaded and still
// listening.
void CloseWindows()
{
    AttachDialogClosedCleanUp();
    DocFormClosedCleanUp();
}

// Load starts from launched but empty windows, because loading is the step it exercises. The other
// scenarios start from loaded and ticked ones.
FAULT_SWEEP(Documents,
            {.name = "Load",
             .arrange = OpenWithDocuments,
             .act =
                 [] {
                     CallBack("RegisterForLoadAttachDialogDataCommand");
                     CallBack("RegisterForLoadDocDataCommand");
                     CallBack("RegisterForLoadMiniDocCenterDataCommand");
                 },
             .tidy = CloseWindows,
             .mayThrow = true},
            {.name = "Detach",
             .arrange = LoadAndTickAll,
             .act = [] { CallBack(kAttachDialog, "DetachDocs"); },
             .tidy = CloseWindows,
             .mayThrow = true},
            {.name = "AttachFromInbox",
             .arrange = LoadAndTickAll,
             .act = [] { CallBack(kMiniDocCenter, "AttachFromInbox"); },
             .tidy = CloseWindows,
             .mayThrow = true},
            {.name = "Remove",
             .arrange = LoadAndTickAll,
             .act = [] { CallBack(kDocCenter, "RemoveDoc"); },
             .tidy = CloseWindows,
             .mayThrow = true},
            {.name = "Close",
             .arrange = LoadAndTickAll,
             .act =
                 [] {
                     // The notice goes out while the windows are still loaded, so its handling
                     // runs before the clean-ups. The tidy step then closes them once more.
                     Send<CNotifyDataAboutToCloseSystem>();
                     CloseWindows();
                 },
             .tidy = CloseWindows,
             .mayThrow = true});

} // namespace
