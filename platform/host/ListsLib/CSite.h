#pragma once

#include "platform/host/EditListLib/Element.h"

// A place where stock is kept. A bin, or sub-site, is a child of its site.
class CSite : public CEdListElement<CSite, EdListTypeType::Sites>
{
public:
    using CEdListElement::CEdListElement;

    bool GetIsSubSite() const;
    // Empty when it has none.
    const char* GetDescription() const;
    // The name that the site list shows.
    const char* GetListName() const;
};

// True for the record number of a site or bin that exists.
bool IsSiteIDValid(int siteId);
