#pragma once

// The company's documents, as the host's document management keeps them, and its link to the online service.
//
//     SetDocumentContext({.kind = kNameEntityKind, .ident = ada});
//     const std::string receipt = AddDocument({.fileName = "receipt.pdf", .attached = true, .entityKind = 1, ...});
//     EXPECT_THAT(DocumentsOf({.kind = kNameEntityKind, .ident = ada}), ElementsAre(receipt));

#include "platform/host/DocumentsLib/AttachmentRecord.h"
#include "standin/control/Host.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// What a form shows documents of.
struct AttachmentContext
{
    short kind = 0;
    short type = 0;
    LONG ident = 0;
    // Whether the user may add documents to it.
    bool mayEdit = true;

    auto operator<=>(const AttachmentContext&) const = default;
};

namespace standin {

struct DocumentRecord
{
    std::string id; // empty takes the next free one: "D1", "D2" ...
    std::string fileName = "document.pdf";
    std::string name;
    std::string title;
    std::string description;
    std::string keywords;
    std::string comments;
    std::string userName;     // of the online service, for an online document
    std::string morvUserName; // of the company file, for a local one
    std::string size = "1 KB";
    LONG sizeNumeric = 1024;
    std::string fileLink;
    std::string dateAttachedInSeconds;
    std::string recordId;
    std::string updateId;
    std::string attachedTo;
    bool locallyAttached = true;
    bool attached = false;
    short entityKind = 0;
    short entityType = 0;
    LONG entityIdent = 0;
};

// What a document is attached to.
struct Entity
{
    short kind = 0;
    short type = 0;
    LONG ident = 0;

    auto operator<=>(const Entity&) const = default;
};

// The advice that the host gives on keeping documents online.
struct Advice
{
    int result = 0;                           // below 0: none to give
    std::map<std::string, std::string> texts; // by the name of the pane's member, such as "R.title" or "headerTitle"
};

struct DocumentStore
{
    std::map<std::string, DocumentRecord> byId;
    std::map<Entity, std::set<std::string>> byEntity; // the attached documents
    std::set<std::string> unattached;                 // and the others
    int lastId = 0;
    int changes = 0; // how often documents have been added, changed or removed

    std::optional<AttachmentContext> context;
    std::string localStoragePath = "C:\\Companies\\Company - Documents\\";

    // The provider's lists, made again when asked to or when documents have changed since. Their records are the
    // host's own and are not on loan.
    struct List
    {
        std::optional<int> madeAt; // the count of changes then
        std::vector<std::unique_ptr<AttachmentRecord>> records;
    };
    List attachDialog;
    List inbox;
    List all;
    bool allDue = true;

    // The online service.
    std::string signsIn = "kim@example.com"; // who the next sign-in gives; empty when the user gives up
    std::string signedIn;
    bool onlineUserIsAdmin = true;
    std::string billingPlan;
    std::string keepOnlineAnswer;
    Advice advice;

    // The choice between online and local storage, and the move.
    bool activated = true;
    bool recommendationDone = false;
    bool onlineSelected = false;
    bool migrationPaused = false;
    bool syncOffered = true;
    bool syncSucceeds = true;
    std::string syncMessage = "Attachments are up to date";

    // The windows of the host's own.
    bool docCenterOpen = false;
    std::optional<int> attachmentsExistClosingState;
};

// The document's id. Throws when the id is taken.
std::string AddDocument(DocumentRecord document);
// As the host changes them; each makes the list of every document due. The first throws when there is no such document.
void ReplaceDocument(const DocumentRecord& document);
void RemoveDocument(const std::string& id);
// Null when there is none.
const DocumentRecord* FindDocument(const std::string& id);
// Ids in order.
std::vector<std::string> DocumentsOf(const Entity& entity);
std::vector<std::string> InboxDocuments();
std::vector<std::string> AllDocuments();

// Null for a form that shows nothing to attach documents to.
void SetDocumentContext(std::optional<AttachmentContext> context);

// A record of the host's own, as the provider makes it.
std::unique_ptr<AttachmentRecord> MakeRecord(const DocumentRecord& document);
DocumentRecord DocumentOf(const AttachmentRecord& record);

} // namespace standin
