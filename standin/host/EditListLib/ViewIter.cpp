#include "platform/host/EditListLib/ViewIter.h"

#include "standin/control/Calls.h"
#include "standin/control/ListStore.h"

#include <algorithm>

using standin::ListStore;

namespace {

bool Shows(const ListStore::Slot& slot, const std::vector<EdListView>& views, HideType hide)
{
    return std::ranges::any_of(views, [&](EdListView view) { return slot.IsIn(view); }) &&
           (hide == HideType::ShowAll || !slot.hidden);
}

} // namespace

void EdListViewIter::First(CAbstractEdListElement& element)
{
    standin::Record("EdListViewIter::First", m_list->type, m_views.empty() ? kWholeList : m_views.front(), m_hide);
    m_end = ListStore::Of(m_list->type).NextRecNum();
    m_current = kNotBegun;
    Next(element);
}

// From the list's counts by view: a record is in one view besides the whole list.
int EdListViewIter::GetTotal() const
{
    standin::Record("EdListViewIter::GetTotal", m_list->type, m_views.empty() ? kWholeList : m_views.front(), m_hide);
    const ListStore& store = ListStore::Of(m_list->type);
    const bool withHidden = m_hide == HideType::ShowAll;
    if (std::ranges::find(m_views, kWholeList) != m_views.end())
        return store.CountIn(kWholeList, withHidden);
    std::vector<EdListView> views = m_views;
    std::ranges::sort(views);
    views.erase(std::unique(views.begin(), views.end()), views.end());
    int total = 0;
    for (const EdListView view : views)
        total += store.CountIn(view, withHidden);
    return total;
}

void EdListViewIter::Next(CAbstractEdListElement& element)
{
    const ListStore& store = ListStore::Of(m_list->type);
    int recNum = 0;
    if (m_current == kNotBegun)
        recNum = store.FirstInOrder();
    else if (m_current == 0)
        recNum = 0;
    else if (const ListStore::Slot* slot = store.SlotOf(m_current); slot && slot->parent == m_parent)
        recNum = store.NextInOrder(m_current);
    else // gone, or moved: go on from where it stood
        recNum = store.NextFrom({m_parent, m_position});
    for (; recNum; recNum = store.NextInOrder(recNum))
    {
        const ListStore::Slot* slot = store.SlotOf(recNum);
        if (recNum < m_end && slot && Shows(*slot, m_views, m_hide))
            break;
    }
    m_current = recNum;
    if (recNum)
    {
        const ListStore::Slot& slot = *store.SlotOf(recNum);
        m_parent = slot.parent;
        m_position = slot.position;
    }
    element.SetRecNum(recNum);
}
