#include "tessara/centres/DocCenterDataMgr.h"

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/DocumentsLib/DocCenterDataProvider.h"
#include "platform/host/DocumentsLib/DocManController.h"
#include "platform/interop/DocCenterCommonState.h"
#include "src/centres/documents/DocItems.h"
#include "src/centres/documents/DocManMigration.h"
#include "src/foundation/Listener.h"
#include "src/foundation/Owner.h"
#include "tessara/centres.h"

namespace {

class DocDataChangedHandler : public CNotify<CNotifyDocManStateChange>,
                              public CNotify<CNotifyDocManMigrationProgressChange>,
                              public CNotify<CNotifyDataAboutToCloseSystem>
{
    void OnNotify(const CNotifyDocManStateChange& notice) override { OnDocManStateChange(notice.data); }

    void OnNotify(const CNotifyDocManMigrationProgressChange& notice) override { ShowMigrationProgress(notice.data); }

    // The banner outlives the company's closing, so that it shows again at the next opening.
    void OnNotify(const CNotifyDataAboutToCloseSystem&) override
    {
        StoreBannerText(true);
        DocCenterCommonState().CleanUp();
        DocCenterDataProvider::CleanupDataOnCompanyFileClose();
    }
};

ListenerSlot<DocDataChangedHandler> g_listener;

// The records stay the provider's.
template <class ViewModel>
void Fill(const AttachmentRecords& records)
{
    ViewModel viewModel;
    DocItemCollection items = viewModel.GetDocItemCollection();
    items.Clear();
    for (AttachmentRecord* record : records)
        items.Add(DocCenterDataMgr::CreateDocItem(record));
}

// The window knows a document in local storage by its file name, the provider by its whole path.
void NameByWholePath(AttachmentRecord& record)
{
    record.SetFileName(DocCenterDataProvider::GetLocalStoragePath(&record) + record.GetFileName(), CBFunctor0());
}

} // namespace

void DocCenterDataMgr::LoadAttachDialogData(bool refresh)
{
    InitDataChangeListener();
    Fill<AttachDialogViewModel>(DocCenterDataProvider::GetAttachDialogDocs(refresh));
}

void DocCenterDataMgr::LoadMiniDocCenterData(bool refresh)
{
    Fill<MiniDocCenterViewModel>(DocCenterDataProvider::GetMiniDocCenterDocs(refresh));
}

void DocCenterDataMgr::PopulateDocRecords(bool force)
{
    if (force || DocCenterDataProvider::ShouldWeRefreshDocCenter())
        Fill<DocCenterViewModel>(DocCenterDataProvider::GetAllDocs(force));
}

void DocCenterDataMgr::LoadDocData()
{
    PopulateDocRecords(false);
    InitDataChangeListener();
}

void DocCenterDataMgr::RefreshAttachDialogData(bool refresh)
{
    LoadAttachDialogData(refresh);
}

void DocCenterDataMgr::RefreshDocData(bool force)
{
    PopulateDocRecords(force);
}

void DocCenterDataMgr::RefreshMiniDocCenterData(bool refresh)
{
    LoadMiniDocCenterData(refresh);
}

void DocCenterDataMgr::AddDocumentWithAttachment(AttachmentRecord* record, bool existing)
{
    DocCenterDataProvider::AddDocumentWithAttachment(record, existing);
}

void DocCenterDataMgr::AttachExistingDocs(AttachmentRecords& local, AttachmentRecords& online)
{
    const ScopeExit destroy([&] {
        OwnedRecords::DestroyRecords(local);
        OwnedRecords::DestroyRecords(online);
    });
    for (AttachmentRecord*& record : local)
    {
        NameByWholePath(*record);
        DocCenterDataProvider::AddDocumentWithAttachment(record, true);
        delete std::exchange(record, nullptr);
    }
    if (!online.empty())
        DocCenterDataProvider::UpdateOnlineDocuments(online, 1);
}

void DocCenterDataMgr::DetachDocuments(AttachmentRecords& local, AttachmentRecords& online)
{
    for (AttachmentRecord* record : local)
    {
        if (record->GetIsLocallyAttached())
            NameByWholePath(*record);
    }
    DocCenterDataProvider::DetachDocuments(local, online);
}

void DocCenterDataMgr::InitDataChangeListener()
{
    g_listener.Start();
}

void DocCenterDataMgr::TermDataChangeListener()
{
    g_listener.Stop();
}

void DocCenterDataMgr::InitAttachDialogViewModelEvents()
{
    AttachDialogViewModelEventWrapper();
}

void DocCenterDataMgr::InitViewModelEvents()
{
    DocCenterViewModelEventWrapper();
}

void DocCenterDataMgr::InitDocViewModelEvents()
{
    InitViewModelEvents();
}

void DocCenterDataMgr::InitMiniDocCenterViewModelEvents()
{
    MiniDocCenterViewModelEventWrapper();
}

TESSARA_EXPORT void RefreshDocCenter()
{
    DocCenterDataMgr::RefreshDocData(false);
}

TESSARA_EXPORT void AttachDialogClosedCleanUp()
{
    DocManController::SetAttachmentsExistClosingState(
        DocCenterDataProvider::GetCurrentAttachDialogDocListSize() != 0 ? 1 : 0);
    DocCenterDataProvider::CleanUpAttachDialogLists();
    StoreBannerText(true);
    // The document centre still follows the host.
    if (!DocManController::IsDocCenterOpen())
        DocCenterDataMgr::TermDataChangeListener();
}

TESSARA_EXPORT void DocFormClosedCleanUp()
{
    StoreBannerText(false);
    const Bstr tips(DocCenterViewModel().GetFTUBarTipsState());
    DBPreferences::SetCompanyDBPreference(kTipsStateKey,
                                          Util::TString(static_cast<const wchar_t*>(tips.Get())).c_str());
    DocCenterDataProvider::CleanUpMainDocList();
    DocCenterDataMgr::TermDataChangeListener();
}
