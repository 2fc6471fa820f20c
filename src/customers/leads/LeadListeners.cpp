// The managed store of leads follows the company file, and a converted lead loses its mark when the host deletes the
// customer it became.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/interop/LeadCenter.h"

namespace {

// Two listeners held at namespace scope carry host notices into the lead code: one has a
// short-lived LeadRepository act on the opened or closed file, the other passes a deleted
// customer's record number to LeadCenterWindow.
class LeadDataChangedHandler : public CNotify<NotifyFileOpenAfterOpenComplete>,
                               public CNotify<CNotifySystemClosingDataSaved>
{
private:
    void OnNotify(const NotifyFileOpenAfterOpenComplete&) override
    {
        LeadRepository repository;
        repository.CoFileOpened();
    }

    void OnNotify(const CNotifySystemClosingDataSaved&) override
    {
        LeadRepository repository;
        repository.CoFileClosed();
    }
};

class LeadDataChangedByEdlistHandler : public CNotify<CNotifyDataEdListElementForUI>
{
private:
    void OnNotify(const CNotifyDataEdListElementForUI& notice) override
    {
        // Both pointers are tested before anything is read through them, and the list must be one
        // of names because a CName is built from the element next.
        if (notice.message != EdListMessage::Deleted || !notice.element || !notice.list ||
            notice.list->type != EdListTypeType::Names)
            return;
        const CName deleted(*notice.element);
        // A deleted name of another type stops here, so its record number is not taken for a
        // customer's.
        if (deleted.IsValid() && deleted.GetType() == NameType::Customer)
            LeadCenterWindow::UnconvertLead(deleted.GetRecNum());
    }
};

LeadDataChangedHandler g_leadDataChanged;
LeadDataChangedByEdlistHandler g_leadDataChangedByEdlist;

} // namespace
