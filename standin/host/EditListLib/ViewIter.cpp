#include "platform/host/EditListLib/ViewIter.h"

#include "standin/control/Calls.h"
#include "standin/control/ListStore.h"

#include <algorithm>

void EdListViewIter::First(CAbstractEdListElement& element)
{
    standin::Record("EdListViewIter::First", m_list->type, m_views.empty() ? kWholeList : m_views.front(), m_hide);
    const auto& store = standin::ListStore::Of(m_list->type);
    m_end = store.NextRecNum();
    m_current = kNotBegun;
    Next(element);
}

int EdListViewIter::GetTotal() const
{
    standin::Record("EdListViewIter::GetTotal", m_list->type, m_views.empty() ? kWholeList : m_views.front(), m_hide);
    const auto& store = standin::ListStore::Of(m_list->type);
    int total = 0;
    for (int recNum = 1; recNum < store.NextRecNum(); ++recNum)
        if (const EdListEntry* entry = store.Find(recNum); entry && Shows(*entry))
            ++total;
    return total;
}

bool EdListViewIter::Shows(const EdListEntry& entry) const
{
    return std::ranges::any_of(m_views, [&](EdListView view) { return entry.IsIn(view); }) &&
           (m_hide == HideType::ShowAll || !entry.Head().hidden);
}

void EdListViewIter::Next(CAbstractEdListElement& element)
{
    const auto& store = standin::ListStore::Of(m_list->type);
    int recNum = 0;
    if (m_current == kNotBegun)
        recNum = store.FirstInOrder();
    else if (m_current == 0)
        recNum = 0;
    else if (store.Find(m_current) && store.PlaceOf(m_current).parent == m_parent)
        recNum = store.NextInOrder(m_current);
    else // gone, or moved: go on from where it stood
        recNum = store.NextFrom({m_parent, m_position});
    for (; recNum; recNum = store.NextInOrder(recNum))
    {
        const EdListEntry* entry = store.Find(recNum);
        if (recNum < m_end && entry && Shows(*entry))
            break;
    }
    m_current = recNum;
    if (recNum)
    {
        const auto place = store.PlaceOf(recNum);
        m_parent = place.parent;
        m_position = place.position;
    }
    element.SetRecNum(recNum);
}
