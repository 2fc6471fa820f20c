#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/UtilitiesLib/Status.h"

// Asks the approval rules whether one list element may be merged into another.
class ApproveMergeEdListElement
{
public:
    ApproveMergeEdListElement(const CAbstractEdListElement& merged, const CAbstractEdListElement& into);

    Util::Status ApproveAll();

private:
    int m_merged;
    int m_into;
    EdListTypeType m_list;
};
