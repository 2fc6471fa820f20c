#include "platform/host/EditListLib/Editing.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"

void EdListDoEdit(EdListTag* list, EdListView view, const CAbstractEdListElement& element,
                  const CAbstractEdListElement* model, HWND parent, bool isNew, int page, int field, const char* text)
{
    standin::Record("EdListDoEdit", list->type, view, element.GetRecNum(), model, parent, isNew, page, field, text);
}

bool EdListDoDelete(EdListTag* list, EdListView view, CAbstractEdListElement& element, bool confirm, DeleteState state)
{
    const int recNum = element.GetRecNum();
    const auto& store = standin::ListStore::Of(list->type);
    if (standin::Fails("EdListDoDelete", list->type, view, recNum, confirm, state) || !store.Find(recNum) ||
        !store.InOrder(recNum).empty() || standin::IsLockedByOtherUser(standin::ElementLock(list->type, recNum)))
        return false;
    standin::DeleteFromList(list->type, recNum);
    return true;
}

bool EdListFindDuplicate(const CAbstractEdListElement& candidate, CAbstractEdListElement& existing, int options,
                         const char* name, const CAbstractEdListElement* parent)
{
    if (standin::Fails("EdListFindDuplicate", candidate.GetListType(), candidate.GetRecNum(), options, name) || !name)
        return false;
    std::string qualified = name;
    if (parent && parent->IsValid())
        qualified = std::string(parent->GetQualifiedName()) + ":" + qualified;
    const int found = standin::FindInList(candidate.GetListType(), qualified);
    existing.SetRecNum(found != candidate.GetRecNum() ? found : 0);
    return existing.GetRecNum() != 0;
}
