#pragma once

#include "platform/host/EditListLib/Instances.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "src/foundation/Owner.h"

using LentElement = Owner<CAbstractEdListElement*, EdListReturnTheCElement>;

// Empty when the host has no element to lend.
inline LentElement BorrowElement(EdListTag* list, int recNum)
{
    LentElement element;
    EdListLendTheCElement(list, element.Put(), recNum);
    return element;
}

// Visits the elements of a view in list order. The one object stands for each of them in turn.
template <class Element, class Visit>
void ForEachElement(EdListTag* list, EdListView view, HideType hide, Visit visit)
{
    Element element(0, FeatureType::Read);
    EdListViewIter walk(list, view, hide);
    for (walk.First(element); element.IsValid(); walk.Next(element))
        visit(element);
}
