#pragma once

// The managed document windows: the attach dialog (the documents of what the front form shows), the document centre
// (every document of the company) and the mini document centre (the inbox).
//
// Wrappers are handles onto managed objects. A text getter gives a BSTR that the caller frees; a setter copies its
// BSTR. Copying a handle does not copy what it stands for.

#include "platform/windows/Types.h"

#include <cstdint>
#include <memory>

struct ManagedDocItem;
struct ManagedDocItems;

// One document as a window shows it.
class DocItem
{
public:
    // A new managed item.
    DocItem();
    DocItem(const DocItem&) = delete;
    DocItem& operator=(const DocItem&) = delete;
    ~DocItem();

    BSTR GetFileName() const;
    void SetFileName(BSTR text);
    BSTR GetName() const;
    void SetName(BSTR text);
    BSTR GetTitle() const;
    void SetTitle(BSTR text);
    BSTR GetDescription() const;
    void SetDescription(BSTR text);
    BSTR GetAddedBy() const;
    void SetAddedBy(BSTR text);
    BSTR GetSize() const;
    void SetSize(BSTR text);
    BSTR GetKeywords() const;
    void SetKeywords(BSTR text);
    BSTR GetComments() const;
    void SetComments(BSTR text);
    BSTR GetFileLink() const;
    void SetFileLink(BSTR text);
    BSTR GetDateAttachedInSeconds() const;
    void SetDateAttachedInSeconds(BSTR text);
    BSTR GetDocID() const;
    void SetDocID(BSTR text);
    bool GetIsLocallyAttached() const;
    void SetIsLocallyAttached(bool value);
    short GetEntityKind() const;
    void SetEntityKind(short kind);
    short GetEntityType() const;
    void SetEntityType(short type);
    std::int64_t GetEntityIdent() const;
    void SetEntityIdent(std::int64_t ident);
    BSTR GetOrbixRecordID() const;
    void SetOrbixRecordID(BSTR text);
    bool GetIsAttached() const;
    void SetIsAttached(bool value);
    BSTR GetAttachedTo() const;
    void SetAttachedTo(BSTR text);
    std::int64_t GetSizeNumeric() const;
    void SetSizeNumeric(std::int64_t size);
    BSTR GetUpdateID() const;
    void SetUpdateID(BSTR text);
    // Set by the window while the user has the item ticked.
    bool GetIsChecked() const;
    void SetIsChecked(bool value);

    // A wrapper onto an item that a collection holds.
    explicit DocItem(std::shared_ptr<ManagedDocItem> item);
    const std::shared_ptr<ManagedDocItem>& Managed() const { return m_item; }

private:
    std::shared_ptr<ManagedDocItem> m_item;
};

// The items that a window lists, in order.
class DocItemCollection
{
public:
    explicit DocItemCollection(std::shared_ptr<ManagedDocItems> items);

    void Clear();
    // Takes the wrapper over.
    void Add(const DocItem* item);
    int GetCount() const;
    // A new wrapper, which the caller deletes; null when there is no such item.
    DocItem* GetAt(int index) const;

private:
    std::shared_ptr<ManagedDocItems> m_items;
};

class AttachDialogViewModel
{
public:
    DocItemCollection GetDocItemCollection();
    static void SetPermissionToAddDocs(bool allowed);
};

class DocCenterViewModel
{
public:
    DocItemCollection GetDocItemCollection();
    // "ShowTips" or "HideTips".
    void SetFTUBarTipsState(BSTR state);
    BSTR GetFTUBarTipsState() const;
    void SetSyncAttachmentUpdateMessage(BSTR message);
};

class MiniDocCenterViewModel
{
public:
    DocItemCollection GetDocItemCollection();
};

// Constructing one hooks the view model's events, for good.
struct AttachDialogViewModelEventWrapper
{
    AttachDialogViewModelEventWrapper();
};

struct DocCenterViewModelEventWrapper
{
    DocCenterViewModelEventWrapper();
};

struct MiniDocCenterViewModelEventWrapper
{
    MiniDocCenterViewModelEventWrapper();
};

struct AttachDialogWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height);
};

struct DocCenterWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height);
};

struct MiniDocCenterWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height);
};

using DocLoadCallback = void (*)();
using DocCommandCallback = void (*)(wchar_t* command);
using DocItemCallback = void (*)(DocItem* item, wchar_t* verb);
using DocTrackCallback = void (*)(wchar_t* eventId, wchar_t* action);

void RegisterForLoadAttachDialogDataCommand(DocLoadCallback callback);
void RegisterForExecuteAttachDialogCommand(DocCommandCallback callback);
void RegisterForAttachDialogDocItemCommand(DocItemCallback callback);
void RegisterForAttachDialogDocItemTrackCommand(DocTrackCallback callback);

void RegisterForLoadDocDataCommand(DocLoadCallback callback);
void RegisterForExecuteDocCenterCommand(DocCommandCallback callback);
void RegisterForDocItemCommand(DocItemCallback callback);
void RegisterForDocTrackCommand(DocTrackCallback callback);

void RegisterForLoadMiniDocCenterDataCommand(DocLoadCallback callback);
void RegisterForExecuteMiniDocCenterCommand(DocCommandCallback callback);
void RegisterForMiniDocCenterDocItemCommand(DocItemCallback callback);
void RegisterForMiniDocCenterDocItemTrackCommand(DocTrackCallback callback);
