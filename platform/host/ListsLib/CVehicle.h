#pragma once

#include "platform/host/EditListLib/Element.h"

// A vehicle whose trips are recorded.
class CVehicle : public CEdListElement<CVehicle, EdListTypeType::Vehicles>
{
public:
    using CEdListElement::CEdListElement;
};
