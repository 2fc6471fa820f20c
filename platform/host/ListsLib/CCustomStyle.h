#pragma once

#include "platform/host/EditListLib/Element.h"

// A template for printing a form.
class CCustomStyle : public CEdListElement<CCustomStyle, EdListTypeType::CustomStyles>
{
public:
    using CEdListElement::CEdListElement;

    // The form that it is for, which is also its view.
    EdListView GetStyleView() const { return GetView(); }
};
