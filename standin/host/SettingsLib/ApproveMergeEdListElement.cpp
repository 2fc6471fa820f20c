/*
 * Decides whether one list element may be merged into another of the same list.
 */
#include "platform/host/SettingsLib/ApproveMergeEdListElement.h"

#include "standin/control/Calls.h"

// Only record numbers and the list type are read from the elements. The type comes from merged
// alone, so both elements must belong to the same list.
ApproveMergeEdListElement::ApproveMergeEdListElement(const CAbstractEdListElement& merged,
                                                     const CAbstractEdListElement& into)
    : m_merged(merged.GetRecNum()), m_into(into.GetRecNum()), m_list(merged.GetListType())
{
}

// Approval rules are the host's; the stand-in approves unless a test says otherwise.
Util::Status ApproveMergeEdListElement::ApproveAll()
{
    return standin::Fails("ApproveMergeEdListElement::ApproveAll", m_list, m_merged, m_into) ? Util::Status::Failure()
                                                                                             : Util::Status::Success();
}
