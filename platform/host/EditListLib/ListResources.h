#pragma once

// A list loaded for a choice of its elements, such as the form templates that can be picked. The caller frees it.

#include "platform/host/EditListLib/EdList.h"

struct EdListResCritTag
{
    EdListTag* list = nullptr;
    int criterion = 0;
};

// Null when the list cannot be loaded.
EdListResCritTag* ElCritLoadAddNewResource(int listType, int criterion);
// The record number of the element of that name, whatever its case; below 0 when there is none.
int EdListCritResStringToItem(EdListResCritTag* resource, const char* name, int view);
// Does nothing for null.
void EdListCritFreeResource(EdListResCritTag* resource);
