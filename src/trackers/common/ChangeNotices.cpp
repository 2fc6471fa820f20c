/*
 * Works out for the trackers' change listeners which transaction a notice concerns, and whether a
 * list notice is about a name.
 */
#include "src/trackers/common/ChangeNotices.h"

#include "platform/host/TxnModelLib/TransTag.h"

TransTag* NoticedTransaction(const CNotifyDataTransChanged& notice, OpenedTransaction<>& opened)
{
    if (notice.trans || notice.kind != TransChangedNotifyMsg::ModifiedIndirectly)
        return notice.trans;
    // The tag returned below belongs to the transaction held in `opened`, so the caller must keep
    // `opened` while using it.
    opened = OpenTransaction(notice.recNum, notice.type);
    const TEditHandle handle = opened ? opened.Get()->GetTEditHandle() : nullptr;
    return handle ? handle->trans : nullptr;
}

bool IsNameListChange(const CNotifyDataEdListElementForUI& notice)
{
    return (notice.message == EdListMessage::Changed || notice.message == EdListMessage::Deleted) && notice.element &&
           notice.list && notice.list->type == EdListTypeType::Names;
}
