#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/ToolsLib/Date.h"

// The date of the oldest transaction that names the element, in its head or on a line; the null date when none does.
DateType32 GetEarliestTxnDateForEdListElement(const CAbstractEdListElement& element);
