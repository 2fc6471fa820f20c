#pragma once

#include "platform/host/EditListLib/Element.h"

// A report that the user has saved with its settings.
class CMemRpt : public CEdListElement<CMemRpt, EdListTypeType::MemorizedReports>
{
public:
    using CEdListElement::CEdListElement;
};
