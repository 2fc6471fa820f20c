#pragma once

#include "platform/host/EditListLib/Element.h"

// Whether another record of the candidate's list, under the parent (null for the top level), has that name, whatever
// its case; `existing` is then pointed at it. The candidate itself does not count.
bool EdListFindDuplicate(const CAbstractEdListElement& candidate, CAbstractEdListElement& existing, int options,
                         const char* name, const CAbstractEdListElement* parent);

// Opens the host's form for editing the element.
void EdListDoEdit(EdListTag* list, EdListView view, const CAbstractEdListElement& element,
                  const CAbstractEdListElement* model, HWND parent, bool isNew, int page, int field, const char* text);

enum class DeleteState : int
{
    Merged = 1,
};

// Deletes the record and tells the listeners. Fails for one that has children or that another user has locked.
bool EdListDoDelete(EdListTag* list, EdListView view, CAbstractEdListElement& element, bool confirm, DeleteState state);
