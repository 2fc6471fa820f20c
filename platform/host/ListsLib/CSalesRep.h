#pragma once

#include "platform/host/EditListLib/Element.h"

// A sales representative: one of the names, by their initials.
class CSalesRep : public CEdListElement<CSalesRep, EdListTypeType::SalesReps>
{
public:
    using CEdListElement::CEdListElement;

    // The name of the person whom the representative stands for; copied into the buffer when one is given.
    const char* GetFullName(char* buffer = nullptr, NameModType form = NameModType::Plain) const;
};
