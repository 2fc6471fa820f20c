#pragma once

// Element objects that the host makes, each of its list's own class.

#include "platform/host/EditListLib/Element.h"

// Sets `element`, which must go back through EdListReturnTheCElement, or to null when the host has none to lend.
// A record number that names no record, such as 0, lends an element that is not valid.
void EdListLendTheCElement(EdListTag* list, CAbstractEdListElement** element, int recNum);
void EdListReturnTheCElement(CAbstractEdListElement* element);

// The caller deletes the result, which is null after a failure.
CAbstractEdListElement* EdListInstantiateClass(EdListTag* list, int recNum, FeatureType feature);
CAbstractEdListElement* EdListInstantiateEditClass(EdListTag* list, int recNum);
