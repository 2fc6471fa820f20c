#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/UtilitiesLib/UListType.h"

#include <vector>

enum class HideType : int
{
    ShowAll = 0,
    SkipHidden = 1,
};

// Walks a view in list order, each element before its children. Past the end the element is not valid. A record
// deleted during the walk is not met.
class EdListViewIter
{
public:
    EdListViewIter(EdListTag* list, EdListView view, HideType hide) : m_list(list), m_views{view}, m_hide(hide) {}
    // Over several views at once, in list order.
    EdListViewIter(EdListTag* list, const UListType& views, HideType hide)
        : m_list(list), m_views(views.Codes().begin(), views.Codes().end()), m_hide(hide)
    {
    }

    void First(CAbstractEdListElement& element);
    // How many elements a walk would meet.
    int GetTotal() const;
    void Next(CAbstractEdListElement& element);

private:
    EdListTag* m_list;
    std::vector<EdListView> m_views;
    HideType m_hide;
    // Where the walk stands: the element last given, and its place among its siblings then. Records stored after
    // First (from record number m_end on) are not met.
    static constexpr int kNotBegun = -1;
    int m_current = kNotBegun; // 0 past the end
    int m_parent = 0;
    std::size_t m_position = 0;
    int m_end = 0;
};
