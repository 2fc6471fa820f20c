#include "platform/interop/Documents.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Callbacks.h"
#include "standin/control/DocumentWindows.h"
#include "standin/control/Ledger.h"
#include "standin/control/Windows.h"

using namespace standin;

namespace {

constexpr std::string_view kWrappers = "DocItem";

BSTR Wide(const std::string& text)
{
    return SysAllocString(WideFromAnsi(text).c_str());
}

DocumentWindows& Windows()
{
    return The<DocumentWindows>();
}

} // namespace

std::string ManagedDocItem::Text(const std::string& field) const
{
    const auto found = texts.find(field);
    return found == texts.end() ? std::string() : found->second;
}

DocItem::DocItem() : DocItem(std::make_shared<ManagedDocItem>()) {}

DocItem::DocItem(std::shared_ptr<ManagedDocItem> item) : m_item(std::move(item))
{
    AccountOf(kWrappers).Lend();
}

DocItem::~DocItem()
{
    AccountOf(kWrappers).TakeBack();
}

#define DOC_ITEM_TEXT(field)                                                                                           \
    BSTR DocItem::Get##field() const                                                                                   \
    {                                                                                                                  \
        return Wide(m_item->Text(#field));                                                                             \
    }                                                                                                                  \
    void DocItem::Set##field(BSTR text)                                                                                \
    {                                                                                                                  \
        m_item->texts[#field] = Narrowed(text);                                                                        \
    }

#define DOC_ITEM_VALUE(field, type, member)                                                                            \
    type DocItem::Get##field() const                                                                                   \
    {                                                                                                                  \
        return m_item->member;                                                                                         \
    }                                                                                                                  \
    void DocItem::Set##field(type value)                                                                               \
    {                                                                                                                  \
        m_item->member = value;                                                                                        \
    }

DOC_ITEM_TEXT(FileName)
DOC_ITEM_TEXT(Name)
DOC_ITEM_TEXT(Title)
DOC_ITEM_TEXT(Description)
DOC_ITEM_TEXT(AddedBy)
DOC_ITEM_TEXT(Size)
DOC_ITEM_TEXT(Keywords)
DOC_ITEM_TEXT(Comments)
DOC_ITEM_TEXT(FileLink)
DOC_ITEM_TEXT(DateAttachedInSeconds)
DOC_ITEM_TEXT(DocID)
DOC_ITEM_TEXT(OrbixRecordID)
DOC_ITEM_TEXT(AttachedTo)
DOC_ITEM_TEXT(UpdateID)
DOC_ITEM_VALUE(IsLocallyAttached, bool, locallyAttached)
DOC_ITEM_VALUE(EntityKind, short, entityKind)
DOC_ITEM_VALUE(EntityType, short, entityType)
DOC_ITEM_VALUE(EntityIdent, std::int64_t, entityIdent)
DOC_ITEM_VALUE(IsAttached, bool, attached)
DOC_ITEM_VALUE(SizeNumeric, std::int64_t, sizeNumeric)
DOC_ITEM_VALUE(IsChecked, bool, checked)

DocItemCollection::DocItemCollection(std::shared_ptr<ManagedDocItems> items) : m_items(std::move(items)) {}

void DocItemCollection::Clear()
{
    Record("DocItemCollection::Clear");
    m_items->items.clear();
}

void DocItemCollection::Add(const DocItem* item)
{
    const std::unique_ptr<const DocItem> taken(item);
    Record("DocItemCollection::Add", item ? item->Managed()->Text("DocID") : "<null>");
    if (item)
        m_items->items.push_back(item->Managed());
}

int DocItemCollection::GetCount() const
{
    return static_cast<int>(m_items->items.size());
}

DocItem* DocItemCollection::GetAt(int index) const
{
    if (Fails("DocItemCollection::GetAt", index) || index < 0 || index >= GetCount())
        return nullptr;
    return new DocItem(m_items->items[static_cast<std::size_t>(index)]);
}

DocItemCollection AttachDialogViewModel::GetDocItemCollection()
{
    return DocItemCollection(Windows().attachDialog);
}

void AttachDialogViewModel::SetPermissionToAddDocs(bool allowed)
{
    Record("AttachDialogViewModel::SetPermissionToAddDocs", allowed);
    Windows().permissionToAddDocs = allowed;
}

DocItemCollection DocCenterViewModel::GetDocItemCollection()
{
    return DocItemCollection(Windows().docCenter);
}

void DocCenterViewModel::SetFTUBarTipsState(BSTR state)
{
    Record("DocCenterViewModel::SetFTUBarTipsState", state);
    Windows().tipsState = Narrowed(state);
}

BSTR DocCenterViewModel::GetFTUBarTipsState() const
{
    return Ask("DocCenterViewModel::GetFTUBarTipsState").Bstr(Windows().tipsState.c_str());
}

void DocCenterViewModel::SetSyncAttachmentUpdateMessage(BSTR message)
{
    Record("DocCenterViewModel::SetSyncAttachmentUpdateMessage", message);
    Windows().syncMessage = Narrowed(message);
}

DocItemCollection MiniDocCenterViewModel::GetDocItemCollection()
{
    return DocItemCollection(Windows().miniDocCenter);
}

AttachDialogViewModelEventWrapper::AttachDialogViewModelEventWrapper()
{
    Record("AttachDialogViewModelEventWrapper");
}

DocCenterViewModelEventWrapper::DocCenterViewModelEventWrapper()
{
    Record("DocCenterViewModelEventWrapper");
}

MiniDocCenterViewModelEventWrapper::MiniDocCenterViewModelEventWrapper()
{
    Record("MiniDocCenterViewModelEventWrapper");
}

HWND AttachDialogWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("AttachDialogWindow::Launch", parent, x, y, width, height);
}

HWND DocCenterWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("DocCenterWindow::Launch", parent, x, y, width, height);
}

HWND MiniDocCenterWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("MiniDocCenterWindow::Launch", parent, x, y, width, height);
}

void RegisterForLoadAttachDialogDataCommand(DocLoadCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForExecuteAttachDialogCommand(DocCommandCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForAttachDialogDocItemCommand(DocItemCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForAttachDialogDocItemTrackCommand(DocTrackCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForLoadDocDataCommand(DocLoadCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForExecuteDocCenterCommand(DocCommandCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForDocItemCommand(DocItemCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForDocTrackCommand(DocTrackCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForLoadMiniDocCenterDataCommand(DocLoadCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForExecuteMiniDocCenterCommand(DocCommandCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForMiniDocCenterDocItemCommand(DocItemCallback callback)
{
    RegisterCallback(__func__, callback);
}

void RegisterForMiniDocCenterDocItemTrackCommand(DocTrackCallback callback)
{
    RegisterCallback(__func__, callback);
}

namespace standin {

Texts ItemTexts(const ManagedDocItems& items, const std::string& field)
{
    Texts texts;
    for (const auto& item : items.items)
        texts.push_back(item->Text(field));
    return texts;
}

void TickItems(ManagedDocItems& items, const Texts& docIds)
{
    for (const auto& item : items.items)
        item->checked = std::find(docIds.begin(), docIds.end(), item->Text("DocID")) != docIds.end();
}

} // namespace standin
