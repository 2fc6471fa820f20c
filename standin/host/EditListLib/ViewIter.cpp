#include "platform/host/EditListLib/ViewIter.h"

#include "standin/control/Calls.h"
#include "standin/control/ListStore.h"

#include <algorithm>

void EdListViewIter::First(CAbstractEdListElement& element)
{
    standin::Record("EdListViewIter::First", m_list->type, m_views.empty() ? kWholeList : m_views.front(), m_hide);
    m_order = standin::ListStore::Of(m_list->type).InOrder();
    m_next = 0;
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
    while (m_next < m_order.size())
    {
        // A record may have been deleted since the walk began.
        const int recNum = m_order[m_next++];
        const EdListEntry* entry = store.Find(recNum);
        if (entry && Shows(*entry))
            return element.SetRecNum(recNum);
    }
    element.SetRecNum(0);
}
